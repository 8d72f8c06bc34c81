/*
 * Carries one shrub at a time from offer to planting, and tells the waiting scene through a
 * promise. NextSeedSequence spawns the shrub and returns the promise, SetPlanting lights the disc
 * and starts the rocking, StopBeckoning ends the show, and PlantingComplete resolves the promise
 * with the finished record. These steps share the active shrub, seed and disc, so one offer has to
 * end before the next begins. The seed holes are kept here too, and are found by id.
 */
#include "activities/garden/gardener.h"

#include <utility>

#include "activities/garden/plant_builder.h"
#include "activities/garden/plant_placer.h"
#include "activities/garden/seed_manager.h"
#include "audio/garden_ui_audio.h"
#include "audio/plant_music.h"
#include "body/leaves_tapper.h"
#include "body/tap_sway.h"
#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "core/util/list_extentions.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui.h"
#include "mind/memory_save_load.h"
#include "mind/scene_convos.h"
#include "pond/slow_sine_rotate.h"
#include "screens/custom_layout_config.h"
#include "speech/text_effects_player.h"

namespace perch {
namespace {

// An offered shrub hovers close to the camera.
constexpr Vec3 OFFER_POSITION{0, 0.34f, -14.32f};
constexpr Vec3 SPARKLES_POSITION{0, 0.66f, -14.657f};
constexpr float DIM_DISC = 0.3f;

}  // namespace

void Gardener::Init() {
  TakeCamera();
  _parts.DoneLabel.Init(false, false);
  _parts.DoneLabel.SetFont(LocalisationManager::GetFonts(BirdCore::Language()).RegularFont);
}

// Plants that are grown before the visit begins are stood on their hills with these too.
void Gardener::TakeCamera() {
  _camera = BirdCore::Get().GetCameraCore().GetCamera();
  const CustomLayoutConfig& layout = CustomLayoutConfig::Get();
  _hillZDepths = layout.ForCurrentPlatform(layout.GardenLayouts)->zDepths;
}

Promise<PlantedShrub> Gardener::NextSeedSequence() {
  // Here at(0) throws when no shrub waits, so callers check the list or unlock a seed first.
  _activeSeed = SeedManager::GetUnplantedShrubs().at(0);
  _targetShrubPosition = _parts.Hills[1]->GetPointAtPosition(0.5f);

  SceneObject& shrub = Spawn("Shrub", _activeSeed->ShrubyBabyTemplate, OFFER_POSITION);
  _activeShrub = shrub.SetEulerAngles({0, 180, 0});
  DressPlant(shrub, _settings.material, _settings.sortingOrder);
  for (TapSway* leaf : shrub.GetAllInChildren<TapSway>()) _parts.Tapper.AddLeaf(*leaf);
  SetLeavesPaused(true);

  _activeDisc = shrub.FindChild("Disc")->SetActive(true);
  _activeDiscMat = _activeDisc->Get<MeshRenderer>()->SharedMaterial();
  // The material is shared, so it may still hold the 0 that StopBeckoning left for the last shrub.
  _activeDiscMat->SetFloat("_Fade", DIM_DISC);
  _sparkles = Spawn("Sparkles", _settings.sparklesEffect, SPARKLES_POSITION)
                  .SetParent(shrub)
                  .SetLocalScale(0.54f);
  _parts.Audio.SetSparkly(true);

  // The sparkles were placed for the shrub at its hovering height; now that they hang on it, they
  // move to startHeight with it.
  shrub.SetPosition({OFFER_POSITION.x, _settings.startHeight, OFFER_POSITION.z});
  // Once it has risen, the disc keeps still while the shrub rocks.
  tween::MoveY(*this, shrub, OFFER_POSITION.y, 4).SetEase(Ease::OutQuint).OnComplete([this] {
    _activeDisc->SetParent(Object());
  });
  // Each offer needs a new promise, as the last one is already resolved and would end the next
  // wait at once.
  return _plantingPromise = {};
}

void Gardener::SetPlanting(bool planting) {
  _planting = planting;
  if (_activeDiscMat) _activeDiscMat->SetFloat("_Fade", planting ? 1 : DIM_DISC);
  if (planting && _activeShrub && !_activeShrub->Get<SlowSineRotate>()) {
    _activeShrub->Add<SlowSineRotate>({.ease = Ease::InOutQuart,
                                       .moveSpeed = 0.5f,
                                       .offset1 = {0, 0, 5},
                                       .offset2 = {0, 0, -0.5f}});
  }
}

// The first touch ends all that drew the eye to the shrub.
void Gardener::StopBeckoning() {
  // The sparkles double as the flag: the exchange below empties them, so later touches return
  // here.
  if (!_sparkles) return;
  tween::Kill(*_activeShrub);
  std::exchange(_sparkles, {})->Get<ParticleSystem>()->SetLoop(false);
  _parts.Audio.SetSparkly(false);

  // Back under the shrub, the disc follows it while it fades. The callback holds its own disc, as
  // _activeDisc may belong to the next shrub by then.
  _activeDisc->SetParent(*_activeShrub);
  _activeDiscMat->TweenFloat(*_activeDisc, "_Fade", 0, 0.3f)
      .SetEase(Ease::InOutQuad)
      .OnComplete([disc = _activeDisc] { disc->SetActive(false); });

  if (auto* rocking = _activeShrub->Get<SlowSineRotate>()) {
    rocking->Kill();
    rocking->Reset();
    rocking->SetEnabled(false);
  }
}

// Until it is planted the shrub is one thing to the finger, and afterwards each leaf is its own.
void Gardener::SetLeavesPaused(bool paused) {
  // PlantingComplete has to call this before it gives _activeShrub away.
  SceneObject& shrub = *_activeShrub;
  for (TapSway* leaf : shrub.GetAllInChildren<TapSway>()) {
    leaf->Paused = paused;
    if (&leaf->Object() != &shrub) leaf->GetCollider()->SetEnabled(!paused);
  }
  // The shrub's own collider is what the finger picks it up by; later it serves only a leaf there.
  if (paused || !shrub.Get<TapSway>()) shrub.Get<Collider>()->SetEnabled(paused);
  shrub.Get<PlantMusic>()->Paused = paused;
}

void Gardener::FadeAllSeedHoles(bool fadeIn) {
  for (const SeedHole& hole : _parts.Holes) {
    if (!hole.Occupied) hole.FadeTo(fadeIn ? 0.8f : 0, 0.25f);
  }
}

void Gardener::TogglePlantingButton(bool shown) {
  TextEffectsPlayer& label = _parts.DoneLabel;
  if (shown) {
    const auto [lines, key] = _parts.Convo.GetPlantingString();
    const std::string text = LocalisationManager::GetLocalisedText(key + "_0", lines.at(0));
    label.SetText("{" + text + "/w}");
    label.FadeIn(TextSpeed::Fast);
  } else {
    label.FadeOut();
  }
  auto& group = *_parts.DoneButton.Object().Get<CanvasGroup>();
  tween::Kill(group);
  tween::Fade(*this, group, shown ? 1 : 0, 0.2f).SetEase(Ease::InOutQuad);
  // Takes effect at once, so a button that is still fading out cannot be pressed.
  group.SetTouchable(shown);
}

void Gardener::PlantingOptionHover() {
  if (_activeSeedHole && !Input::Touches().empty()) _parts.Audio.OptionHover();
}

void Gardener::PlantingComplete() {
  // Without a chosen hole nothing happens, and as the exchange below clears it, a second press
  // does nothing either.
  if (!_activeSeedHole) return;
  // This comes before the hole is marked as occupied, since FadeAllSeedHoles passes over such
  // holes and the chosen one would stay visible.
  FadeAllSeedHoles(false);
  SetPlanting(false);
  TogglePlantingButton(false);
  SetLeavesPaused(false);

  SeedHole& hole = *std::exchange(_activeSeedHole, nullptr);
  hole.Occupied = true;
  _parts.Audio.PlantConfirm();
  BirdCore::Haptics().Trigger(HapticKind::SelectionChange);

  // Whoever waits may ask for the next shrub at once.
  const Promise<PlantedShrub> planted = _plantingPromise;
  // The record is complete and _activeShrub is empty before Resolve runs, so an offer made from
  // inside it keeps its new shrub.
  planted.Resolve(PlantedShrub{.SeedId = _activeSeed->Id,
                               .Shrub = std::exchange(_activeShrub, {}),
                               .Hole = hole.HoleId,
                               .Birthday = MemorySaveLoad::GetAge(),
                               .Seed = _activeSeed});
}

void Gardener::RandomlyPlant(const Seeds& seeds) {
  std::vector<SeedHole*> holes;
  for (SeedHole& hole : _parts.Holes) holes.push_back(&hole);
  ListExtentions::Shuffle(holes);
  for (size_t i = 0; i < seeds.size(); ++i) {
    // With five seeds and three holes, the fourth and fifth seeds go into the first two holes
    // again. There must be at least one hole, as their number is the divisor. Only the record is
    // made here, and no plant is built.
    SeedHole& hole = *holes[i % holes.size()];
    hole.Occupied = true;
    hole.FadeOut();
    SeedManager::PlantShrub({.SeedId = seeds[i]->Id, .Hole = hole.HoleId});
  }
}

// The pointer leads into the gardener's own list, so changes reach the real hole. Callers have to
// allow for null.
SeedHole* Gardener::GetSeedHole(std::string_view id) {
  const auto found = std::ranges::find(_parts.Holes, id, &SeedHole::HoleId);
  if (found != _parts.Holes.end()) return &*found;
  Log::Warning("Could not find Seed Hole with id {}. Call the cops.", id);
  return nullptr;
}

SceneObject& Gardener::Spawn(const char* name, const Template& build, Vec3 position) {
  return Object().Instantiate(name, [&](SceneObject& object) {
    // Placed before the template runs, so what it builds finds the object already in position.
    object.SetPosition(position);
    build(object);
  });
}

}  // namespace perch
