#include "activities/garden/plant_neighbour_grower.h"

namespace perch {
namespace {

// It needs all its neighbours. The last of them that is under five days old sets its stage.
PlantState StateOf(const PlantData& plant, const std::vector<SeedHoleData>& holes, int birdAge) {
  PlantState state = PlantState::Big;
  for (const std::string& neighbour : plant.Neighbours) {
    const auto hole = std::ranges::find(holes, neighbour, &SeedHoleData::HoleId);
    if (hole == holes.end()) return PlantState::Baby;
    const int days = birdAge - hole->Plant.Birthday;
    if (days < 5) state = days <= 2 ? PlantState::Baby : PlantState::Teen;
  }
  return state;
}

}  // namespace

void PlantNeighbourGrower::Populate(const std::vector<SeedHoleData>& holes, int birdAge) {
  for (const PlantData& plant : _plants) SetPlant(plant, StateOf(plant, holes, birdAge));
}

void PlantNeighbourGrower::SetPlant(const PlantData& plant, PlantState state) {
  if (plant.BabyPlant) plant.BabyPlant->SetActive(state == PlantState::Baby);
  if (plant.TeenPlant) plant.TeenPlant->SetActive(state == PlantState::Teen);
  if (plant.BigPlant) plant.BigPlant->SetActive(state == PlantState::Big);
}

}  // namespace perch
