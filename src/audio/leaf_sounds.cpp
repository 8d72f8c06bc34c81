/*
 * Subscribes to the taps of a list of leaves while enabled, and answers each tap with a random
 * clip and, unless it follows another too soon, a haptic pulse.
 */
#include "audio/leaf_sounds.h"

#include "body/tap_sway.h"
#include "core/bird_core.h"
#include "engine/scene/world.h"

namespace perch {

LeafSounds::LeafSounds(std::vector<Ref<TapSway>> leaves) : LeafSounds() {
  _preDefinedLeaves = true;
  _tappableLeaves = std::move(leaves);
}

void LeafSounds::OnEnable() {
  if (!_preDefinedLeaves) {
    const auto all = FindAll<TapSway>();
    _tappableLeaves.assign(all.begin(), all.end());
  }
  for (const auto& leaf : _tappableLeaves) {
    if (leaf) leaf->EventTapped.Subscribe(*this, &LeafSounds::HandleLeafTapped);
  }
}

void LeafSounds::OnDisable() {
  for (const auto& leaf : _tappableLeaves) {
    if (leaf) leaf->EventTapped.Unsubscribe(*this);
  }
}

void LeafSounds::HandleLeafTapped(TapSway&, Vec2) {
  if (Time::Precise() - _lastTap >= MIN_TAP_GAP) {
    BirdCore::Haptics().Trigger(HapticKind::SelectionChange);
  }
  // Moved on by each tap, pulsed or not: of a run of taps 0.05 s apart, the first can pulse and
  // the rest cannot, until a gap of 0.1 s.
  _lastTap = Time::Precise();
  PlaySound(GetRandomClip());
}

}  // namespace perch
