#pragma once

#include <optional>
#include <vector>

#include "body/fruit_info.h"
#include "engine/scene/component.h"

namespace perch {

class Camera;
class Collider;
struct Touch;

// One fruit of the tree. The player pulls it off, carries it on a plane in front of the bird, and
// hands it over or lets it fall; a finger that slides across it knocks it down. It only reports
// what happens to it: BirdFeeder decides what follows. Its first child is the part that shows.
class Fruit : public Component {
public:
  enum class FruitState { None, OnTree, Pulling, InHand, Dropped, Eaten, Cancelled };

  // Falling speeds, in units a second.
  static constexpr float WEIGHT = 1;
  static constexpr float WEIGHT_FAST = 1.5f;
  static constexpr float OFFSCREEN_HEIGHT = -10;

  struct Settings {
    // Its look after each bite, the whole fruit first.
    std::vector<Ref<SceneObject>> bittenStates;
    Template crumbs;
    float maximiseSize = 1;
    // From the finger to a held fruit, so that the finger does not hide it.
    Vec3 touchOffset{0, 0.06f, 0};
    float moveFrequency = 3;
    float sparkleFrequency = 7;
    float rotationSpeed = 10;
  };

  explicit Fruit(Settings settings) : _settings(std::move(settings)) {}

  // The drawing camera may be empty.
  void Init(Camera& camera, Ref<Camera> drawingCamera, SceneObject& birdHead, FruitInfo info,
            float heldScale, float biteOffset, float delay);
  // It has left its branch.
  void FruitCanBePicked(bool setInHand);
  // True when that was the last bite.
  bool Bite();
  void Eat() { EventFruitEaten.Raise(*this); }

  FruitInfo Info() const { return _info; }
  FruitState State() const { return _state; }
  void SetState(FruitState state) { _state = state; }
  void SetHeavy(bool heavy) { _heavy = heavy; }
  // Scales the distances at which the bird reaches for it.
  float BiteOffset() const { return _biteOffset; }
  float MaximisedSize() const { return _settings.maximiseSize; }
  // The point at that depth which the fruit covers on the screen.
  Vec3 PositionAtDepth(float z) const;

  // The flag is set when it was pulled off, and clear when it was knocked down.
  Event<Fruit&, bool> EventFruitFirstPicked;
  Event<Fruit&> EventFruitSelected;
  Event<Fruit&> EventFruitDropped;
  // Also raised when it has fallen out of sight.
  Event<Fruit&> EventFruitEaten;
  Event<Fruit&> EventFruitSparkle;
  // The flag is set for a swing to the left.
  Event<Fruit&, bool> EventFruitMoved;

private:
  void Update() override;
  void Pull();
  void Carry();
  void Fall();
  void HandleSounds();

  bool CheckTouchStart(bool justOnTouch, FruitState stateToTake);
  bool CheckTouch(const Touch& touch, FruitState stateToTake);
  bool OnDrawingCanvas(Vec2 screenPoint) const;
  bool TouchReleased() const;
  std::optional<Vec3> FingerOnPlane() const;
  std::optional<Vec3> GetWorldPos(Vec2 screenPoint) const;
  void UpdateBirdPlane();

  Settings _settings;
  FruitInfo _info;
  FruitState _state = FruitState::None;
  Ref<Camera> _camera;
  Ref<Camera> _drawingCamera;
  Ref<SceneObject> _birdHead;
  Ref<Collider> _collider;
  Vec3 _planePoint{0};
  Vec3 _planeNormal{0, 0, -1};
  Vec3 _startPos{0};
  size_t _bites = 0;
  int _activeFinger = 0;
  bool _lastMoveLeft = false;
  bool _heavy = false;
  float _moveTimer = 0;
  float _sparkleTimer = 0;
  float _heldScale = 1;
  float _biteOffset = 1;
  double _soundsFrom = 0;
};

}  // namespace perch
