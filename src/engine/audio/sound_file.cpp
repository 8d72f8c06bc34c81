#include "engine/audio/sound_file.h"

#include <sndfile.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/log.h"

namespace perch {

SoundFile::SoundFile(const AudioClip& clip) {
  SF_INFO info{};
  SNDFILE* file = sf_open(Assets::Path(clip.File).c_str(), SFM_READ, &info);
  if (!file) {
    Log::Warning("Cannot read {}: {}", clip.File, sf_strerror(nullptr));
    return;
  }
  _file.reset(file, sf_close);
  _rate = info.samplerate;
  _channels = info.channels;
  _frames = info.frames;
}

void SoundFile::Seek(double seconds) {
  if (_file) sf_seek(_file.get(), sf_count_t(seconds * _rate), SEEK_SET);
}

std::vector<float> SoundFile::Read(size_t frames, bool loop) {
  if (!_file) return {};
  std::vector<float> raw(frames * _channels);
  size_t have = sf_readf_float(_file.get(), raw.data(), frames);
  while (loop && have < frames) {
    Seek(0);
    const size_t more = sf_readf_float(_file.get(), &raw[have * _channels], frames - have);
    if (more == 0) break;
    have += more;
  }

  std::vector<float> stereo(have * 2);
  for (size_t i = 0; i < have; ++i) {
    stereo[i * 2] = raw[i * _channels];
    stereo[i * 2 + 1] = raw[(i + 1) * _channels - 1];
  }
  return stereo;
}

}  // namespace perch
