#pragma once

#include "modes/capture_convo.h"

namespace perch {

class GardenScene;

// A script that is filmed in the garden. It lowers the bird's words for as long as the scene lasts.
class GardenVideo : public CaptureConvo {
public:
  explicit GardenVideo(GardenScene& garden);

protected:
  // Begins a second after the scene has.
  virtual Promise<> Perform() = 0;

  Ref<GardenScene> _garden;

private:
  void Start() override { Play(); }
  void OnDestroy() override;
  Routine Play();
};

// The trailer's planting, with no words.
class TrailerGardenLogic : public GardenVideo {
public:
  using GardenVideo::GardenVideo;

private:
  Promise<> Perform() override;
};

// The second half of the showcase video: one planting, with the bird's commentary.
class QuillowGardenLogic : public GardenVideo {
public:
  using GardenVideo::GardenVideo;

private:
  Promise<> Perform() override;
};

}  // namespace perch
