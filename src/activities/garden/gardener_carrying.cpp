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

void Gardener::OrientPlant(SceneObject& plant, bool flip) {
  Vec2 normal;
  GetClosestPointOnHill(plant.Position(), true, normal);
  const float angle = GetRotation(normal, plant);
  plant.SetEulerAngles({0, 180, flip ? -angle : angle});
}

// A plant faces the camera. Its up is the normal, and the angle is measured about its forward,
// which depends on which way it faces now.
float Gardener::GetRotation(Vec2 normal, const SceneObject& plant) {
  const Vec3 up(normal, 0);
  const Vec3 forward = glm::cross(up, plant.Right());
  if (glm::length(forward) < 1e-6f) return 0;
  return -ToEuler(LookRotation(forward, up)).z;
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
      // A shrub that was left hanging is carried on by the next touch of its own finger.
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
  Vec2 normal;
  const Vec3 ground = GetClosestPointOnHill(Vec3(touch.Position, 0), false, normal);
  _targetShrubPosition = ground + _activeSeed->ShrubBabyOffset;

  SceneObject& shrub = *_activeShrub;
  const float share = _settings.lerpSpeed * Time::Delta();
  const Vec3 carried = _targetShrubPosition + Vec3(0, _settings.trowelUpHeight, 0);
  shrub.SetPosition(Lerp(shrub.Position(), carried, share));
  const Quat standing = Euler({0, 180, GetRotation(normal, shrub)});
  shrub.SetRotation(Slerp(shrub.Rotation(), standing, share));
}

// The hills lie at different depths, so their nearness is compared on the screen, in interface
// units, where the player sees it. Measured in each hill's own plane, a far hill would look nearer
// than it is, and would take the shrub from holes of the near one.
Vec3 Gardener::GetClosestPointOnHill(Vec3 position, bool inWorld, Vec2& normal) {
  if (!_camera) TakeCamera();
  const Vec2 onScreen = inWorld ? _camera->WorldToScreenPoint(position) : Vec2(position);
  const float unitsPerPixel = Canvas::SizeFor(Screen::Size()).x / Screen::Size().x;
  const int hills = static_cast<int>(std::min(_hillZDepths.size(), _parts.Hills.size()));
  std::vector<Vec3> nearest;
  std::vector<float> distances;
  for (int hill = 0; hill < hills; ++hill) {
    nearest.push_back(_parts.Hills[hill]->GetClosestPoint(FingerAtHill(onScreen, hill)));
    const Vec2 seen = _camera->WorldToScreenPoint(nearest.back());
    distances.push_back(glm::distance(seen, onScreen) * unitsPerPixel);
  }
  if (_lastAttachedHill < 0 || distances[_lastAttachedHill] >= MIN_DETACH_DISTANCE) {
    _lastAttachedHill = static_cast<int>(std::ranges::min_element(distances) - distances.begin());
  }
  normal = _parts.Hills[_lastAttachedHill]->GetRotationAtPoint(nearest[_lastAttachedHill]);
  return nearest[_lastAttachedHill];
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
