/*
 * Follows a fruit from the moment it is picked until it is dropped, eaten or cancelled, and holds
 * the brain back meanwhile. FruitSelected takes one fruit in hand and calls the bird at once if it
 * is free; otherwise Update calls it later. _fruitInHand and _notified carry this state from one
 * event to the next. A dropped or eaten fruit empties the hand and starts the delay after which
 * the brain may act again.
 */
#include "body/bird_feeder.h"

#include "audio/main_ui_audio.h"
#include "body/bird_behaviour.h"
#include "body/fruit.h"
#include "core/save/save_load.h"
#include "core/time/game_clock.h"
#include "mind/bird_brain.h"
#include "pond/slow_sine_rotate.h"
#include "screens/game_view_manager.h"

namespace perch {
namespace {

// How long the bird must have been free before it notices a held fruit.
constexpr float NOTICE_TIME = 1;
// The bird's next action waits this long after a fruit has left the hand.
constexpr float RESUME_TIME = 4;

}  // namespace

void BirdFeeder::OnEnable() {
  if (!_partners.view) return;
  _partners.view->EventSwipeStarted.Subscribe(*this, [this](ScreenPosition) { CancelFruit(); });
  _partners.view->EventScreenChanged.Subscribe(*this, [this](ScreenPosition) { CancelFruit(); });
}

void BirdFeeder::OnDisable() {
  if (!_partners.view) return;
  _partners.view->EventSwipeStarted.Unsubscribe(*this);
  _partners.view->EventScreenChanged.Unsubscribe(*this);
}

void BirdFeeder::Update() {
  // A single busy frame sets the count back to zero, so the bird must be free for a whole second
  // without a break. _notified keeps the call from being repeated.
  if (!_fruitInHand || _notified || !_fruit || !BirdIsFree()) {
    _freeTimer = 0;
  } else if ((_freeTimer += Time::Delta()) >= NOTICE_TIME) {
    SendNotification();
  }
}

void BirdFeeder::Listen(Fruit& fruit) {
  fruit.EventFruitFirstPicked.Subscribe(*this, &BirdFeeder::FruitPicked);
  fruit.EventFruitSelected.Subscribe(*this, &BirdFeeder::FruitSelected);
  fruit.EventFruitDropped.Subscribe(*this, &BirdFeeder::FruitDropped);
  fruit.EventFruitEaten.Subscribe(*this, &BirdFeeder::FruitEaten);
  fruit.EventFruitSparkle.Subscribe(*this, [this](Fruit& shining) {
    if (IsHeard(shining)) _partners.audio->FruitShine();
  });
  fruit.EventFruitMoved.Subscribe(*this, [this](Fruit& swinging, bool left) {
    if (IsHeard(swinging)) _partners.audio->FruitMoved(left);
  });
}

void BirdFeeder::FruitPicked(Fruit& fruit, bool isSelected) {
  const int spot = fruit.Info().Position;
  if (_partners.audio) _partners.audio->PickFruit();
  if (const auto glitter = _sparkleLookup[spot]) glitter->Destroy();

  // The fruit is gone for good from here on, even if it is dropped.
  SaveLoad::SetFruitPickedTime(spot, GameClock::Now());
  SaveLoad::FruitEaten(spot);

  Crop& crop = CropOf(spot);
  std::erase(crop.spots, spot);
  // Passes the sound on to a fruit still on the tree: with spots 0, 1 and 3, picking a sounding 1
  // leaves 0 and 3, and 0 is heard from then on.
  if (crop.soundSpot == spot && !crop.spots.empty()) crop.soundSpot = crop.spots.front();

  if (auto* rocking = fruit.Object().Get<SlowSineRotate>()) {
    rocking->Kill();
    rocking->Destroy();
  }
  fruit.FruitCanBePicked(isSelected);
  if (isSelected) FruitSelected(fruit);
}

void BirdFeeder::FruitSelected(Fruit& fruit) {
  if (_fruitInHand) return;
  // A countdown left from the last fruit would otherwise release the brain while this one is held.
  _resume.Stop();
  _fruitInHand = true;
  _fruit = fruit;
  fruit.SetState(Fruit::FruitState::InHand);
  SetActionPaused(true);
  if (BirdIsFree()) SendNotification();
}

void BirdFeeder::SendNotification() {
  _notified = true;
  SetFeedingTime(true, _fruit.Get());
  SetActionPaused(true);
}

void BirdFeeder::FruitDropped(Fruit& fruit) {
  if (HoldsAnother(fruit)) return;
  // _fruit stays set, unlike in FruitEaten, so CancelFruit can still reach a dropped fruit.
  EmptyHand();
  SetFeedingTime(false, &fruit);
  ResumeSoon();
}

void BirdFeeder::FruitEaten(Fruit& fruit) {
  fruit.Object().Destroy();
  // A fruit that falls out of sight ends here too, perhaps while the next one is being offered.
  if (HoldsAnother(fruit)) return;
  EmptyHand();
  _fruit = nullptr;
  ResumeSoon();
}

// Swipes bring this about even with nothing in hand. It does not release the brain itself;
// FruitDropped and FruitEaten do that.
void BirdFeeder::CancelFruit() {
  EmptyHand();
  SetFeedingTime(false, nullptr);
  if (_fruit) _fruit->SetState(Fruit::FruitState::Cancelled);
}

void BirdFeeder::EmptyHand() {
  _fruitInHand = false;
  _notified = false;
}

bool BirdFeeder::HoldsAnother(const Fruit& fruit) const {
  return _fruitInHand && _fruit.Get() != &fruit;
}

void BirdFeeder::ResumeSoon() {
  // The latest event counts: a fruit dropped at 0 seconds and gone at 3 lets the brain act at 7.
  _resume.Stop();
  _resume = After(*this, RESUME_TIME, [this] { SetActionPaused(false); });
}

bool BirdFeeder::IsHeard(const Fruit& fruit) const {
  // The sound callbacks in Listen rely on this check and use the audio without one of their own.
  if (!_partners.audio || !_partners.view) return false;
  const int spot = fruit.Info().Position;
  const ScreenPosition screen = _partners.view->CurrentScreenPos();
  return (screen == ScreenPosition::Default && spot == _centre.soundSpot) ||
         (screen == ScreenPosition::Right && spot == _right.soundSpot);
}

bool BirdFeeder::BirdIsFree() const {
  return !_partners.brain || _partners.brain->AvailableForFruit();
}

void BirdFeeder::SetActionPaused(bool paused) {
  if (_partners.brain) _partners.brain->SetActionPaused(paused);
}

void BirdFeeder::SetFeedingTime(bool feeding, Fruit* fruit) {
  if (_partners.behaviour) _partners.behaviour->SetFeedingTime(feeding, fruit, false);
}

}  // namespace perch
