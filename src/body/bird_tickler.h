#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "audio/generic_music_player.h"
#include "engine/physics/collider.h"

namespace perch {

class BirdBehaviour;
class Camera;
class CharacterBlink;
class PauseMenu;

// Turns a finger that rubs back and forth over the bird into giggles, closed eyes, flying down and
// the tickle dance. A meter fills meanwhile, and sparkles rise when it is full.
class BirdTickler : public GenericMusicPlayer {
public:
  struct Settings {
    // The touches are looked at once in so many frames, and the meter moves by one frame's worth.
    int frameInterval = 10;
    // Each is the least and the most: seconds between specks of down, their size, and the seconds
    // that a touch must last before they fly.
    Vec2 speckTimeRange{0.15f, 0.45f};
    Vec2 speckScaleRange{0.6f, 1};
    Vec2 tickleTimeRange{0.2f, 0.6f};
    // How quickly the meter fills and drains.
    Vec2 tickleSparkleSpeed{0.75f, 1};
    Vec3 sparkleOffset{0};
    Template dust;  // With a rigid body.
    Template tickleSparkles;
  };
  struct Parts {
    Ref<BirdBehaviour> behaviour;
    std::vector<Ref<CharacterBlink>> blinks;
    Ref<Collider> head;
    Ref<Collider> body;
    Ref<Collider> beak;
  };

  // The tickle strength above which the bird dances.
  static constexpr float TICKLE_THRESHOLD = 0.6f;
  static constexpr float TICKLE_MULTIPLIER = 5;
  static constexpr float SLIGHT_TICKLE_VALUE = 0.1f;
  // Seconds: for which a lifted finger still counts, within which the finger must turn round
  // again, and between two bursts of sparkles.
  static constexpr float RELEASE_LENIANCE = 0.8f;
  static constexpr float TICKLE_FREQUENCY = 0.5f;
  static constexpr float SPARKLE_COOLDOWN = 5;

  BirdTickler(Settings settings, Parts parts);

  // Whether the first finger is on the bird, moving or not.
  bool TouchingBird() const;
  void SetFastTickle(bool fast) { _fastTickle = fast; }
  void CreateSparkles();

  Event<> EventSparklesTriggered;
  // Raised at each look at the touches, while TryingForTinyTickle is set and the meter has begun
  // to fill.
  Event<> EventSlightTickle;
  bool Paused = false;
  bool TryingForTinyTickle = false;

protected:
  void Start() override;
  void Update() override;

private:
  static constexpr double LONG_AGO = -std::numeric_limits<double>::infinity();

  struct Rub {
    Vec2 position;
    RaycastHit hit;
  };

  bool MenuOpen() const;
  std::optional<RaycastHit> CheckTouching(Vec2 screenPosition) const;
  std::optional<Rub> FindRub() const;
  void Poll(const std::optional<Rub>& rub);
  void StepMeter(bool filling);
  void CreateSpeck(const RaycastHit& hit);
  void GenerateNextSpeckWait();

  Settings _settings;
  Parts _parts;
  Ref<PauseMenu> _pauseMenu;
  bool _fastTickle = false;

  std::optional<Rub> _rubSincePoll;
  bool _touchHolding = false;
  Vec2 _lastTouchPos{0};
  Vec2 _lastDirection{0};
  double _timeStartedTouching = 0;
  double _timeReleased = LONG_AGO;
  double _timeOfLastDirectionChange = LONG_AGO;

  double _lastSpeckTime = 0;
  float _nextSpeckTime = 0;
  float _nextTickleTime = 0;
  float _tickleSparkleMeter = 0;
  double _lastTickleSparkleTime = LONG_AGO;
};

}  // namespace perch
