#pragma once

#include "mind/abstract_convo.h"

namespace perch {

// The base of the scripts that play by themselves for a video, with no brain to set them up.
class CaptureConvo : public AbstractConvo {
public:
  static constexpr const char* TRAILER_GARDEN_SCENE = "GardenTrailer";
  static constexpr const char* SHOWCASE_GARDEN_SCENE = "GardenQuillow";

  // Puts that scene in the place of all that are loaded, with no wipe.
  static void CutTo(const char* scene);

protected:
  // Takes the memory and the runner, and gives the words to this scene's bird.
  void TakeTheStage();
};

}  // namespace perch
