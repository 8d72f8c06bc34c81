// The finger's part in planting: picking the shrub up, carrying it over the hills and dropping it.

#include "activities/garden/gardener.h"
#include "activities/garden/plant_placer.h"
#include "activities/garden/seed.h"
#include "audio/garden_ui_audio.h"
#include "core/bird_core.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace perch {
namespace {

// A plant faces the camera, and stands along the normal of the ground.
Quat StandingOn(const PlantPlacer& hill, Vec3 position) {
  const Vec2 normal = hill.GetRotationAtPoint(position);
  return Euler({0, 180, std::atan2(normal.x, normal.y) * RAD_TO_DEG});
}

}  // namespace

void Gardener::OrientPlant(SceneObject& plant, const SeedHole& hole) const {
  plant.SetRotation(StandingOn(*_parts.Hills[hole.Hill], plant.Position()));
}

void Gardener::Update() {
  if (!ShrubOnOffer()) return;
  for (const Touch& touch : Input::Touches()) {
    const bool began = touch.Phase == TouchPhase::Began;
    if (_shrubState == ShrubState::InTheGround) {
      const Ray ray = _camera->ScreenPointToRay(touch.Position);
      if (!began || !_activeShrub->Get<Collider>()->Raycast(ray)) continue;
      _trowelFinger = touch.FingerId;
      PickUp();
    } else if (_shrubState == ShrubState::InTheHand) {
      // A shrub that was left hanging goes to whichever finger comes next.
      if (began && !Input::FindTouch(_trowelFinger)) _trowelFinger = touch.FingerId;
      if (touch.FingerId != _trowelFinger) continue;
      touch.Phase == TouchPhase::Ended ? ShrubReleased() : Follow(touch);
    }
  }
}

Routine Gardener::PickUp() {
  StopBeckoning();
  TogglePlantingButton(false);
  if (_activeSeedHole) _activeSeedHole->FadeIn();
  _activeSeedHole = nullptr;
  BirdCore::Haptics().Trigger(HapticKind::SelectionChange);
  _parts.Audio.PlantClick();

  _shrubState = ShrubState::Moving;
  const Vec3 lifted = _targetShrubPosition + Vec3(0, _settings.trowelUpHeight, 0);
  co_await tween::Move(*this, *_activeShrub, lifted, _settings.trowelUpSpeed)
      .SetEase(_settings.trowelUpEase);
  _shrubState = ShrubState::InTheHand;
}

void Gardener::Follow(const Touch& touch) {
  ChooseHill(touch.Position);
  const PlantPlacer& hill = *_parts.Hills[_lastAttachedHill];
  const Vec3 ground = hill.GetClosestPoint(FingerAtHill(touch.Position, _lastAttachedHill));
  _targetShrubPosition = ground + _activeSeed->ShrubBabyOffset;

  SceneObject& shrub = *_activeShrub;
  const float share = _settings.lerpSpeed * Time::Delta();
  const Vec3 carried = _targetShrubPosition + Vec3(0, _settings.trowelUpHeight, 0);
  shrub.SetPosition(Lerp(shrub.Position(), carried, share));
  shrub.SetRotation(Slerp(shrub.Rotation(), StandingOn(hill, ground), share));
}

// The hills lie at different depths, so their nearness to the finger is compared on the screen.
void Gardener::ChooseHill(Vec2 finger) {
  const float unitsPerPixel = Canvas::SizeFor(Screen::Size()).x / Screen::Size().x;
  std::vector<float> distances;
  for (int hill = 0; hill < std::ssize(_parts.Hills); ++hill) {
    const Vec3 nearest = _parts.Hills[hill]->GetClosestPoint(FingerAtHill(finger, hill));
    const Vec2 onScreen = _camera->WorldToScreenPoint(nearest);
    distances.push_back(glm::distance(onScreen, finger) * unitsPerPixel);
  }
  if (_lastAttachedHill >= 0 && distances[_lastAttachedHill] < MIN_DETACH_DISTANCE) return;
  _lastAttachedHill = static_cast<int>(std::ranges::min_element(distances) - distances.begin());
}

Vec3 Gardener::FingerAtHill(Vec2 finger, int hill) const {
  return _camera->ScreenToWorldPoint({finger, _hillZDepths.at(hill)});
}

void Gardener::ShrubReleased() {
  const auto distance = [x = _activeShrub->Position().x](const SeedHole& hole) {
    return std::abs(hole.GetPlantedPos().x - x);
  };
  SeedHole* nearest = nullptr;
  for (SeedHole& hole : _parts.Holes) {
    if (hole.Occupied || hole.Hill != _lastAttachedHill) continue;
    if (!nearest || distance(hole) < distance(*nearest)) nearest = &hole;
  }
  if (!nearest) return Log::Info("No Seed Holes in the area");
  BirdCore::Haptics().Trigger(HapticKind::SelectionChange);
  _parts.Audio.PlantPlant();
  Drop(nearest);
}

Routine Gardener::Drop(SeedHole* hole) {
  _targetShrubPosition = hole->GetPlantedPos() + _activeSeed->ShrubBabyOffset;
  tween::Delay(*this, _settings.trowelUpSpeed * 0.6f, [this, hole, at = _targetShrubPosition] {
    Spawn("Puff", _settings.plantEffect, at + Vec3(0, 0, -1));
    Spawn("Burst", _settings.lineBurst, at + Vec3(0, 1.2f, -1)).Destroy(2);
    hole->PlantedFlash();
  });

  _shrubState = ShrubState::Moving;
  co_await tween::Move(*this, *_activeShrub, _targetShrubPosition, _settings.trowelDownSpeed)
      .SetEase(_settings.trowelDownEase);
  TogglePlantingButton(true);
  _shrubState = ShrubState::InTheGround;
  _activeSeedHole = hole;
}

}  // namespace perch
