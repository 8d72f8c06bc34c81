#pragma once

namespace perch {

struct AudioClip;

// Where sound goes. This one stands for no device: it gives no voices, and so is asked nothing
// more.
class AudioDevice {
public:
  // Names a clip that is sounding.
  using Voice = int;
  static constexpr Voice NO_VOICE = 0;

  virtual ~AudioDevice() = default;

  virtual bool Audible() const { return false; }

  virtual Voice Start(const AudioClip& /*clip*/, bool /*loop*/, double /*from*/) {
    return NO_VOICE;
  }
  // A voice is heard from the first Flush after its Start, with what was set in between.
  virtual void Adjust(Voice /*voice*/, float /*gain*/, float /*pitch*/) {}
  // How far a looping voice has got, in seconds that do not wrap.
  virtual double Position(Voice /*voice*/) const { return 0; }
  // Fades it out in a moment, so that there is no click.
  virtual void Stop(Voice /*voice*/) {}
  // Called at the end of every step.
  virtual void Flush() {}
};

}  // namespace perch
