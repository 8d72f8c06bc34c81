/*
 * Shows each wild plant at one stage, worked out afresh from the planted holes and the bird's age
 * whenever Populate is called. StateOf picks the stage and SetPlant switches the objects to match,
 * so no stage is stored here.
 */
#include "activities/garden/plant_neighbour_grower.h"

namespace perch {
namespace {

// It needs all its neighbours, each planted once. The last of them that is under five days old
// sets its stage.
PlantState StateOf(const PlantData& plant, const std::vector<SeedHoleData>& holes, int birdAge) {
  std::vector<size_t> matches;
  for (const std::string& neighbour : plant.Neighbours) {
    for (size_t i = 0; i < holes.size(); ++i) {
      if (holes[i].HoleId == neighbour) matches.push_back(i);
    }
  }
  // A plant with no neighbours passes, as zero equals zero, and stays Big.
  if (matches.size() != plant.Neighbours.size()) return PlantState::Baby;

  PlantState state = PlantState::Big;
  for (const size_t i : matches) {
    const PlantedShrub& shrub = holes[i].Plant;
    Log::Info("Checking match on plant {} with {}. Born {} on {}",
              plant.TeenPlant ? plant.TeenPlant->Name : "", i, shrub.Birthday, shrub.SeedId);
    const int days = birdAge - shrub.Birthday;
    // Runs in the order of Neighbours. At bird age 10, birthdays 9 then 6 give Baby, then Teen, so
    // Teen stands; the reverse order ends at Baby.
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
