#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "body/bird_anim_data.h"
#include "body/bird_state.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace perch {

class Animator;
class BirdBehaviour;
class BirdBrain;
class BirdFeet;
class CharacterBlink;
class Fruit;
class MainUIAudio;
class ParticleSystem;
class WalkableBranch;

// Moves the bird's skeleton as BirdBehaviour asks. It swings six joints around the pose in force,
// blends from pose to pose, mixes in the tickle dance, and follows and bites an offered fruit. It
// is also the scripts' way to the bird's animation controller.
class BirdMovement : public Component {
public:
  struct Settings {
    BirdPoseLibrary poseLibrary;
    const BirdAnimData* idleAnimData = nullptr;
    const BirdAnimData* ticklingAnimData = nullptr;
    const BirdAnimData* eatingAnimData = nullptr;
    // How quickly the joints follow their targets, per second.
    float motionSmoothing = 9;
    Ease poseLerpEase = Ease::OutCubic;
    float tickleSpeed = 9;
    float stopTickleSpeed = 10;

    // Distances from the beak, in multiples of the fruit's bite offset. The head starts to turn at
    // x and is fully turned at y; the beak shuts beyond x and opens within y.
    Vec2 feedingRange{3, 1};
    Vec2 beakRange{0.7f, 0.6f};
    float biteDist = 0.24f;
    float maxHeadTurnAngle = 17;
    float headTrackingSpeed = 9;
    // From the head: on the middle screen's branch, and elsewhere.
    Vec3 sweatOffset{0};
    Vec3 sweatOffsetRight{0};
    Template headSparkles;
  };
  struct Parts {
    PerJoint<Ref<SceneObject>> joints;
    Ref<SceneObject> mouth;
    Ref<BirdFeet> feet;
    Ref<WalkableBranch> branch;
    Ref<BirdBehaviour> behaviour;
    std::vector<Ref<CharacterBlink>> blinks;
    Ref<ParticleSystem> sweat;
    Ref<MainUIAudio> audio;  // Empty in a scene without fruit.
  };

  BirdMovement(Settings settings, Parts parts);

  void Init();
  void SetExcitedFlaps(bool flaps);
  void AllowHopping();
  void SetCentreBranch(bool centreBranch);
  void SetCurrentBranch(WalkableBranch& branch);
  void SetTrigger(std::string_view triggerName);
  void SetBool(std::string_view boolName, bool boolValue);
  // Takes each joint's rotation as it is now as the one its motions swing around.
  void GetStartRotations();

  SceneObject& GetTransformForJoint(Joint joint) const { return *_parts.joints[joint]; }
  // The pose last asked for.
  std::string_view Pose() const { return _pose; }
  bool Tickled() const { return _tickling; }
  float TickleDanceStrength() const { return _tickleDanceStrength; }
  // The fruit on offer, or null.
  Fruit* OfferedFruit() const { return _feedingTime ? _feedingFruit.Get() : nullptr; }

  // Raised by Init, by which time the scene knows how old the bird is today.
  Event<> EventInitialised;
  // Only the main scene has one.
  Ref<BirdBrain> Brain;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

private:
  void BirdAnimChanged(const BirdAnimData* motion);
  void BirdStateChanged(BirdState state);
  void SetPose(std::string_view poseName, float speed);
  Routine BlendToPose(const BirdPoseData& pose, float seconds);
  void SetTickling(bool tickling);
  void MoveJoints();

  void SetFeedingTime(bool feedingTime, Fruit* fruit);
  void StepFeeding();
  void FollowFruit(Fruit& fruit);
  void TurnTowards(Joint joint, Vec3 fruit, float strength);
  void Bite(Fruit& fruit);
  void SetExcited(bool excited);
  void SetEating(bool eating);
  Routine Chomp();

  Settings _settings;
  Parts _parts;
  bool _centreBranch = false;
  bool _lastDay = false;

  BirdState _currentState = BirdState::Idle;
  BirdState _preTransitionState = BirdState::Idle;
  const BirdAnimData* _currentData = nullptr;
  PerJoint<Quat> _startRotations{};
  std::string_view _pose = "Default";
  Routine _poseBlend;

  const BirdPoseData* _ticklePose = nullptr;
  bool _tickling = false;
  float _tickleStrength = 0;
  float _tickleDanceStrength = 0;

  bool _feedingTime = false;
  Ref<Fruit> _feedingFruit;
  bool _beakOpen = false;
  // Set for as long as the bird is eating.
  std::optional<double> _lastBiteTime;
};

}  // namespace perch
