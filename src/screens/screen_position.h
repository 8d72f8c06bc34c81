#pragma once

namespace perch {

// Where the player is. The first three are the main scene's screens: the waterfall, the bird's
// branch and the weather.
enum class ScreenPosition {
  Left,
  Default,
  Right,
  ArtGallery,
  Poetry,
  Garden,
  Transitioning,
  PoemReading,
  Pause,
  Egg
};

}  // namespace perch
