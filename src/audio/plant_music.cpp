/*
 * Plays a leaf's own clip, with a haptic pulse, when that leaf is tapped. Subscriptions follow
 * enabling and disabling; Paused leaves them in place and ignores the taps.
 */
#include "audio/plant_music.h"

#include "body/tap_sway.h"
#include "core/bird_core.h"

namespace perch {

void PlantMusic::OnEnable() {
  for (const auto& [leaf, clip] : _leaves) {
    if (leaf) leaf->EventTapped.Subscribe(*this, &PlantMusic::HandleLeafTapped);
  }
}

void PlantMusic::OnDisable() {
  for (const auto& [leaf, clip] : _leaves) {
    if (leaf) leaf->EventTapped.Unsubscribe(*this);
  }
}

void PlantMusic::HandleLeafTapped(TapSway& leaf, Vec2) {
  // If a leaf is listed twice, its first entry decides the clip.
  const auto entry = std::ranges::find(_leaves, Ref<TapSway>(leaf), &LeafMusic::Leaf);
  if (Paused || entry == _leaves.end() || !entry->Clip) return;
  BirdCore::Haptics().Trigger(HapticKind::SelectionChange);
  PlaySound(entry->Clip);
}

}  // namespace perch
