/*
 * Plays the pond in one of two ways, chosen by whether the theremin is waiting to be unlocked. If
 * it is, the player holds notes on the waterfall until it stops asking, then waits for what grows
 * out of that. If not, they tap pads, leaves and open water. What does not come in time is thrown
 * as Stuck.
 */
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/screen.h"
#include "playtest/player/player.h"
#include "pond/lilipad_simple.h"
#include "pond/lotus.h"
#include "pond/theremin.h"

namespace perch::playtest {
namespace {

// Plays a slow tune up and down the waterfall until the ring round the finger is full.
void HoldNote(Player& player, const Theremin& instrument) {
  const Bounds falls =
      instrument.Object().Root().FindChild("Playing Area")->Get<Collider>()->WorldBounds();
  // A random spot well inside the playing area, 20 to 80% across and 10 to 90% up, on the face at
  // its greatest z.
  const auto anywhere = [&] {
    const Vec3 part(player.Whim.Range(0.2f, 0.8f), player.Whim.Range(0.1f, 0.9f), 1);
    return Hand::OnScreen(falls.Min + falls.Size() * part);
  };
  player.Hands.Press(anywhere());
  // The finger stays down between slides. Notes 0 to 60 may be played, so the throw comes after 61
  // slides.
  for (int notes = 0; instrument.WaitingForUnlock(); ++notes) {
    if (notes > 60) throw Stuck("Stuck holding a note on the waterfall");
    player.Hands.Slide(anywhere(), 0.4f);
    player.Answer();
  }
  player.Hands.Lift();
}

void TakeSeed(Player& player, const Theremin& instrument) {
  Hand& hands = player.Hands;
  player.Admire("pond-folded");
  // The instrument may ask again after a note. The loop ends once a whole wait goes by without
  // that.
  while (hands.WaitUntil([&] { return instrument.WaitingForUnlock(); }, 3))
    HoldNote(player, instrument);

  for (const char* sight : {"Seed", "Shrub"}) {
    // Looked up afresh at each check, since the object may not be there yet.
    const auto shown = [&] { return instrument.Object().Parent()->FindChild(sight) != nullptr; };
    if (!hands.WaitUntil(shown, 15))
      throw Stuck(fmt::format("Stuck with no {} from the pond", sight));
    hands.Wait(2.8f);
    player.Admire(fmt::format("pond-{}", sight));
  }
  hands.Wait(4);
}

}  // namespace

void PlayPond(Player& player) {
  Hand& hands = player.Hands;
  hands.Wait(2);
  const Theremin* instrument = Find<Theremin>();
  if (instrument->WaitingForUnlock()) return TakeSeed(player, *instrument);
  for (const LilipadSimple* pad : FindAll<LilipadSimple>()) {
    if (player.Whim.Value() < 0.7f) hands.Tap(Hand::OnScreen(pad->Object().Position()));
  }
  for (const Lotus* leaf : FindAll<Lotus>()) hands.Tap(Hand::OnScreen(leaf->Object().Position()));
  // On a screen of 540 by 960 these are (162, 240), (270, 240) and (378, 240).
  for (const float across : {0.3f, 0.5f, 0.7f}) hands.Tap(Screen::Size() * Vec2(across, 0.25f));
  hands.Wait(1);
  player.Admire("pond");
}

}  // namespace perch::playtest
