#pragma once

#include <string_view>
#include <vector>

#include "body/bird_state.h"
#include "engine/scene/component.h"

namespace perch {

struct BirdAnimData;
class BirdBranchWalk;
class BirdFlight;
class BirdRandomHops;
class BirdSad;
class BirdSleeping;
class BirdTalking;
class Fruit;

// Decides what the body is doing from moment to moment: which motion it plays, which pose it takes
// and when it hops. It moves no joint itself; BirdMovement does, on its events. Its modes are
// independent flags, so the bird can be shy and yelling at once.
class BirdBehaviour : public Component {
public:
  struct Settings {
    // Neither may be empty. The first idle motion is the default one.
    std::vector<const BirdAnimData*> idleMotions;
    std::vector<const BirdAnimData*> bounceMotions;
    const BirdAnimData* yellingMotion = nullptr;
    const BirdAnimData* shyMotion = nullptr;
    const BirdAnimData* feedingMotion = nullptr;
    // The branch positions that an excited bird bounces between.
    float bounceLeft = 0.4f;
    float bounceRight = 0.6f;
    // How many seconds each mood outlasts its sentence.
    float yellingCooldown = 1;
    float shyCooldown = 1;
    // The least and the most seconds between two changes of motion, and between two hops.
    Vec2 stateTimeRange{4, 9};
    Vec2 hopTimeRange{7, 16};
    // Hops from end to end for ever, to check a new branch.
    bool forceExtremePalindrome = false;
  };
  struct Parts {
    Ref<BirdRandomHops> randomHops;
    Ref<BirdBranchWalk> walk;
    Ref<BirdSleeping> sleeping;  // May be empty.
    Ref<BirdSad> sad;
    Ref<BirdFlight> flight;
    Ref<BirdTalking> talking;
  };

  static constexpr float TICKLE_THRESHOLD = 2;
  static constexpr float TICKLE_MULTIPLIER = 7;

  BirdBehaviour(Settings settings, Parts parts);

  void Init();
  // No motion stands for a random idle one.
  void ChangeAnim(const BirdAnimData* motion);
  void ChangeState(BirdState state) { EventStateChanged.Raise(state); }

  void PauseHopping() { _hoppingPaused = true; }
  void UnpauseHopping();
  void HopToNewPosition(float position);
  void CancelHop(bool forceCancel = false);
  void SnapToNewPosition(float position);
  // While paused, the body is no longer kept between the feet.
  void ToggleBranchStickingPaused(bool paused);
  void SetCenterBranch(bool centre) { _centreBranch = centre; }
  // Switched off, the bird makes one last hop.
  void SetBounceHopping(bool bouncing);
  void SetExcitedFlaps(bool flaps);

  void SetSleeping(bool sleeping);
  void SetSad(bool sad);
  void SingleTear();
  void SetDefaultIdle(bool forceIdle);
  void SetYelling(bool yelling);
  void SetShy(bool shy);

  // Lets the bird be tickled even while a mood owns its motion.
  void SetOverrideUniqueAnim(bool overrideAnim) { _overrideUniqueAnim = overrideAnim; }
  void SetFastTickle(bool fast) { _tickleMultiplier = fast ? TICKLE_MULTIPLIER : SLOW_TICKLE; }
  // Each call moves the tickle level by one frame's worth.
  void SetTickling(bool tickling);

  void OpenBeak(float speed, bool wide);
  void CloseBeak(float speed);
  void SetFeedingTime(bool feedingTime, Fruit* food, bool ignoreStateChange = false);
  const BirdAnimData* FeedingMotion() const { return _settings.feedingMotion; }

  Event<BirdState> EventStateChanged;
  // The name of the pose, and the seconds to blend to it.
  Event<std::string_view, float> EventCustomPose;
  Event<const BirdAnimData*> EventAnimChanged;
  Event<bool> EventTickleStateChanged;
  Event<bool, Fruit*> EventFeedingTime;

  // No changes of motion, no random hops and no walking towards fruit.
  bool Paused = false;
  bool ShyPaused = false;
  bool CurrentlyHopping = false;

protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

private:
  static constexpr float SLOW_TICKLE = 2;

  // A mood that a sentence brings on, and that lingers a little after it.
  struct Mood {
    bool Showing() const { return On || CoolingDown; }

    bool On = false;
    bool CoolingDown = false;
    float Cooldown = 0;
  };

  // True when the mood has just begun.
  bool SetMood(Mood& mood, bool on, float cooldown);
  void CoolDown(Mood& mood, const Mood& other);
  void ReturnToNormalState();
  Routine WakeUp();

  void SteerTowardsFruit();
  void StepIdleTimers();
  void RestartMotionTimer();
  void RestartHopTimer();
  void PlayRandomIdle() { ChangeAnim(nullptr); }
  Routine Bounce();
  Routine HopFromEndToEnd();

  Settings _settings;
  Parts _parts;
  bool _initialised = false;

  float _timer = 0;
  float _stateChangeTime = 0;
  float _hopTimer = 0;
  float _hopChangeTime = 0;
  bool _hoppingPaused = false;
  bool _hopBouncing = false;
  bool _centreBranch = false;
  Routine _bounce;

  // A mood owns the motion, and the idle timers stand still.
  bool _uniqueAnim = false;
  bool _forceIdle = false;
  Mood _yelling;
  Mood _shy;

  bool _overrideUniqueAnim = false;
  bool _bigTickling = false;
  float _ticklingTime = 0;
  float _tickleMultiplier = SLOW_TICKLE;

  bool _feedingTime = false;
  Ref<Fruit> _fruit;
};

}  // namespace perch
