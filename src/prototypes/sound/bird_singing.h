#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace perch {

class BirdHalo;
class BirdTalking;
class CharacterBlink;

// The bird's first singing voice: random steps of one scale, with none of BirdSong's modes. It
// steers the mixer only, and so is heard through the loops that the bird's BirdSong keeps playing.
class BirdSinging : public Component {
public:
  struct Settings {
    Ref<BirdTalking> birdTalking;
    std::vector<Ref<CharacterBlink>> blinks;
    Ref<BirdHalo> halo;

    std::vector<float> stepTimes{0.25f, 0.25f, 0.5f, 0.5f, 1};
    // From E5 to E6 on the pentatonic scale, for loops that sound A5.
    std::vector<float> pitchSteps{0.7492f, 0.8909f, 1, 1.1892f, 1.3348f, 1.4983f};
    float pitchShiftSpeed = 0.08f;
    Vec2 volumeRange{-13, 0};
  };

  explicit BirdSinging(Settings settings) : _settings(std::move(settings)) {}

  void StartSinging();
  // The note that is sounding is still sung to its end.
  void StopSinging(bool fast);

private:
  void OnDisable() override;
  Routine Sing();
  void MakeNewSound() const;

  Settings _settings;
  Routine _routine;
  bool _singing = false;
};

}  // namespace perch
