#pragma once

#include <map>
#include <vector>

#include "body/fruit_info.h"
#include "engine/scene/component.h"
#include "screens/screen_position.h"

namespace perch {

class BirdBehaviour;
class BirdBrain;
class BirdMemory;
class Camera;
class Fruit;
class GameViewManager;
class MainUIAudio;
enum class Platform;

// The fruit tree. Each spot bears a fruit a day after it was last picked, and keeps it from visit
// to visit. While the player holds one, the feeder keeps the brain from starting anything else, and
// calls the bird to it as soon as the bird is free.
class BirdFeeder : public Component {
public:
  // In hours.
  static constexpr int MIN_GROWTH_TIME = 24;
  // The spots after these are on the weather screen.
  static constexpr int MAIN_SCREEN_SPOTS = 4;

  struct PlatformFruitPositions {
    Platform platform;
    std::vector<Ref<SceneObject>> positions;
  };

  struct Settings {
    // One for each type of fruit; each adds a Fruit.
    std::vector<Template> fruits;
    Template sparkles;
    Vec3 sparkleOffset{0};
    Vec3 sparkleOffsetRight{0};
    // A spot's local scale tunes its fruit: x is its size, y its growth when held on the weather
    // screen, and z its bite offset.
    std::vector<Ref<SceneObject>> fruitPositions;
    std::vector<PlatformFruitPositions> platformPositions;
    // Extra hours for each spot. The last serves the spots beyond it.
    std::vector<int> growthOffsets{0};
  };

  // Only the head is needed; the feeder does without any of the others that is empty.
  struct Partners {
    Ref<SceneObject> birdHead;
    Ref<BirdBehaviour> behaviour;
    Ref<BirdBrain> brain;
    Ref<GameViewManager> view;
    Ref<MainUIAudio> audio;
    Ref<Camera> drawingCamera;
  };

  BirdFeeder(Settings settings, Partners partners)
      : _settings(std::move(settings)), _partners(std::move(partners)) {}

  void Init(const BirdMemory& memory);
  // A fruit on every spot, none of them stored: for the trailer.
  void GrowAllFruits();
  // Lets the held fruit fall for good.
  void CancelFruit();

private:
  // The fruit of one screen. Only one of them is heard, so that they do not chime over each other.
  struct Crop {
    std::vector<int> spots;
    int soundSpot = -1;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Growing, in bird_feeder_growth.cpp.
  void GrowFruits(const BirdMemory& memory);
  void StaggerSpots() const;
  void SetupFruitSpots();
  bool IsDue(int spot) const;
  void GrowFruit(FruitInfo info);
  Routine AddGlitter(Ref<Fruit> fruit, float delay);
  Crop& CropOf(int spot) { return spot < MAIN_SCREEN_SPOTS ? _centre : _right; }
  int RandomType() const;

  // Feeding, in bird_feeder.cpp.
  void Listen(Fruit& fruit);
  void FruitPicked(Fruit& fruit, bool isSelected);
  void FruitSelected(Fruit& fruit);
  void FruitDropped(Fruit& fruit);
  void FruitEaten(Fruit& fruit);
  void SendNotification();
  void EmptyHand();
  bool HoldsAnother(const Fruit& fruit) const;
  void ResumeSoon();
  bool IsHeard(const Fruit& fruit) const;
  bool BirdIsFree() const;
  void SetActionPaused(bool paused);
  void SetFeedingTime(bool feeding, Fruit* fruit);

  Settings _settings;
  Partners _partners;
  std::vector<Ref<SceneObject>> _positions;
  std::map<int, Ref<SceneObject>> _sparkleLookup;
  Crop _centre;
  Crop _right;
  Ref<Fruit> _fruit;
  Routine _resume;
  bool _fruitInHand = false;
  bool _notified = false;
  float _freeTimer = 0;
};

}  // namespace perch
