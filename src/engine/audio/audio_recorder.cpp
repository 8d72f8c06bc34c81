/*
 * Renders the game's sound into memory through an OpenAL loopback device, and keeps the samples or
 * writes them to a file. Voices are handled by the base class; Flush() lets it feed and start
 * them, then draws one step of sound. A loopback device moves on only as it is rendered, so the
 * sound keeps to the game's steps, however fast they run.
 */
#include "engine/audio/audio_recorder.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <sndfile.h>

#include <stdexcept>

#include "engine/app.h"
#include "engine/time.h"

namespace perch {

AudioRecorder& AudioRecorder::Install(const std::filesystem::path& file) {
  const std::shared_ptr<AudioRecorder> recorder(new AudioRecorder(file));
  App::Current().Provide<AudioDevice>(recorder);
  return *recorder;
}

// The limiter is off, so that what is measured is the mix itself.
AudioRecorder::AudioRecorder(const std::filesystem::path& file)
    : OpenAlDevice(alcLoopbackOpenDeviceSOFT(nullptr),
                   {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                    ALC_FREQUENCY, RATE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE}) {
  if (!Audible()) throw std::runtime_error("Cannot render sound into memory.");
  if (file.empty()) return;
  // RF64 is written as plain WAV unless it grows beyond what that can hold.
  SF_INFO info{.samplerate = RATE, .channels = 2, .format = SF_FORMAT_RF64 | SF_FORMAT_PCM_16};
  SNDFILE* opened = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!opened) throw std::runtime_error("Cannot write " + file.string());
  _file.reset(opened, sf_close);
  sf_command(opened, SFC_RF64_AUTO_DOWNGRADE, nullptr, SF_TRUE);
  // Without a limiter the mix can pass full scale, and would wrap round into noise when turned
  // into 16 bits.
  sf_command(opened, SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

void AudioRecorder::Flush() {
  OpenAlDevice::Flush();
  // The 0.5 rounds to the nearest frame: a step of 1/60 s would give 800.
  constexpr int FRAMES = RATE * Time::STEP + 0.5f;
  _samples.resize(_samples.size() + FRAMES * 2);
  alcRenderSamplesSOFT(_device, &_samples[_samples.size() - FRAMES * 2], FRAMES);
  if (!_file) return;
  // Take() empties _samples, so a long recording does not pile up in memory.
  if (sf_writef_float(_file.get(), Take().data(), FRAMES) != FRAMES) {
    throw std::runtime_error("Cannot write the recorded sound.");
  }
}

}  // namespace perch
