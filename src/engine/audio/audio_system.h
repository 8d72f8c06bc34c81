#pragma once

#include <vector>

namespace perch {

class AudioDevice;
class AudioSource;

// Moves the playing sources on at each step, and keeps a voice of the device for each that can be
// heard. A loop that the mix has silenced costs nothing but its place in this list.
class AudioSystem {
public:
  void Step();

  const std::vector<AudioSource*>& Playing() const { return _playing; }

private:
  friend class AudioSource;

  void Add(AudioSource& source) { _playing.push_back(&source); }
  void Remove(AudioSource& source);
  void Sound(AudioSource& source, float pitch, AudioDevice& device) const;
  double StartOf(const AudioSource& source, const AudioDevice& device) const;

  std::vector<AudioSource*> _playing;
};

}  // namespace perch
