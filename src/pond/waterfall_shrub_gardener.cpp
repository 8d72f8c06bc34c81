/*
 * Unlocks the first locked seed, shows its shrub and sends it up out of the pond. SeedRaised
 * restricts the view beforehand, and each path through UnlockNextSeed has to let the garden be
 * reached again, at once if no seed is left or else at the end of ShrubSelected.
 * CreateFloatingPlant leaves the sparkles in _sparkles for ShrubSelected to wind down, so it must
 * run first.
 */
#include "pond/waterfall_shrub_gardener.h"

#include "activities/garden/garden_save_load.h"
#include "activities/garden/plant_builder.h"
#include "activities/garden/seed_manager.h"
#include "audio/main_ui_audio.h"
#include "body/tap_sway.h"
#include "core/save/save_load.h"
#include "core/save/store.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "mind/bird_brain.h"
#include "pond/waterfall_audio_core.h"
#include "screens/game_view_manager.h"

namespace perch {

WaterfallShrubGardener::WaterfallShrubGardener(Settings settings, GameViewManager& view,
                                               MainUIAudio& audio)
    : _settings(std::move(settings)), _view(view), _audio(audio) {}

void WaterfallShrubGardener::SeedRaised() {
  _view->ToggleFreeMode(false);
  _view->ForceGardenUnlock(false, false);
}

void WaterfallShrubGardener::UnlockNextSeed(Vec3 position) {
  const Seeds locked = SeedManager::GetLockedSeeds();
  if (locked.empty()) {
    Log::Warning("<color=red>No more seeds to unlock!!</color>");
    // With no shrub to wait for, nothing else would let the player go.
    _view->ToggleFreeMode(true);
    _view->ForceGardenUnlock(true, false);
    return;
  }
  const Seed& seed = *locked.front();
  {
    // The block limits this guard to the three changes below. They are recorded before the
    // animation begins, so the unlock does not depend on its reaching the end.
    const Prefs::OneSave together;
    GardenSaveLoad::SeedUnlocked(seed.Id);
    GardenSaveLoad::ShrubUnlocked(seed.Id);
    SaveLoad::SetGardenUnlocked(true);
  }
  ShrubSelected(CreateFloatingPlant(seed, position));
}

SceneObject& WaterfallShrubGardener::CreateFloatingPlant(const Seed& seed, Vec3 position) {
  SceneObject& shrub = Object().Instantiate("Shrub", seed.ShrubyBabyTemplate);
  DressPlant(shrub, _settings.material, _settings.sortingOrder);
  shrub.SetPosition(position).SetLocalScale(0.f);
  // The seed's own factor multiplies the common scale, so a scale of 1 and a factor of 0.5 grow
  // the shrub to 0.5.
  tween::Scale(*this, shrub, _settings.shrubScale * seed.WaterfallShrubScale, 0.5f)
      .SetEase(Ease::InOutExpo);
  for (TapSway* leaf : shrub.GetAllInChildren<TapSway>()) leaf->Paused = true;

  Object().Instantiate("Soil", [&](SceneObject& soil) {
    _settings.soilEffect(soil.SetPosition(position).SetLocalScale(2.7f));
  });
  _sparkles = shrub.Instantiate("Sparkles", _settings.sparkles).SetLocalScale(0.93f);
  _audio->PlayPlantSparkles();
  _audio->PlayPlantReveal();
  return shrub;
}

Routine WaterfallShrubGardener::ShrubSelected(Ref<SceneObject> shrub) {
  // Read once, so that the steps before and after the flight agree. It asks whether any shrub has
  // been planted, not whether one was unlocked before.
  const bool first = GardenSaveLoad::GetPlantedShrubs().empty();
  if (BirdBrain* brain = Find<BirdBrain>(); brain && first) brain->CompleteWaterfallStory();
  _view->ToggleFreeMode(false);
  _view->ToggleRightLocked(true);
  _view->ForceGardenUnlock(false, false);
  _audio->StopPlantSparkles();
  // Ending the loop lets the sparkles run out, where destroying them would cut them off.
  _sparkles->Get<ParticleSystem>()->SetLoop(false);
  if (first) _view->BirdShockedExpression(4);

  // The delay gives the shrub 3 seconds on show; with the 2.5 of the flight, the view stays
  // restricted for 5.5 seconds.
  co_await tween::MoveY(*this, *shrub, 12, 2.5f).SetDelay(3).SetEase(Ease::InOutExpo);
  if (first) {
    // The first shrub ends the visit: singing is barred and the view flies away, with free mode
    // still off and the right side still locked. Later shrubs lift both restrictions and leave the
    // player at the pond.
    Find<WaterfallAudioCore>()->SetNoSingingAllowed();
    _view->FlyToTargetScreen(ScreenPosition::Default);
  } else {
    _view->ToggleFreeMode(true);
    _view->ToggleRightLocked(false);
  }
  _view->ForceGardenUnlock(true, first);
}

}  // namespace perch
