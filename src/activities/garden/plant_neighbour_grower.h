#pragma once

#include <string>
#include <vector>

#include "activities/garden/flower_arranger.h"

namespace perch {

enum class PlantState { Baby, Teen, Big };

// A wild plant at its three stages, any of which may be missing, and the holes beside it.
struct PlantData {
  Ref<SceneObject> BabyPlant;
  Ref<SceneObject> TeenPlant;
  Ref<SceneObject> BigPlant;
  std::vector<std::string> Neighbours;
};

// Lets the wild plants between the holes grow, a little behind the shrubs next to them.
class PlantNeighbourGrower : public Component {
public:
  explicit PlantNeighbourGrower(std::vector<PlantData> plants) : _plants(std::move(plants)) {}

  void Populate(const std::vector<SeedHoleData>& holes, int birdAge);
  static void SetPlant(const PlantData& plant, PlantState state);

private:
  std::vector<PlantData> _plants;
};

}  // namespace perch
