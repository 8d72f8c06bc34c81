#pragma once

#include "engine/scene/component.h"

namespace perch {

class Theremin;

// Sets the mix of the waterfall, and lets its voice be heard at each life stage.
class WaterfallTest : public Component {
public:
  explicit WaterfallTest(Theremin& theremin);

  // The voice of each life stage.
  void PlayOne();
  void PlayTwo();
  void PlayThree();
  void PlayFour();

private:
  void Start() override { SetMix(); }
  Routine SetMix();

  Ref<Theremin> _theremin;
};

// Sets the mix in which poems are sung.
class SingingTestScene : public Component {
  void Start() override { SetMix(); }
  Routine SetMix();
};

}  // namespace perch
