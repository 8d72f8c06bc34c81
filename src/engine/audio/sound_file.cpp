/*
 * Decodes a sound file into stereo floats through libsndfile. Read() has Decode() append frames
 * until there are enough, and Jump() moves the position and sets what the next samples are blended
 * out of. That one blend serves the opening, a seek and the seam of a loop.
 */
#include "engine/audio/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/log.h"

namespace perch {
namespace {

constexpr size_t ATTACK_FRAMES = 32;
constexpr size_t BLEND_FRAMES = 256;

}  // namespace

SoundFile::SoundFile(const AudioClip& clip) : _fadeFrom(ATTACK_FRAMES * 2) {
  SF_INFO info{};
  SNDFILE* file = sf_open(Assets::Path(clip.File).c_str(), SFM_READ, &info);
  if (!file) {
    Log::Warning("Cannot read {}: {}", clip.File, sf_strerror(nullptr));
    // With _frames left at 0, Read() returns nothing, even for a loop.
    return;
  }
  _file.reset(file, sf_close);
  _rate = info.samplerate;
  _channels = info.channels;
  // What lies beyond the clip's length is not counted, but Decode() can still read it for the
  // seam.
  _frames = std::min<size_t>(info.frames, std::llround(clip.Length * _rate));
}

void SoundFile::Seek(double seconds) {
  Jump(std::min<size_t>(std::llround(seconds * _rate), _frames),
       std::vector<float>(BLEND_FRAMES * 2));
}

std::vector<float> SoundFile::Read(size_t frames, bool loop) {
  std::vector<float> stereo;
  while (_frames > 0 && stereo.size() < frames * 2) {
    if (_position == _frames) {
      if (!loop) break;
      std::vector<float> overhang;
      // This reads on past the end, and must come before Jump() goes back to 0.
      Decode(BLEND_FRAMES, overhang);
      Jump(0, std::move(overhang));
    }
    Decode(std::min(frames - stereo.size() / 2, _frames - _position), stereo);
  }
  return stereo;
}

// Appends exactly so many frames: silence stands for any that the file lacks.
void SoundFile::Decode(size_t frames, std::vector<float>& stereo) {
  std::vector<float> raw(frames * _channels);
  sf_readf_float(_file.get(), raw.data(), frames);
  _position += frames;
  for (size_t i = 0; i < frames; ++i) {
    // The first and last channels of the frame: a mono sample is taken twice.
    for (float sample : {raw[i * _channels], raw[(i + 1) * _channels - 1]}) {
      if (_faded < _fadeFrom.size()) {
        // Rounding down to even gives both channels of a frame one weight: samples 10 and 11 of 64
        // both get 10/64.
        sample = std::lerp(_fadeFrom[_faded], sample, float(_faded / 2 * 2) / _fadeFrom.size());
        ++_faded;
      }
      stereo.push_back(sample);
    }
  }
}

void SoundFile::Jump(size_t frame, std::vector<float> fadeFrom) {
  if (_file) sf_seek(_file.get(), frame, SEEK_SET);
  _position = frame;
  _fadeFrom = std::move(fadeFrom);
  _faded = 0;
}

}  // namespace perch
