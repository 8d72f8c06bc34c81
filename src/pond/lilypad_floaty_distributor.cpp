/*
 * Runs a game of order: it draws a random sequence of pads, sets a floaty on the first and moves
 * it along as the right pads are switched on. _targetIndex is the pad awaited, and the floaty's
 * destination is read from it, so it has to be updated before a hop. Finishing the sequence leads
 * to Finale, which detaches from the pads and flies the floaty to the plant.
 */
#include "pond/lilypad_floaty_distributor.h"

#include "core/bird_config.h"
#include "core/util/list_extentions.h"
#include "engine/tween/tween.h"
#include "pond/lilipad_simple.h"
#include "pond/lilypad_floaties.h"

namespace perch {

Routine LilypadFloatyDistributor::SetLilypads(std::vector<Ref<LilipadSimple>> lilypads, int age,
                                              Vec3 plantPos) {
  const int count = lilypads.size();
  if (count < MIN_SPECIAL_PADS) co_return;
  _age = age;
  _plantPos = plantPos;
  _allLilypads = _targetPads = lilypads;
  ListExtentions::Shuffle(_targetPads);
  // The front of the shuffled copy is the sequence, so no entry is drawn twice. Four pads give a
  // sequence of 3 or 4.
  _targetPads.resize(Random::Range(MIN_SPECIAL_PADS, std::min(MAX_SPECIAL_PADS, count) + 1));
  _targetIndex = 0;

  co_await EndOfFrame();
  SceneObject& floaty = Object().Instantiate("Floaty", Random::Pick(_settings.templates));
  floaty.SetPosition(TargetPosition())
      .SetLocalScale(0.f)
      .SetLocalEuler({0, Random::Range(0, 360), 0});
  tween::Scale(*this, floaty, _targetPads[0]->FloatyScale, 0.5f).SetEase(Ease::InOutQuad);
  _floaty = floaty.Get<LilypadFloaties>();
  _floaty->SetFade(_settings.defaultFade);
  // Pads outside the sequence are listened to as well, since switching one of them counts as a
  // mistake.
  for (const auto& pad : _allLilypads) {
    pad->EventLilypadSwitched.Subscribe(*this, &LilypadFloatyDistributor::PadSwitched);
  }
}

Vec3 LilypadFloatyDistributor::TargetPosition() const {
  const LilipadSimple& pad = *_targetPads[_targetIndex];
  return pad.Object().Position() + (_age == BirdConfig::AgeStages ? pad.FloatyOffset : Vec3(0));
}

void LilypadFloatyDistributor::PadSwitched(LilipadSimple& pad, bool turnedOn) {
  if (!turnedOn || &pad != _targetPads[_targetIndex].Get()) {
    EventCombinationNotReached.Raise();
    // After a mistake on the third pad the index returns to 0, and the hop below goes back to the
    // first.
    _targetIndex = 0;
  } else if (++_targetIndex == _targetPads.size()) {
    // The index is now past the end, so this must return before TargetPosition reads it.
    Finale();
    return;
  }
  _floaty->Complete(TargetPosition(), false);
}

Routine LilypadFloatyDistributor::Finale() {
  Vec3 centre(0);
  for (const auto& pad : _allLilypads) {
    pad->EventLilypadSwitched.Unsubscribe(*this);
    // Adds up to the mean of the pads' positions; its height is then replaced.
    centre += pad->Object().Position() / static_cast<float>(_allLilypads.size());
  }
  centre.y = _settings.centreHeight;
  // A hop that is still in the air would spread the floaty out again.
  _floaty->StopAllCoroutines();
  co_await _floaty->UpToCentre(centre);
  co_await Seconds(0.5f);
  EventCombinationReached.Raise();
  _floaty->Oscillate(4);
  co_await Seconds(4);
  co_await _floaty->Complete(_plantPos, true);
  EventDotLandedOnPlant.Raise();
  _floaty->Object().Destroy();
}

}  // namespace perch
