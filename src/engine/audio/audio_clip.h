#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace perch {

struct AudioClip;
using AudioClips = std::vector<const AudioClip*>;

// A baked sound. This is only its description, which lasts as long as the game: the samples are
// read by the device, if and when they are heard. Wherever a clip is taken, null plays nothing.
struct AudioClip {
  // "Audio/ui/select". Null, with a warning, when there is no such clip.
  static const AudioClip* Load(std::string_view path);
  // "Audio/voice/syllable" gives syllable_1, syllable_2 and so on, as many as there are.
  static AudioClips LoadVariants(std::string_view path);
  static AudioClips All();

  std::string Name;
  // Its place among the baked assets.
  std::string File;
  double Length = 0;
  // Its end was made to meet its beginning.
  bool Seamless = false;
  // The one note that it sounds, such as "C5"; "*" for music of several; "-" for no pitch.
  std::string Note;
};

}  // namespace perch
