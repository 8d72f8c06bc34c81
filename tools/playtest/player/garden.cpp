/*
 * Plays through the garden by hand: waits for a shrub, drags it to a random free hole, confirms
 * with the Plant button, and repeats until only the way back is left. Talk is answered while
 * waiting.
 */
#include "playtest/player/garden.h"

#include "activities/garden/garden_ui_layout.h"
#include "activities/garden/gardener.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/screen.h"

namespace perch::playtest {
namespace {

// Needs at least one unoccupied hole.
const SeedHole& ChooseHole(Player& player, const Gardener& gardener) {
  std::vector<const SeedHole*> free;
  for (const SeedHole& hole : gardener.Holes()) {
    if (!hole.Occupied) free.push_back(&hole);
  }
  return *free.at(player.Whim.Range(0, static_cast<int>(free.size())));
}

}  // namespace

void CarryShrub(Hand& hand, const SeedHole& hole) {
  // Worked out anew at each use, as the garden scrolls while the shrub is held near an edge.
  const auto target = [&] { return Hand::OnScreen(hole.GetPlantedPos()); };
  const float width = Screen::Size().x;
  const float margin = width * GardenUILayout::BORDER_SCREEN_MARGIN;
  const auto inReach = [&] { return target().x > margin && target().x < width - margin; };

  hand.Press(Hand::OnScreen(Find<Gardener>()->ShrubOnOffer()->Get<Collider>()->WorldCentre()));
  hand.Wait(0.4f);
  if (!inReach()) {
    hand.Slide({target().x < width / 2 ? 2 : width - 2, target().y}, 0.4f);
    // The outermost holes stay near the edge, however far the garden scrolls.
    std::ignore = hand.WaitUntil(inReach, 3);
  }
  hand.Slide(target(), 0.3f);
  // Slide fixes its destination when it starts. This asks again at every step, so the finger stays
  // with a hole that is still moving.
  hand.Trace([&](float) { return target(); }, 0.6f);
  hand.Lift();
  hand.Wait(0.6f);
}

void VisitGarden(Player& player) {
  Hand& hand = player.Hands;
  const Ref<Gardener> gardener = Find<Gardener>();
  const auto invited = [&] {
    player.Answer();
    return !gardener || gardener->ShrubOnOffer() || Hand::Reach("Back");
  };
  while (true) {
    // The gardener is tested again after the wait, since the game has moved on meanwhile.
    if (!hand.WaitUntil(invited, 120)) throw Stuck("Stuck in the garden with nothing to do");
    if (!gardener) return;
    if (!gardener->ShrubOnOffer()) break;
    hand.Wait(1);
    player.Admire("shrub");
    // It may have been left hanging, and then the first try only brings it down.
    for (int tries = 0; !hand.Tap("Plant"); ++tries) {
      // Three carries are allowed, and the fourth missing button gives up.
      if (tries == 3) throw Stuck("Stuck with a shrub that cannot be planted");
      CarryShrub(hand, ChooseHole(player, *gardener));
    }
    hand.Wait(0.5f);
  }
  player.Listen();
  player.Admire("garden");
  player.GoBack();
}

}  // namespace perch::playtest
