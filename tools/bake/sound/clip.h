#pragma once

#include <string>

#include "bake/sound/recipe.h"
#include "bake/sound/signal.h"

namespace perch::bake {

// What the heading of a recipe says of its clip.
struct Heading {
  explicit Heading(const Recipe& recipe);

  float seconds = 0;
  float beat = 1;
  float loudness = 0;
  float reverb = 0;
  float room = 0;
  bool loop = false;
  bool stereo = false;
  // The one note that the clip claims to be, "*" for music of several, or "-" for no pitch.
  std::string note;
  // Its place under the baked assets.
  std::string file;
};

Sound Render(const Recipe& recipe);
void Encode(const Sound& sound, const Path& file);

}  // namespace perch::bake
