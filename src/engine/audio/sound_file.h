#pragma once

#include <cstddef>
#include <memory>
#include <vector>

struct sf_private_tag;

namespace perch {

struct AudioClip;

// Decodes a clip a piece at a time, always as two channels. A compressed wave never quite meets
// itself, so the file of a loop runs a little past its end, and that is blended into the beginning.
class SoundFile {
public:
  // A file that cannot be read is logged, and has no samples.
  explicit SoundFile(const AudioClip& clip);

  int Rate() const { return _rate; }
  size_t Frames() const { return _frames; }
  // The sound fades in from there.
  void Seek(double seconds);
  // Left and right in turn. There are fewer frames than asked for only at the end, which a loop
  // never reaches.
  std::vector<float> Read(size_t frames, bool loop = false);

private:
  void Decode(size_t frames, std::vector<float>& stereo);
  void Jump(size_t frame, std::vector<float> fadeFrom);

  std::shared_ptr<sf_private_tag> _file;
  int _rate = 1;
  int _channels = 1;
  size_t _frames = 0;
  size_t _position = 0;
  // What the next samples fade in over, and how much of it is used.
  std::vector<float> _fadeFrom;
  size_t _faded = 0;
};

}  // namespace perch
