/*
 * Watches for a finger rubbing over the bird and answers with closed eyes, sounds, the tickling
 * state, specks and sparkles. Update keeps the latest rub found since the last poll and every
 * frameInterval frames hands it to Poll. Poll compares it with the position and direction of the
 * poll before, so these are stored only after the comparison. StepMeter then fills or drains the
 * meter and sets off the sparkles. While paused or under the menu no poll runs, so the meter and
 * the tickling state stay as they were.
 */
#include "body/bird_tickler.h"

#include <utility>

#include "body/bird_behaviour.h"
#include "body/character_blink.h"
#include "core/bird_core.h"
#include "core/haptics_manager.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "mind/memory_save_load.h"
#include "screens/menus/pause_menu.h"

namespace perch {
namespace {

constexpr float SLOW_MULTIPLIER = 1.7f;
constexpr float REACH = 100;
constexpr float SPECK_SECONDS = 2;
constexpr float SPECK_FORCE = 30;
constexpr Vec3 SPARKLES_OVER_BODY{0, 0.1f, 1.5f};
constexpr Vec3 SPARKLES_OVER_HEAD{0, 0.35f, 0.5f};

float Draw(Vec2 range) { return Random::Range(range.x, range.y); }
// Times that start at LONG_AGO, which is minus infinity, give an infinite age here and so need no
// separate flag for "not yet".
double Since(double time) { return Time::Precise() - time; }

}  // namespace

BirdTickler::BirdTickler(Settings settings, Parts parts)
    : GenericMusicPlayer(Bus::Effects, Sounds("bird/tickle")),
      _settings(std::move(settings)),
      _parts(std::move(parts)) {}

void BirdTickler::Start() {
  _pauseMenu = Find<PauseMenu>();
  GenerateNextSpeckWait();
  if (MemorySaveLoad::BirdIsDead()) Object().Destroy();
}

bool BirdTickler::MenuOpen() const { return _pauseMenu && _pauseMenu->Paused(); }

bool BirdTickler::TouchingBird() const {
  return !MenuOpen() && !Input::Touches().empty() &&
         CheckTouching(Input::Touches().front().Position);
}

// The colliders are tried in the order head, body, beak and the first one hit wins, even if
// another lies nearer to the camera.
std::optional<RaycastHit> BirdTickler::CheckTouching(Vec2 screenPosition) const {
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Ray ray = camera->ScreenPointToRay(screenPosition);
  for (const auto* collider : {&_parts.head, &_parts.body, &_parts.beak}) {
    if (auto hit = (*collider)->Raycast(ray); hit && hit->Distance <= REACH) return hit;
  }
  return std::nullopt;
}

// A finger that rests still is no rub, so Poll treats it like a lifted one.
std::optional<BirdTickler::Rub> BirdTickler::FindRub() const {
  for (const Touch& touch : Input::Touches()) {
    if (touch.Phase != TouchPhase::Began && touch.Phase != TouchPhase::Moved) continue;
    if (const auto hit = CheckTouching(touch.Position)) return Rub{touch.Position, *hit};
  }
  return std::nullopt;
}

void BirdTickler::Update() {
  if (Paused || MenuOpen()) return _rubSincePoll.reset();
  // A moving finger is not reported in every step, least of all when several steps share a drawn
  // frame, so any movement since the last poll counts.
  if (auto rub = FindRub()) _rubSincePoll = std::move(rub);
  // The exchange empties the stored rub, so that one movement does not count in two polls.
  if (Time::FrameCount() % _settings.frameInterval == 0) Poll(std::exchange(_rubSincePoll, {}));
}

void BirdTickler::Poll(const std::optional<Rub>& rub) {
  const Vec2 position = rub ? rub->position : Vec2(0);
  const Vec2 direction = Normalised(position - _lastTouchPos);
  if (rub) {
    // A negative dot product means a turn of more than 90 degrees. After (1, 0), a move along
    // (-0.6, 0.8) gives -0.6 and counts; one along (0.6, 0.8) gives 0.6 and does not.
    if (glm::dot(direction, _lastDirection) < 0) {
      PlaySound(GetRandomClip());
      _timeOfLastDirectionChange = Time::Precise();
      if (Since(_timeStartedTouching) > _nextTickleTime) CreateSpeck(rub->hit);
    }
    for (const auto& blink : _parts.blinks) blink->CloseEyes();
    // A finger that comes back within the leniance continues the old touch, so the wait before
    // specks fly does not start over.
    if (!_touchHolding && Since(_timeReleased) > RELEASE_LENIANCE) {
      _timeStartedTouching = Time::Precise();
    }
  } else if (_touchHolding) {
    _timeReleased = Time::Precise();
    // Forced, because CloseEyes paused the blinking and an unforced call would be refused.
    for (const auto& blink : _parts.blinks) blink->OpenEyes(true);
  }
  _touchHolding = rub.has_value();
  _lastDirection = direction;
  _lastTouchPos = position;

  const bool justReleased = Since(_timeReleased) <= RELEASE_LENIANCE;
  if (rub && Since(_timeOfLastDirectionChange) < TICKLE_FREQUENCY) {
    _parts.behaviour->SetTickling(true);
  } else if (!justReleased) {
    // Skipped just after a release, so a short lift of the finger leaves the tickling state as it
    // was.
    _parts.behaviour->SetTickling(false);
  }
  StepMeter(rub || justReleased);
}

void BirdTickler::StepMeter(bool filling) {
  const Vec2 speed = _settings.tickleSparkleSpeed;
  const float multiplier = _fastTickle ? TICKLE_MULTIPLIER : SLOW_MULTIPLIER;
  // With the default speeds and a delta of 1/60 second, a poll adds 0.75 * 1.7 / 60, about 0.021,
  // so some 48 polls fill the meter. A fast tickle adds 0.0625 and needs about 16.
  _tickleSparkleMeter += Time::Delta() * (filling ? speed.x * multiplier : -speed.y);
  if (TryingForTinyTickle && _tickleSparkleMeter > SLIGHT_TICKLE_VALUE) EventSlightTickle.Raise();
  if (_tickleSparkleMeter >= 1 && Since(_lastTickleSparkleTime) > SPARKLE_COOLDOWN) {
    CreateSparkles();
    _lastTickleSparkleTime = Time::Precise();
    _tickleSparkleMeter = 0;
  }
  // The room between 1 and 2 lets the meter run on during the cooldown, so that sparkles can
  // follow as soon as it ends.
  _tickleSparkleMeter = std::clamp(_tickleSparkleMeter, 0.0f, 2.0f);
}

void BirdTickler::CreateSpeck(const RaycastHit& hit) {
  if (Since(_lastSpeckTime) < _nextSpeckTime) return;
  BirdCore::Haptics().Trigger(HapticKind::ImpactLight);
  PlayOneOf("bird/down");

  SceneObject& speck = Object().Instantiate("Down", _settings.dust);
  speck.SetPosition(hit.Point).SetLocalScale(Draw(_settings.speckScaleRange));
  tween::Scale(*this, speck, 0.0f, SPECK_SECONDS).SetEase(Ease::InOutQuad);
  const Vec3 upAndAside{Random::Chance(0.5f) ? 0.5f : -0.5f, 1, 0};
  // For a normal of (0, 0, 1) the force is (15, 30, 30) or (-15, 30, 30).
  speck.Get<Rigidbody>()->AddForce(SPECK_FORCE * (Normalised(hit.Normal) + upAndAside));
  speck.Destroy(SPECK_SECONDS);
  GenerateNextSpeckWait();
}

void BirdTickler::GenerateNextSpeckWait() {
  _nextSpeckTime = Draw(_settings.speckTimeRange);
  // Drawn again after each speck, so the touch time needed for the next one changes even within a
  // single touch.
  _nextTickleTime = Draw(_settings.tickleTimeRange);
  _lastSpeckTime = Time::Precise();
}

// Leaves the meter and the cooldown alone; StepMeter resets both when it is the caller.
void BirdTickler::CreateSparkles() {
  PlaySound(Sound(_fastTickle ? "bird/cheer_up" : "bird/tickle_sparkle"));
  EventSparklesTriggered.Raise();
  SceneObject& sparkles = Object().Instantiate("Sparkles", _settings.tickleSparkles);
  sparkles.SetPosition(_parts.body->WorldCentre() + SPARKLES_OVER_BODY + _settings.sparkleOffset);
  tween::Move(*this, sparkles, _parts.head->WorldCentre() + SPARKLES_OVER_HEAD, 2)
      .SetEase(Ease::InOutQuad);
}

}  // namespace perch
