#pragma once

#include <cstddef>
#include <memory>
#include <vector>

struct sf_private_tag;

namespace perch {

struct AudioClip;

// Decodes a clip a piece at a time, always as two channels.
class SoundFile {
public:
  // A file that cannot be read is logged, and has no samples.
  explicit SoundFile(const AudioClip& clip);

  int Rate() const { return _rate; }
  size_t Frames() const { return _frames; }
  void Seek(double seconds);
  // Left and right in turn. There are fewer frames than asked for only at the end, which a loop
  // never reaches.
  std::vector<float> Read(size_t frames, bool loop = false);

private:
  std::shared_ptr<sf_private_tag> _file;
  int _rate = 1;
  int _channels = 1;
  size_t _frames = 0;
};

}  // namespace perch
