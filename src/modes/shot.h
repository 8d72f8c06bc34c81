#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/text/text_style.h"
#include "modes/staged_sky.h"

namespace perch {

// One row of a trailer runner's table: something to be filmed.
struct Shot {
  enum class Kind {
    Talk,       // On the branch.
    Iris,       // The same, from behind the closed iris.
    CloseUp,    // The same, while the camera draws back.
    Sky,        // On the weather screen.
    Drawing,    // The same, with the paper out.
    Poem,       // A whole poem, written and sung.
    Fruit,      // The tree is laden.
    Waterfall,  // The pond is left to whoever films.
    Planting,   // The garden.
    Marker      // Stages nothing.
  };

  // Where the bird's words go, to keep clear of the sky. What is left out stays as it is.
  struct Text {
    std::optional<Vec3> position;
    std::optional<Margins> margins;
    std::optional<float> rightMargin;
    bool bold = false;
    bool backBeforeHold = false;
  };

  const char* name;
  Kind kind;
  const char* node = nullptr;
  float hold = 0;  // Seconds of stillness after the node, to cut on.
  std::optional<int> age;
  StagedSky sky;
  Text text;
  bool stillOnlyAtFirst = false;  // The bird may fidget once the first language is done.
  bool forgetsVisits = false;
  bool liftsClouds = false;
};

}  // namespace perch
