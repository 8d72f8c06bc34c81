#pragma once

#include "modes/capture_convo.h"

namespace perch {

class BirdBehaviour;
class BirdTickler;
class CameraMove;

// The first half of the showcase video. The bird sleeps, seen from close by, until it is touched;
// then it introduces itself and flies ahead to the waterfall.
class QuillowVideoLogic : public CaptureConvo {
public:
  QuillowVideoLogic(BirdBehaviour& birdBehaviour, BirdTickler& tickler, CameraMove& cameraMove);

  void LoadGarden() { CutTo(SHOWCASE_GARDEN_SCENE); }

private:
  void Start() override { Play(); }
  Routine Play();

  Ref<BirdBehaviour> _birdBehaviour;
  Ref<BirdTickler> _tickler;
  Ref<CameraMove> _cameraMove;
};

}  // namespace perch
