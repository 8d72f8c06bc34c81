#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace perch {

// Told when the state that carries it is entered and left.
class StateBehaviour {
public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter() {}
  virtual void OnStateExit() {}
};

// The animation controller: layers of states, each state with a clip, and transitions that flags
// and triggers set off. A later layer overrides the channels that it moves. It poses its objects in
// Update, so code that adds to the pose does so in LateUpdate, or on objects of its own.
class Animator : public Component {
public:
  struct State {
    std::string Name;
    AnimationClip Clip;
    std::vector<std::shared_ptr<StateBehaviour>> Behaviours;
  };
  // Taken when all that it names holds; the first that fits wins.
  struct Transition {
    std::string From;  // Empty for any state but `To`.
    std::string To;
    std::string Flag;
    bool FlagValue = true;
    std::string Trigger;    // Used up by the transition.
    bool AtEnd = false;     // Waits until the clip has played through, or finishes a lap.
    float Seconds = 0.15f;  // Of cross-fade. A state is left when it has faded out.
  };
  struct Layer {
    std::vector<State> States;  // It begins in the first.
    std::vector<Transition> Transitions;
  };

  // Throws if a transition names a state that its layer lacks.
  explicit Animator(std::vector<Layer> layers);

  // A name that no transition uses is logged and ignored.
  void SetBool(std::string_view flag, bool value);
  void SetTrigger(std::string_view trigger) { SetBool(trigger, true); }
  bool GetBool(std::string_view flag) const;
  bool HasParameter(std::string_view name) const { return _parameters.contains(name); }
  const std::string& CurrentState(size_t layer = 0) const;

  float Speed = 1;
  Event<const std::string&> EventClip;

private:
  struct Playing {
    const State* In = nullptr;
    float Time = 0;
  };
  // A transition with its names looked up, since it is tried every step. A state is known by the
  // first of its layer's states that has its name.
  struct Link {
    size_t From = NONE;  // NONE for any state but `To`.
    size_t To = 0;
    const bool* Flag = nullptr;
    bool* Trigger = nullptr;
  };
  static constexpr size_t NONE = ~size_t{0};
  struct Machine {
    Layer Definition;
    Playing Current;
    Playing Previous;  // While it fades out.
    float FadeSeconds = 0;
    std::vector<size_t> NameOf;  // For each state, the first state of its name.
    std::vector<Link> Links;     // For each transition.
  };

  void Awake() override;
  void Start() override;
  void Update() override;
  void Advance(Machine& machine, float seconds);
  bool Holds(const Transition& transition, const Link& link, const Machine& machine,
             float before) const;
  void Enter(Machine& machine, const State& state, float fadeSeconds);
  void LeavePrevious(Machine& machine);

  std::vector<Machine> _machines;
  std::map<std::string, bool, std::less<>> _parameters;
  Pose _pose;
  Pose _fadingPose;
};

}  // namespace perch
