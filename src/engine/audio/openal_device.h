#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/async/owner.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/sound_file.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace perch {

// Plays through OpenAL, to the speakers or into memory; there can be only one at a time. A short
// clip is decoded when it is first heard, and kept. A long one is streamed.
class OpenAlDevice : public AudioDevice, public Owner {
public:
  // Gives this game the machine's sound output, or says once that there is none.
  static void InstallSpeakers();

  ~OpenAlDevice() override;

  bool Audible() const override { return _context != nullptr; }
  Voice Start(const AudioClip& clip, bool loop, double from) override;
  void Adjust(Voice voice, float gain, float pitch) override;
  double Position(Voice voice) const override;
  void Stop(Voice voice) override;
  void Flush() override;

protected:
  // Takes over the device, which may be null. The attributes are in pairs.
  OpenAlDevice(ALCdevice_struct* device, std::vector<int> attributes);

  ALCdevice_struct* const _device;

private:
  struct Channel {
    std::optional<SoundFile> Stream;
    std::vector<unsigned> StreamBuffers;
    // Where in the clip the head of the queue lies, in seconds.
    double QueueStart = 0;
    bool Loop = false;
    bool Started = false;
    std::optional<double> StoppedAt;
  };

  // The seconds of sound that have been played.
  double Clock() const;
  unsigned BufferOf(const AudioClip& clip);
  static bool QueueNextPiece(unsigned source, Channel& channel, unsigned buffer);
  static void Feed(unsigned source, Channel& channel);
  static void Release(unsigned source, Channel& channel);

  ALCcontext_struct* _context = nullptr;
  std::map<unsigned, Channel> _channels;
  std::map<const AudioClip*, unsigned> _buffers;
  int _resampler = 0;
};

}  // namespace perch
