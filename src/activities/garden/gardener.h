#pragma once

#include <string_view>
#include <vector>

#include "activities/garden/planted_shrub.h"
#include "activities/garden/seed_hole.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace perch {

class Button;
class GardenSceneConvo;
class GardenUIAudio;
class LeavesTapper;
class PlantPlacer;
class TextEffectsPlayer;
struct Touch;

// Planting. It offers one shrub at a time, which a finger carries along the hills and lets fall
// into the nearest free hole. The shrub can be moved again until the done button is pressed.
class Gardener : public Component {
public:
  enum class ShrubState { InTheGround, InTheHand, Moving };

  // A carried shrub keeps to its hill while the finger is within so many interface units of it.
  static constexpr float MIN_DETACH_DISTANCE = 80;

  struct Settings {
    // How quickly the shrub follows the finger, per second.
    float lerpSpeed = 11;
    // How high above the hill it is carried.
    float trowelUpHeight = 0.75f;
    // The seconds that the lift and the drop take.
    float trowelUpSpeed = 0.3f;
    float trowelDownSpeed = 0.22f;
    Ease trowelUpEase = Ease::OutQuad;
    Ease trowelDownEase = Ease::InQuad;
    // The height from which an offered shrub rises.
    float startHeight = -3.2f;
    Template plantEffect;
    Template sparklesEffect;
    Template lineBurst;
    // How a shrub is drawn until it is planted.
    MaterialPtr material;
    int sortingOrder = 0;
  };

  struct Parts {
    // Front, middle and back.
    std::vector<PlantPlacer*> Hills;
    std::vector<SeedHole> Holes;
    // Its object has a fade group.
    Button& DoneButton;
    TextEffectsPlayer& DoneLabel;
    GardenSceneConvo& Convo;
    GardenUIAudio& Audio;
    LeavesTapper& Tapper;
  };

  Gardener(Settings settings, Parts parts)
      : _settings(std::move(settings)), _parts(std::move(parts)) {}

  void Init();
  // Offers the first of the unplanted shrubs, of which there must be one.
  Promise<PlantedShrub> NextSeedSequence();
  // Whether the offered shrub answers a finger.
  void SetPlanting(bool planting);
  void FadeAllSeedHoles(bool fadeIn);
  // The done button.
  void PlantingComplete();
  void PlantingOptionHover();
  // Saves each seed as planted on the first day, in a hole chosen by chance. It grows nothing.
  void RandomlyPlant(const std::vector<const Seed*>& seeds);

  // Null, with a warning, when there is none.
  SeedHole* GetSeedHole(std::string_view id);
  // Stands a plant on the slope of the hill under it. A plant that was just grown from its
  // template faces the other way from one that was carried there, so its angle is flipped.
  void OrientPlant(SceneObject& plant, bool flip);
  // The nearest point of the hill that a carried shrub follows, and the ground's normal there. The
  // position is on the screen, or else in the world.
  Vec3 GetClosestPointOnHill(Vec3 position, bool inWorld, Vec2& normal);
  // The turn about z, in degrees, that stands a plant along the normal, as seen from its own side.
  static float GetRotation(Vec2 normal, const SceneObject& plant);

  const std::vector<SeedHole>& Holes() const { return _parts.Holes; }
  // The shrub that a finger may pick up, or null.
  SceneObject* ShrubOnOffer() const { return _planting ? _activeShrub.Get() : nullptr; }

private:
  void Update() override;
  void SetLeavesPaused(bool paused);
  void TogglePlantingButton(bool shown);
  void StopBeckoning();
  Routine PickUp();
  void Follow(const Touch& touch);
  void TakeCamera();
  Vec3 FingerAtHill(Vec2 finger, int hill) const;
  void ShrubReleased();
  Routine Drop(SeedHole* hole);
  SceneObject& Spawn(const char* name, const Template& build, Vec3 position);

  Settings _settings;
  Parts _parts;
  Ref<Camera> _camera;
  // For each hill, its distance from the camera.
  std::vector<float> _hillZDepths;

  Promise<PlantedShrub> _plantingPromise;
  const Seed* _activeSeed = nullptr;
  Ref<SceneObject> _activeShrub;
  Ref<SceneObject> _activeDisc;
  MaterialPtr _activeDiscMat;
  Ref<SceneObject> _sparkles;
  SeedHole* _activeSeedHole = nullptr;

  bool _planting = false;
  ShrubState _shrubState = ShrubState::InTheGround;
  int _trowelFinger = 0;
  int _lastAttachedHill = -1;
  Vec3 _targetShrubPosition{0};
};

}  // namespace perch
