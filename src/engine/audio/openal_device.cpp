#include "engine/audio/openal_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "engine/app.h"
#include "engine/audio/audio_clip.h"
#include "engine/log.h"

namespace perch {
namespace {

constexpr double LONGEST_KEPT_CLIP = 2.5;
// The queue of a stream holds enough to play on through the loading of a scene.
constexpr size_t PIECE_FRAMES = 8192;
constexpr size_t PIECES = 8;
// OpenAL smooths a change of gain over one period of its mixer, which is shorter than this.
constexpr double FADE_OUT_SECONDS = 0.06;

void Fill(ALuint buffer, const std::vector<float>& stereo, int rate) {
  alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, stereo.data(), stereo.size() * sizeof(float),
               rate);
}

ALint Ask(ALuint source, ALenum what) {
  ALint value = 0;
  alGetSourcei(source, what, &value);
  return value;
}

// The sound libraries complain on the terminal about each output that they try in vain.
ALCdevice* OpenQuietly() {
  const int terminal = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(terminal, STDERR_FILENO);
  close(terminal);
  close(nowhere);
  return device;
}

}  // namespace

void OpenAlDevice::InstallSpeakers() {
  const std::shared_ptr<OpenAlDevice> speakers(new OpenAlDevice(OpenQuietly(), {ALC_REFRESH, 80}));
  if (!speakers->Audible()) return Log::Notice("No sound device was found, so the game is silent.");
  App::Current().EventPause.Subscribe(*speakers, [device = speakers->_device](bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
  });
  App::Current().Provide<AudioDevice>(speakers);
}

OpenAlDevice::OpenAlDevice(ALCdevice* device, std::vector<int> attributes) : _device(device) {
  if (!device) return;
  attributes.push_back(0);
  _context = alcCreateContext(device, attributes.data());
  if (!_context) return;
  alcMakeContextCurrent(_context);
  // The resamplers are listed from worst to best, and the singing voice is all resampling.
  _resampler = alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1;
}

OpenAlDevice::~OpenAlDevice() {
  if (_context) {
    for (auto& [source, channel] : _channels) Release(source, channel);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
  }
  if (_device) alcCloseDevice(_device);
}

double OpenAlDevice::Clock() const {
  ALCint64SOFT nanoseconds = 0;
  alcGetInteger64vSOFT(_device, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
  return nanoseconds * 1e-9;
}

AudioDevice::Voice OpenAlDevice::Start(const AudioClip& clip, bool loop, double from) {
  ALuint source = 0;
  alGenSources(1, &source);
  if (!source) return NO_VOICE;
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, _resampler);

  Channel& channel = _channels[source];
  channel.Loop = loop;
  channel.QueueStart = from;
  // Whatever does not begin in silence needs a fade, and so is streamed as well.
  if (loop || from > 0) {
    channel.Stream.emplace(clip).Seek(from);
  } else if (clip.Length > LONGEST_KEPT_CLIP) {
    channel.Stream.emplace(clip);
  } else {
    alSourcei(source, AL_BUFFER, BufferOf(clip));
  }
  return source;
}

void OpenAlDevice::Adjust(Voice voice, float gain, float pitch) {
  alSourcef(voice, AL_GAIN, gain);
  alSourcef(voice, AL_PITCH, pitch);
}

double OpenAlDevice::Position(Voice voice) const {
  const Channel& channel = _channels.at(voice);
  return channel.QueueStart + double(Ask(voice, AL_SAMPLE_OFFSET)) / channel.Stream.value().Rate();
}

void OpenAlDevice::Stop(Voice voice) {
  alSourcef(voice, AL_GAIN, 0);
  _channels.at(voice).StoppedAt = Clock();
}

void OpenAlDevice::Flush() {
  const double now = Clock();
  for (auto entry = _channels.begin(); entry != _channels.end();) {
    auto& [source, channel] = *entry;
    if (channel.StoppedAt && now - *channel.StoppedAt > FADE_OUT_SECONDS) {
      Release(source, channel);
      entry = _channels.erase(entry);
      continue;
    }
    if (channel.Stream) {
      Feed(source, channel);
    } else if (!std::exchange(channel.Started, true)) {
      alSourcePlay(source);
    }
    ++entry;
  }
}

unsigned OpenAlDevice::BufferOf(const AudioClip& clip) {
  ALuint& buffer = _buffers[&clip];
  if (!buffer) {
    SoundFile file(clip);
    alGenBuffers(1, &buffer);
    Fill(buffer, file.Read(file.Frames()), file.Rate());
  }
  return buffer;
}

bool OpenAlDevice::QueueNextPiece(unsigned source, Channel& channel, unsigned buffer) {
  const auto piece = channel.Stream->Read(PIECE_FRAMES, channel.Loop);
  if (piece.empty()) return false;
  Fill(buffer, piece, channel.Stream->Rate());
  alSourceQueueBuffers(source, 1, &buffer);
  return true;
}

// Refills the pieces that have been played. A new queue grows by one piece a step, which spreads
// the cost of starting.
void OpenAlDevice::Feed(unsigned source, Channel& channel) {
  bool fed = false;
  for (int played = Ask(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    channel.QueueStart += double(PIECE_FRAMES) / channel.Stream->Rate();
    fed |= QueueNextPiece(source, channel, buffer);
  }
  if (channel.StreamBuffers.size() < PIECES) {
    alGenBuffers(1, &channel.StreamBuffers.emplace_back());
    fed |= QueueNextPiece(source, channel, channel.StreamBuffers.back());
  }
  // This starts it, and starts it again if it ran dry.
  if (fed && Ask(source, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source);
}

void OpenAlDevice::Release(unsigned source, Channel& channel) {
  alDeleteSources(1, &source);
  alDeleteBuffers(channel.StreamBuffers.size(), channel.StreamBuffers.data());
}

}  // namespace perch
