#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace perch {

class LilipadSimple;
class LilypadFloaties;

// A puzzle of order over the musical pads. A floaty sits on one; switching that pad on sends it to
// the next of a secret sequence, and any other switch sends it back to the first. The pond is woken
// by the waterfall instead, so nothing in the game starts this.
class LilypadFloatyDistributor : public Component {
public:
  static constexpr int MIN_SPECIAL_PADS = 3;
  static constexpr int MAX_SPECIAL_PADS = 5;

  struct Settings {
    // Each carries a LilypadFloaties.
    std::vector<Template> templates;
    float defaultFade = 0.45f;
    // The y to which the floaty rises when the puzzle is solved.
    float centreHeight = 4.5f;
  };
  explicit LilypadFloatyDistributor(Settings settings) : _settings(std::move(settings)) {}

  // Starts the puzzle, unless there are too few pads for one.
  Routine SetLilypads(std::vector<Ref<LilipadSimple>> lilypads, int age, Vec3 plantPos);

  Event<> EventCombinationReached;
  Event<> EventDotLandedOnPlant;
  Event<> EventCombinationNotReached;

private:
  void PadSwitched(LilipadSimple& pad, bool turnedOn);
  Vec3 TargetPosition() const;
  Routine Finale();

  Settings _settings;
  std::vector<Ref<LilipadSimple>> _allLilypads;
  std::vector<Ref<LilipadSimple>> _targetPads;
  Ref<LilypadFloaties> _floaty;
  Vec3 _plantPos{0};
  size_t _targetIndex = 0;
  int _age = 1;
};

}  // namespace perch
