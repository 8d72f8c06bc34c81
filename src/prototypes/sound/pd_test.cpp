/*
 * Hides the keys until the player exists, then lets one key at a time be chosen and sounded.
 */
#include "prototypes/sound/pd_test.h"

namespace perch {

Routine PDTest::LoadPatch() {
  _grid->SetActive(false);
  co_await Seconds(DotSoundPlayer::LOAD_TIME);
  _dotSoundPlayer = Object().Add<DotSoundPlayer>();
  _waitingLabel->SetActive(false);
  _grid->SetActive(true);
  for (int key = 0; key < std::ssize(_keys); ++key) {
    // Subscribed after the player is added, which is why Select can use it unchecked.
    _keys[key].button->EventClick.Subscribe(*this, [this, key] { Select(key); });
  }
}

void PDTest::Select(int key) {
  // Pressing the chosen key again plays nothing.
  if (key == _selected) return;
  // Below 0 no key is chosen, so there is no face to hide.
  if (_selected >= 0) _keys[_selected].chosenFace->SetActive(false);
  _selected = key;
  _keys[key].chosenFace->SetActive(true);
  _dotSoundPlayer->PlayDotConnectedSound(key + 1);
}

}  // namespace perch
