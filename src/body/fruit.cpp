/*
 * Moves a fruit through its states by touch: Update picks the step for the current state, and the
 * steps raise events for others to act on. CheckTouch records the finger and the start point that
 * pulling measures from, and the later steps follow that finger alone. Finger positions are
 * projected on a plane set by UpdateBirdPlane. Init must run first; until then the state is None
 * and Update does nothing.
 */
#include "body/fruit.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_image.h"

namespace perch {
namespace {

// How far the finger must pull before the stalk gives way.
constexpr float PULL_DISTANCE = 0.3f;
// How far in front of the bird's head a fruit is carried.
constexpr float CARRY_DISTANCE = 1.2f;

// Elements without an image do not block the touch.
bool TouchOverUi(Vec2 screenPoint) {
  return std::ranges::any_of(Pointer::ElementsAt(screenPoint),
                             [](const SceneObject* element) { return element->Get<UiImage>(); });
}

}  // namespace

void Fruit::Init(Camera& camera, Ref<Camera> drawingCamera, SceneObject& birdHead, FruitInfo info,
                 float heldScale, float biteOffset, float delay) {
  _camera = camera;
  _drawingCamera = std::move(drawingCamera);
  _birdHead = birdHead;
  _collider = Object().Get<Collider>();
  _info = info;
  _heldScale = heldScale;
  _biteOffset = biteOffset;
  _soundsFrom = Time::Precise() + delay;
  _state = FruitState::OnTree;
  // Comes last because it reads the camera and the head stored above.
  UpdateBirdPlane();
}

void Fruit::FruitCanBePicked(bool setInHand) {
  if (setInHand) _state = FruitState::InHand;
  // The plane is worked out afresh, since the head or the camera may have moved since Init.
  UpdateBirdPlane();
  Object().SetLocalScale(_heldScale);
}

bool Fruit::Bite() {
  if (_settings.crumbs) {
    Object().Root().Instantiate("Crumbs", _settings.crumbs).SetPosition(Object().Position());
  }
  ++_bites;
  for (size_t i = 0; i < _settings.bittenStates.size(); ++i) {
    _settings.bittenStates[i]->SetActive(i == _bites);
  }
  // With four looks, bites one to three show looks 1 to 3; the fourth hides them all and returns
  // true. With no looks the first bite is the last.
  return _bites >= _settings.bittenStates.size();
}

Vec3 Fruit::PositionAtDepth(float z) const {
  const Vec3 position = Object().Position();
  if (!_camera) return {position.x, position.y, z};
  const Vec3 eye = _camera->Object().Position();
  // Follows the line from the eye through the fruit, also beyond it. With the eye at x 0, z 10 and
  // the fruit at x 0.8, z 2, depth 0 gives a factor of 1.25 and x 1. The fruit must not be at the
  // eye's own depth.
  return glm::mix(eye, position, (z - eye.z) / (position.z - eye.z));
}

void Fruit::Update() {
  switch (_state) {
    // A touch that begins on the fruit starts a pull; one that slides onto it drops it at once.
    case FruitState::OnTree: CheckTouchStart(false, FruitState::Pulling); return HandleSounds();
    case FruitState::Pulling: return Pull();
    case FruitState::InHand: return Carry();
    case FruitState::Dropped:
    case FruitState::Cancelled: return Fall();
    case FruitState::None:
    case FruitState::Eaten: return;
  }
}

void Fruit::Pull() {
  if (TouchReleased()) {
    _state = FruitState::OnTree;
  } else if (const auto finger = FingerOnPlane();
             finger && glm::distance(*finger, _startPos) > PULL_DISTANCE) {
    // The state stays Pulling here, so the event is raised again each frame until FruitCanBePicked
    // or SetState changes it.
    EventFruitFirstPicked.Raise(*this, true);
  }
}

void Fruit::Carry() {
  if (TouchReleased()) {
    _state = FruitState::Dropped;
    EventFruitDropped.Raise(*this);
  } else if (const auto finger = FingerOnPlane()) {
    Object().SetPosition(*finger + _settings.touchOffset * _biteOffset);
  }
}

void Fruit::Fall() {
  const float drop = (_heavy ? WEIGHT_FAST : WEIGHT) * Time::Delta();
  Object().SetPosition(Object().Position() - Vec3(0, drop, 0));
  // Only the child spins; the fruit's own rotation stays untouched.
  SceneObject& look = Object().Child(0);
  look.SetLocalEuler(look.LocalEuler() + Vec3(0, 0, _settings.rotationSpeed * Time::Delta()));

  if (Object().Position().y < OFFSCREEN_HEIGHT) {
    // Sets no state, so the event repeats each frame until a listener changes the state or removes
    // the fruit.
    EventFruitEaten.Raise(*this);
  } else if (_state == FruitState::Dropped && CheckTouchStart(true, FruitState::None)) {
    EventFruitSelected.Raise(*this);
  }
}

void Fruit::HandleSounds() {
  if (Time::Precise() < _soundsFrom) return;
  // Both timers start at zero, so the first swing, flagged as left, and the first sparkle come
  // together once the delay is over.
  if ((_moveTimer -= Time::Delta()) <= 0) {
    _moveTimer = _settings.moveFrequency;
    _lastMoveLeft = !_lastMoveLeft;
    EventFruitMoved.Raise(*this, _lastMoveLeft);
  }
  if ((_sparkleTimer -= Time::Delta()) <= 0) {
    _sparkleTimer = _settings.sparkleFrequency;
    EventFruitSparkle.Raise(*this);
  }
}

bool Fruit::CheckTouchStart(bool justOnTouch, FruitState stateToTake) {
  for (const Touch& touch : Input::Touches()) {
    if (touch.Phase == TouchPhase::Began && CheckTouch(touch, stateToTake)) return true;
    if (touch.Phase == TouchPhase::Moved && !justOnTouch &&
        CheckTouch(touch, FruitState::Dropped)) {
      EventFruitFirstPicked.Raise(*this, false);
      return true;
    }
  }
  return false;
}

bool Fruit::CheckTouch(const Touch& touch, FruitState stateToTake) {
  if (!_collider->Raycast(_camera->ScreenPointToRay(touch.Position))) return false;
  if (TouchOverUi(touch.Position) || OnDrawingCanvas(touch.Position)) return false;

  // Nothing is stored until the touch has passed all the tests above, so a rejected one leaves the
  // fruit unchanged.
  _activeFinger = touch.FingerId;
  if (stateToTake != FruitState::None) _state = stateToTake;
  _startPos = GetWorldPos(touch.Position).value_or(_startPos);
  return true;
}

bool Fruit::OnDrawingCanvas(Vec2 screenPoint) const {
  return _drawingCamera &&
         std::ranges::any_of(
             Physics::RaycastAll(_drawingCamera->ScreenPointToRay(screenPoint)),
             [](const RaycastHit& hit) { return hit.Object->Tag == "DrawingCanvas"; });
}

bool Fruit::TouchReleased() const {
  const Touch* touch = Input::FindTouch(_activeFinger);
  // An empty list also counts as a release, in case the finger is gone without its lift being
  // seen.
  return Input::Touches().empty() || (touch && touch->Lifted());
}

std::optional<Vec3> Fruit::FingerOnPlane() const {
  const Touch* touch = Input::FindTouch(_activeFinger);
  return touch ? GetWorldPos(touch->Position) : std::nullopt;
}

std::optional<Vec3> Fruit::GetWorldPos(Vec2 screenPoint) const {
  return Physics::RaycastPlane(_camera->ScreenPointToRay(screenPoint), _planePoint, _planeNormal);
}

void Fruit::UpdateBirdPlane() {
  _planeNormal = _camera->Object().Forward();
  // With the camera looking along (0, 0, -1) and the head at z 0.5, the point is (0, 0, 1.7),
  // which is 1.2 nearer to the camera than the head.
  _planePoint = -_planeNormal * (_birdHead->Position().z + CARRY_DISTANCE);
}

}  // namespace perch
