#pragma once

#include <vector>

#include "engine/render/forward.h"
#include "engine/scene/component.h"

namespace perch {

class BirdMemory;

// The bird's life stage, counted from 0. Each has its season, from spring to winter.
enum class AgeGroup { Youth, YoungAdult, MiddleAged, Old };

// Gives the scenery and the bird the colours of a life stage.
class LeafColourHandler : public Component {
public:
  struct BirdColour {
    AgeGroup Age;
    Color TintColour{1};
  };

  struct ColourInfo {
    AgeGroup Age;
    Color TopColour{1};
    Color BottomColour{1};
    Color GrainColour{1};
    Color TintColour{1};
  };

  struct Colourable {
    MaterialPtr Material;
    std::vector<ColourInfo> Colours;
  };

  // Something that is there only in some seasons, as blossom and snow are.
  struct Seasonal {
    Ref<SceneObject> Object;
    std::vector<AgeGroup> Ages;
  };

  void Init(const BirdMemory& memory);
  void SetColours(AgeGroup age, bool defaultBird);
  // Applies the stored group again.
  void SetBirdColour(bool defaultColour) { SetColours(_currentAge, defaultColour); }
  // The default tint is that of the first entry.
  void SetBirdColours(AgeGroup age, bool defaultBird) const;
  void SetBirdDefaultColour() const { SetBirdColours(AgeGroup::Youth, true); }
  void IncrementColourSeason();

  std::vector<MaterialPtr> BirdMats;
  std::vector<BirdColour> BirdColours;
  std::vector<Colourable> ColourableInfo;
  std::vector<Seasonal> Seasonals;

private:
  AgeGroup _currentAge = AgeGroup::Youth;
};

// For a scene that shows the bird in its default tint.
class DefaultBirdColourScene : public Component {
public:
  explicit DefaultBirdColourScene(LeafColourHandler& handler) : _colourHandler(handler) {}

private:
  void Awake() override { _colourHandler->SetBirdDefaultColour(); }

  Ref<LeafColourHandler> _colourHandler;
};

}  // namespace perch
