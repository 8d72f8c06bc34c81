/*
 * Brings the main scene up behind its covers, sets its parts up from the bird's memory, reveals
 * it, and later leads out to other rooms. Awake shuts the covers and hides the UI. Init then
 * prepares the parts and chooses between FadeIn and a dark start for a first conversation. The
 * ways out share one sequence, which wipes the screen shut before it asks DemoManager for the
 * change. A dead bird's brain, feeder and movement are not set up, so code that uses them checks
 * first.
 */
#include "core/flow/scene_core.h"

#include <utility>

#include "activities/drawing/drawing_manager.h"
#include "audio/audio_core.h"
#include "audio/main_ui_audio.h"
#include "audio/seasonal_sounds.h"
#include "body/bird_behaviour.h"
#include "body/bird_feeder.h"
#include "body/bird_movement.h"
#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "core/flow/demo_manager.h"
#include "core/save/save_load.h"
#include "dialogue/dialogue_runner.h"
#include "engine/app.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "mind/bird_brain.h"
#include "mind/bird_memory.h"
#include "mind/memory_save_load.h"
#include "modes/exhibition_mode.h"
#include "modes/quillow_video_logic.h"
#include "pond/iris_wipe_blend_shape.h"
#include "pond/leaf_colour_handler.h"
#include "pond/screen_vertical_wipe.h"
#include "pond/theremin.h"
#include "pond/waterfall_audio_core.h"
#include "screens/game_view_manager.h"
#include "services/notifications.h"

namespace perch {
namespace {

IrisWipeBlendShape& Iris() { return BirdCore::Get().GetCameraCore().GetIrisWipe(); }

void StopDialogue(const Owner& owner) {
  BirdCore::Get().GetDialogueRunner().Then(owner, [](auto* runner) { runner->OnRestart(); });
}

}  // namespace

void SceneCore::Awake() {
  // Whether this is a first load is not known until Init, so both covers start shut and FadeIn
  // clears at once the one it does not animate.
  Iris().SetState(true);
  _parts.VerticalWipe->SetState(true);
  _parts.UiCanvas->Alpha = 0;
  Notifications::ClearDeliveredNotifications();
  ListenToDrawingButtons();
  _parts.WaterfallAudio->EventBirdStartedSinging.Subscribe(*this, &SceneCore::HandleBirdSinging);
}

void SceneCore::Init(bool firstLoad) {
  BirdCore& core = BirdCore::Get();
  _parts.Drawing->Init();
  // The visit may be the one on which the bird is gone, and the view has to know.
  BirdMemory& memory = core.EnsureMemory();
  const bool dead = MemorySaveLoad::BirdIsDead();
  _parts.View->Init(dead ? nullptr : _parts.Brain.Get());

  _parts.WaterfallAudio->Init(memory);
  _parts.Seasons->Init(core, memory.AgeStage(), dead);
  if (dead) {
    InitEmptyBranch();
  } else {
    _parts.Brain->Init();
    _parts.Feeder->Init(memory);
  }

  if (auto* exhibition = Find<ExhibitionMode>()) {
    // Must be set before the choice of opening below, which reads it, as HandleBirdSinging does
    // later.
    _exhibitionMode = true;
    exhibition->Init();
  }
  // An exhibition needs these too: until they are set up the leaves have no season, the waterfall
  // is mute and the bird stands stock still.
  _parts.Leaves->Init(memory);
  _parts.Instrument->Init(memory);
  if (!dead) _parts.Movement->Init();

  _parts.View->ForceClearText();
  StopDialogue(*this);
  const bool staged = _exhibitionMode || core.TrailerMode || Find<QuillowVideoLogic>();
  // Only a living bird without its names, outside the staged modes, starts in the dark.
  if (MemorySaveLoad::GetNamesSet() || staged || dead) {
    FadeIn(firstLoad);
  } else {
    BeginInTheDark();
  }
  // After a call to FadeIn the screen is still covered here, as that routine waits for the end of
  // the frame before it opens anything.
  if (!dead) _parts.Brain->BeginActions(firstLoad);
}

// Weather, waterfall and free mode are switched on unconditionally, while poetry, gallery and
// garden follow the save. The egg and the trails are checked independently of each other.
void SceneCore::InitEmptyBranch() {
  for (const Ref<SceneObject>& object : _parts.BirdObjects) object->Destroy();
  GameViewManager& view = *_parts.View;
  view.ToggleWeatherUnlocked(true);
  view.ToggleWaterfallUnlocked(true);
  view.TogglePoetryUnlocked(SaveLoad::PoetryUnlocked());
  view.ToggleArtGalleryUnlocked(SaveLoad::ArtGalleryUnlocked());
  view.ToggleGardenUnlocked(SaveLoad::GardenUnlocked());
  view.ToggleFreeMode(true);
  if (MemorySaveLoad::ReadyForTheEgg()) BringOnTheEgg();
  if (MemorySaveLoad::FirstDayOfEmptiness()) Object().Instantiate("Trails", _parts.DeadTrails);
}

// The first conversation begins behind the closed iris, and opens it when it is ready.
void SceneCore::BeginInTheDark() {
  AudioCore& audio = BirdCore::Get().GetAudioCore();
  // DefaultAudio lifts this block again.
  audio.ToggleBlockSnapUpdates(true);
  audio.SetVoiceOnly();
  Find<BirdBehaviour>()->PauseHopping();
  // The wipe can clear at once because the iris, still shut since Awake, hides the scene.
  _parts.VerticalWipe->SetState(false);
  _parts.UiCanvas->Alpha = 1;
}

Routine SceneCore::FadeIn(bool firstLoad) {
  co_await EndOfFrame();
  if (firstLoad) {
    _parts.VerticalWipe->SetState(false);
    Iris().FadeIn();
    // The extra 0.01 seconds start the UI's fade just after the iris has had its full time.
    co_await Seconds(IrisWipeBlendShape::FADE_SPEED + 0.01f);
  } else {
    // The iris opens unseen behind the wipe. Left shut, it would still hide the scene once the
    // wipe had gone.
    Iris().SetState(false);
    co_await _parts.VerticalWipe->WipeOut(true);
  }
  tween::Fade(*this, *_parts.UiCanvas, 1, 1).SetEase(Ease::InOutQuad);
}

void SceneCore::Update() {
  if (Input::KeyDown(Key::Escape)) App::Current().Quit();
}

void SceneCore::DefaultAudio() {
  AudioCore& audio = BirdCore::Get().GetAudioCore();
  audio.ToggleBlockSnapUpdates(false);
  audio.ScreenChangedSlow(ScreenPosition::Default);
}

void SceneCore::SingleTear() {
  if (_parts.Brain) _parts.Brain->SingleTear();
}

void SceneCore::PauseFeeding(bool paused) {
  if (_parts.Brain) _parts.Brain->SetFeedingPaused(paused);
}

void SceneCore::HandleBirdSinging() {
  const auto memory = BirdCore::Get().Memory;
  // DemoManager::Reload takes the memory away while this room is still open, so singing in its
  // last steps has nothing to be recorded in. The local copy above keeps the memory alive until
  // this method ends.
  if (!memory || _exhibitionMode) return;
  if (!MemorySaveLoad::BirdIsDead()) _parts.Brain->HandleSinging();
  MemorySaveLoad::StartedSinging();
  memory->Remember();
}

void SceneCore::LoadArtGallery() { LoadOtherSceneSequence(&DemoManager::LoadArtGallery); }

void SceneCore::LoadPoetryScene() { LoadOtherSceneSequence(&DemoManager::LoadPoetryScene); }

void SceneCore::LoadGardenSene() {
  _parts.Audio->StopPlantSparkles();
  LoadOtherSceneSequence(&DemoManager::LoadGardenScene);
}

void SceneCore::ButtonSelect() {
  BirdCore::Haptics().Trigger(HapticKind::ImpactMedium);
  _parts.Audio->PlaySelectButton();
}

Routine SceneCore::LoadOtherSceneSequence(std::function<void(DemoManager&)> transition) {
  ButtonSelect();
  // Each press gets its buzz and click, but only the first gets past here: exchange returns the
  // old value, false once and true from then on.
  if (std::exchange(_loadingOtherScene, true)) co_return;
  if (!MemorySaveLoad::BirdIsDead()) _parts.Brain->OtherSceneLoaded();
  _parts.View->OtherSceneLoaded();
  _parts.View->ForceClearText();
  StopDialogue(*this);
  // Nothing else may begin, the pause least of all, while the scene is on its way out.
  _parts.UiCanvas->Interactable = false;
  // The one-second fade from FadeIn may still be running, and would pull the alpha back towards 1.
  tween::Kill(*_parts.UiCanvas);
  tween::Fade(*this, *_parts.UiCanvas, 0, 0.5f).SetEase(Ease::InOutQuad);
  co_await _parts.VerticalWipe->WipeIn(true);
  // The member pointer takes the manager as its object, so &DemoManager::LoadPoetryScene runs as
  // manager->LoadPoetryScene().
  if (DemoManager* manager = Find<DemoManager>()) transition(*manager);
}

}  // namespace perch
