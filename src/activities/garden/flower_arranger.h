#pragma once

#include <array>
#include <optional>
#include <vector>

#include "activities/garden/planted_shrub.h"
#include "engine/render/forward.h"
#include "engine/scene/component.h"

namespace perch {

class Gardener;
class LeavesTapper;

struct SeedHoleData {
  std::string HoleId;
  PlantedShrub Plant;
};

// Stands each planted shrub in its hole, at the stage that its age gives: young for two days, then
// in between for one, and then grown. The plants are children of its object.
class FlowerArranger : public Component {
public:
  static constexpr int MID_AGE = 2;

  struct Settings {
    // Scales the plants of the front, middle and back hills, so that the far ones are not lost.
    std::array<float, 3> hillScaleOffsets{1, 1.08f, 1.18f};
    MaterialPtr material;
    int sortingOrder = 0;
    // For a garden that is only for show: these are planted at the start, fully grown.
    std::vector<PlantedShrub> showpieces;
    // For looking at one stage: every shrub grows as if it were this many days old.
    std::optional<int> debugAge;
  };

  FlowerArranger(Settings settings, Gardener& gardener, LeavesTapper& leavesTapper)
      : _settings(std::move(settings)), _gardener(gardener), _leavesTapper(leavesTapper) {}

  // Grows the saved shrubs, in the order of their planting.
  std::vector<SeedHoleData> ArrangePreviouslyPlanted(int birdAge);
  void AddNewlyPlantedSeed(const PlantedShrub& shrub, int birdAge) { Plant(shrub, birdAge); }
  // A shrub whose seed or hole is unknown is passed over, with a warning.
  std::optional<SeedHoleData> Plant(PlantedShrub shrub, int birdAge);

private:
  void Start() override;

  Settings _settings;
  Gardener& _gardener;
  LeavesTapper& _leavesTapper;
};

}  // namespace perch
