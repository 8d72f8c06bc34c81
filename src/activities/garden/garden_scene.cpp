/*
 * Runs a garden visit as a chain of coroutines, from uncovering the screen to leaving it. Open
 * builds what was planted and starts the offers. PlantNextShrub waits on a promise that the
 * gardener resolves when a hole is confirmed, and PlantingComplete repeats this until no shrub
 * waits. Awake settles _birdIsDead, and the steps that use the bird's parts check it or are
 * reached only while the bird lives. Open must have fetched the dialogue runner before a
 * conversation starts or the scene is left.
 */
#include "activities/garden/garden_scene.h"

#include <utility>

#include "activities/garden/garden_save_load.h"
#include "activities/garden/garden_ui_layout.h"
#include "activities/garden/gardener.h"
#include "activities/garden/plant_neighbour_grower.h"
#include "activities/garden/seed_manager.h"
#include "activities/room.h"
#include "audio/audio_core.h"
#include "body/bird_behaviour.h"
#include "body/bird_movement.h"
#include "body/bird_talking.h"
#include "core/bird_core.h"
#include "core/flow/demo_manager.h"
#include "dialogue/dialogue_runner.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "mind/bird_memory.h"
#include "mind/memory_save_load.h"
#include "mind/scene_convos.h"
#include "pond/screen_vertical_wipe.h"
#include "speech/bird_dialogue.h"

namespace perch {

void GardenScene::Awake() {
  BirdCore::Get().SubscribeRestartListener(*this);
  _birdIsDead = MemorySaveLoad::BirdIsDead();
  _birdIsDead ? _parts.BirdObject.Destroy() : _parts.Movement->Init();
  _parts.ScreenWipe.SetState(true);
  // Init reads the camera limits, and the intro starts from the left one, so this has to come
  // first.
  _parts.Layout.Init();
  if (!MemorySaveLoad::GetSeenGarden() && !BirdCore::Get().TrailerMode) {
    _parts.Layout.SetStartPositionForIntro();
    _parts.Layout.IntroCameraMove();
  }
}

Routine GardenScene::Open() {
  BirdCore& core = BirdCore::Get();
  core.GetAudioCore().ScreenChanged(ScreenPosition::Garden);
  _dialogueRunner = co_await core.GetDialogueRunner();
  BirdDialogue& speech = Room::LayOutSpeech(ScreenPosition::Garden);
  if (!_birdIsDead) _parts.Talking->InitSpeech(speech);
  _parts.Gardener.Init();
  if (!_settings.ignoreRegrowth) {
    const int age = GetBirdAge();
    _parts.NeighbourGrower.Populate(_parts.Arranger.ArrangePreviouslyPlanted(age), age);
  }

  co_await EndOfFrame();
  _parts.ScreenWipe.WipeOut(false);
  co_await Seconds(1);
  // The interface stays hidden only if ignoreRegrowth and TrailerMode are both set and ignoreIntro
  // is not.
  if (!_settings.ignoreRegrowth || !core.TrailerMode || _settings.ignoreIntro) {
    tween::Fade(*this, _parts.AllFade, 1, 0.3f).SetEase(Ease::InOutQuad);
  }
  if (_settings.ignoreRegrowth) co_return _parts.Layout.ToggleEnabled(true);

  InitialiseConvo();
  if (core.TrailerMode) co_return OfferTrailerShrub();
  const bool introduce = !_birdIsDead && !MemorySaveLoad::GetSeenGarden();
  // With nothing to plant the intro is skipped and the garden stays unseen, so the next visit
  // tries again.
  if (introduce && !SeedManager::GetUnplantedShrubs().empty()) co_await PlantNextShrub(true);
  PlantingComplete();
}

void GardenScene::InitialiseConvo() {
  BirdCore& core = BirdCore::Get();
  core.EnsureMemory();
  if (!_birdIsDead) _parts.Convo.Initialise(*_dialogueRunner, core.Memory, Find<BirdDialogue>());
}

// Open asks for the age before InitialiseConvo has made sure of the memory, so the saved age has
// to serve until then.
int GardenScene::GetBirdAge() {
  const auto& memory = BirdCore::Get().Memory;
  return memory ? memory->DaysOld : MemorySaveLoad::GetAge();
}

Promise<> GardenScene::PlantNextShrub(bool first) {
  _parts.Layout.ToggleEnabled(false);
  // The shrub starts to rise now, and the talk runs beside it. The promise is awaited only after
  // BeginPlanting, when a hole can be chosen.
  const Promise<PlantedShrub> planted = _parts.Gardener.NextSeedSequence();
  if (first) {
    _parts.Behaviour->PauseHopping();
    co_await Seconds(4);
    co_await _parts.Convo.IntroDialogue();
    // Marked in the save and in the loaded memory alike, and before the planting, so a visit
    // broken off during it does not repeat the intro.
    MemorySaveLoad::SetSeenGarden(true);
    BirdCore::Get().Memory->SeenGarden = true;
    _parts.Layout.SetTutorialOverlay(true);
  } else {
    co_await Seconds(3);
    co_await _parts.Convo.PlantInfo();
  }
  BeginPlanting();

  const PlantedShrub shrub = co_await planted;
  SeedManager::PlantShrub(shrub);
  GardenSaveLoad::SaveSeedInfo(shrub);
  // The record carries the scene object that was offered, so the arranger moves that one and
  // builds no second.
  _parts.Arranger.AddNewlyPlantedSeed(shrub, GetBirdAge());
  if (first) {
    _parts.Layout.LerpToPoint(0);
    co_await _parts.Convo.IntroDialogueComplete();
  }
}

void GardenScene::BeginPlanting() {
  _parts.Gardener.FadeAllSeedHoles(true);
  _parts.Layout.ToggleEnabled(true);
  _parts.Gardener.SetPlanting(true);
}

// After the death nothing is planted, and the tour has no words.
Routine GardenScene::PlantingComplete() {
  if (!_birdIsDead) _parts.Behaviour->UnpauseHopping();
  while (!_birdIsDead && !SeedManager::GetUnplantedShrubs().empty()) {
    _parts.Layout.LerpToPoint(0);
    co_await PlantNextShrub(false);
  }
  if (SeedManager::GetLockedSeeds().empty() && !MemorySaveLoad::GetSeenFullGarden()) {
    if (!_birdIsDead) _parts.Convo.GardenCompleted();
    co_await _parts.Layout.CompletedCameraMove();
    // Marked only after the camera has finished, so a tour cut short is given again.
    MemorySaveLoad::SetSeenGardenFull(true);
  }
  _parts.Layout.ToggleEnabled(true);
  _parts.Gardener.FadeAllSeedHoles(false);
  _parts.Layout.ToggleBackButton(true);
}

// The setting trailerSeed must point to a seed. The lists are emptied in the save itself, so
// earlier progress is gone afterwards.
void GardenScene::UnlockTrailerSeed() const {
  GardenSaveLoad::ClearSavedSeeds();
  SeedManager::UnlockShrub(*_settings.trailerSeed);
}

// This shot shows the shrub's arrival and no more.
void GardenScene::OfferTrailerShrub() {
  UnlockTrailerSeed();
  _parts.Gardener.NextSeedSequence();
  if (!_birdIsDead) _parts.Convo.TrailerPlantInfo();
}

Promise<> GardenScene::StartPlantingSequence() {
  UnlockTrailerSeed();
  const Promise<PlantedShrub> planted = _parts.Gardener.NextSeedSequence();
  if (!_birdIsDead) {
    // The done button takes its words from the conversation.
    InitialiseConvo();
    BeginPlanting();
  }
  co_await planted;
  Log::Info("DONE DONE DONE");
  _parts.Layout.LerpToPoint(0);
}

void GardenScene::LoadMainScene() { Leave(false); }

void GardenScene::LoadMainSceneFromSecretGarden() { Leave(true); }

Routine GardenScene::Leave(bool secret) {
  // A second call on the way out finds the flag set and ends here, so the next scene is loaded
  // once.
  if (std::exchange(_loadingScene, true)) co_return;
  if (!secret) BirdCore::Get().GetAudioCore().ScreenChanged(ScreenPosition::Transitioning);
  // The bird may still be admiring the full garden.
  _dialogueRunner->OnRestart();
  Find<BirdDialogue>()->ClearUI();
  tween::Fade(*this, _parts.AllFade, 0, 0.5f).SetEase(Ease::InOutQuad);
  co_await _parts.ScreenWipe.WipeIn(false);
  DemoManager& manager = *Find<DemoManager>();
  secret ? manager.LeaveSecretGarden() : manager.LoadMainSceneFromGarden();
}

}  // namespace perch
