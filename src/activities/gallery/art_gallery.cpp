// How the gallery opens and closes. Moving between the pictures is in art_gallery_browsing.cpp.
#include "activities/gallery/art_gallery.h"

#include "activities/gallery/art_gallery_layout.h"
#include "activities/gallery/artwork.h"
#include "activities/typed_name.h"
#include "audio/audio_core.h"
#include "audio/galleries_audio.h"
#include "body/bird_behaviour.h"
#include "body/bird_branch_walk.h"
#include "body/bird_movement.h"
#include "body/walkable_branch.h"
#include "core/bird_core.h"
#include "core/flow/demo_manager.h"
#include "core/localisation/localisation_manager.h"
#include "core/save/save_load.h"
#include "dialogue/dialogue_runner.h"
#include "engine/platform/clock.h"
#include "engine/scene/world.h"
#include "engine/ui/text_label.h"
#include "mind/bird_memory.h"
#include "mind/memory_save_load.h"
#include "mind/scene_convos.h"
#include "pond/screen_vertical_wipe.h"
#include "screens/button_fade_in.h"
#include "services/google_play_reviewer.h"

namespace perch {
namespace {

constexpr const char* NAME_KEY = "artgallery";
constexpr const char* NAME_YEARS_KEY = "ArtGallery_NameYears";

// A first visit in 2021 seen from 2024 gives "2021 - 2024"; within the same year it is that year
// alone.
std::string YearsOpen() {
  const int first = MemorySaveLoad::GetFirstVisit().Year();
  const int now = Clock::Now().Year();
  return first == now ? std::to_string(now) : std::to_string(first) + " - " + std::to_string(now);
}

}  // namespace

void ArtGallery::Awake() {
  Room::Awake();
  SaveLoad::SetArtGalleryUnlocked(true);
  // Without a name the signs are left alone here, and Introduce fills them after its talk.
  if (!Named()) return;
  FillSigns();
  _settings.gallerySign->SetActive(_birdIsDead);
}

bool ArtGallery::Named() const {
  return MemorySaveLoad::GetSeenArtGallery() && SaveLoad::HasKey(NAME_KEY);
}

// A missing gallery name leaves that label as it is, while a missing artist's name leaves the
// years to stand alone.
void ArtGallery::FillSigns() {
  if (const auto name = TypedName::Load(NAME_KEY)) {
    _settings.galleryName->SetFont(name->Fonts().BoldFont);
    _settings.galleryName->SetText(name->Text);
  }
  const auto artist = TypedName::Load("name");
  if (!artist) {
    _settings.artistName->SetText(YearsOpen());
    return;
  }
  // Set between the name and the years as the language of the name would set them.
  const std::string separator =
      LocalisationManager::GetLocalisedText(NAME_YEARS_KEY, ", ", artist->Language);
  _settings.artistName->SetFont(artist->Fonts().BoldFont);
  _settings.artistName->SetText(artist->Text + separator + YearsOpen());
}

// The pictures are hung and given a frame to settle before the wipe uncovers them. Only the
// memorial pan is waited for, so the controls stay locked until it ends; the pan of a first visit
// runs alongside the introduction.
Routine ArtGallery::Open() {
  BirdCore& core = BirdCore::Get();
  co_await PrepareSpeech(ScreenPosition::ArtGallery);
  core.EnsureMemory();
  HangPictures();
  co_await EndOfFrame();
  _room.screenWipe->WipeOut(false);
  core.GetAudioCore().ScreenChanged(ScreenPosition::ArtGallery);
  co_await Seconds(1);

  if (_memorialPan.Active()) co_await _memorialPan;
  if (_birdIsDead || Named()) {
    UnlockInterface();
  } else {
    Introduce();
  }
}

void ArtGallery::HangPictures() {
  _artworks =
      _settings.layout->LayoutGallery(SaveLoad::GetArtworks().value_or(std::vector<ArtworkData>()));
  // A drawing whose file is lost counts too, or the badge on the button would never clear.
  MemorySaveLoad::SetNumArtSeen(SaveLoad::GetNumDrawings());
  // With no pictures _current stays -1, for which CanCycle refuses both directions.
  if (_artworks.empty()) return;
  for (const auto& artwork : _artworks) {
    artwork->EventArtworkSelected.Subscribe(*this, &ArtGallery::HandleArtworkSelected);
  }

  if (_birdIsDead) {
    // The memorial pan plays once. Later visits after the bird's death neither move the camera nor
    // choose a picture here.
    if (MemorySaveLoad::GetSeenGalleryName()) return;
    MemorySaveLoad::SetSeenGalleryName(true);
    _current = 0;
    _memorialPan = PanCameraOverArtworks(true);
  } else if (MemorySaveLoad::GetSeenArtGallery()) {
    // On a return visit the bird and the camera start at the last picture.
    SeatBird(static_cast<int>(_artworks.size()) - 1);
    _settings.cameraPivot->SetLocalPosition({PictureX(_current), 0, 0});
  } else {
    // Seating the bird sets _current, which the pan reads as its goal, so the order matters.
    SeatBird(0);
    PanCameraOverArtworks(false);
  }
}

// Places the bird at once, without a flight. The index must be that of a hung picture, and the
// perch is recomputed before the movement and the branch walk receive it.
void ArtGallery::SeatBird(int index) {
  _current = index;
  WalkableBranch& perch = *_artworks[index]->Perch;
  perch.Recompute();
  _room.birdMovement->SetCurrentBranch(perch);
  _settings.branchWalk->UpdateBranch(perch);
  _room.birdBehaviour->SnapToNewPosition(0.5f);
  _room.birdBehaviour->ToggleBranchStickingPaused(false);
}

// Jumps the camera to the last picture, then glides to the current one after the delay. Both
// indices are used unchecked, so there must be pictures and _current must be set. Choosing a
// picture kills the pivot's tweens, and this pan with them.
Tween ArtGallery::PanCameraOverArtworks(bool slow) {
  SceneObject& pivot = *_settings.cameraPivot;
  pivot.SetLocalPosition({PictureX(static_cast<int>(_artworks.size()) - 1), 0, 0});
  return tween::LocalMoveX(*this, pivot, PictureX(_current), slow ? 15 : 8)
      .SetDelay(slow ? 0.2f : 2)
      .SetEase(Ease::InOutQuad);
}

Routine ArtGallery::Introduce() {
  BirdCore& core = BirdCore::Get();
  _settings.convo->Initialise(*_dialogueRunner, core.Memory, _speech.Get());
  co_await Seconds(4);
  co_await _settings.convo->IntroDialogue();
  // The visit counts as seen only after the talk, so one that is cut short before this leaves the
  // flag unset. The loaded memory gets the flag as well as the save, to keep the two in agreement.
  MemorySaveLoad::SetSeenArtGallery(true);
  core.Memory->SeenArtGallery = true;
  FillSigns();
  UnlockInterface();

  // The saved flag keeps the review from being requested again on another visit.
  if (SaveLoad::GetRequestedReview()) co_return;
  // The request may outlast the scene.
  World::Current().Persistent().AddChild("Reviewer").Add<GooglePlayReviewer>().RequestReview();
  SaveLoad::SetRequestedReview();
}

// Until this runs HandleArtworkSelected ignores every choice, whether it comes from a picture or
// an arrow. The arrows depend on _current, so the pictures must have been hung by now.
void ArtGallery::UnlockInterface() {
  _picturesUnlocked = true;
  _room.backButton->FadeIn();
  ShowArrows(CanCycle(false), CanCycle(true));
}

void ArtGallery::LoadMainScene() {
  // A second press while the scene is already changing does nothing.
  if (_loadingScene) return;
  _settings.audio->BackButton();
  // A bird that landed behind the wipe would start a talk that follows the player home.
  _picturesUnlocked = false;
  // The visit stops before the dialogue is reset, or FlyAndTalk could still resume and start a new
  // one.
  _visit.Stop();
  _dialogueRunner->OnRestart();
  Leave(&DemoManager::LoadMainSceneFromGallery);
}

}  // namespace perch
