/*
 * Paints the scenery and the bird for a life stage and shows the objects of its season. Init takes
 * the stage from the bird's age in days, and IncrementColourSeason steps on from there; both end
 * in SetColours, which does not itself change the stored stage.
 */
#include "pond/leaf_colour_handler.h"

#include "core/save/save_load.h"
#include "core/util/list_extentions.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "mind/bird_memory.h"

namespace perch {

void LeafColourHandler::Init(const BirdMemory& memory) {
  // Stages are counted from 1 and the enum from 0, so stage 3 becomes MiddleAged.
  _currentAge = static_cast<AgeGroup>(SaveLoad::GetCurrentAgeStage(memory.DaysOld) - 1);
  SetColours(_currentAge, false);
}

void LeafColourHandler::SetColours(AgeGroup age, bool defaultBird) {
  SetBirdColours(age, defaultBird);
  for (const auto& [material, colours] : ColourableInfo) {
    for (const ColourInfo& info : colours) {
      if (info.Age != age) continue;
      material->SetPaint({info.TopColour, info.BottomColour, info.GrainColour});
      material->SetColor("_TintColor", info.TintColour);
    }
  }
  for (const auto& [object, ages] : Seasonals) {
    if (object) object->SetActive(ListExtentions::Contains(ages, age));
  }
  // The flattened layers hold too many paints for a material, and are baked for each season.
  Assets::SetStage(static_cast<int>(age));
}

void LeafColourHandler::SetBirdColours(AgeGroup age, bool defaultBird) const {
  for (const BirdColour& entry : BirdColours) {
    // Even the default tint is applied only if the age has an entry of its own.
    if (entry.Age != age) continue;
    const Color tint = (defaultBird ? BirdColours.front() : entry).TintColour;
    for (const MaterialPtr& material : BirdMats) material->SetColor("_TintColour", tint);
  }
}

void LeafColourHandler::IncrementColourSeason() {
  // After Old the seasons start again at Youth.
  _currentAge = _currentAge == AgeGroup::Old
                    ? AgeGroup::Youth
                    : static_cast<AgeGroup>(static_cast<int>(_currentAge) + 1);
  SetColours(_currentAge, false);
}

}  // namespace perch
