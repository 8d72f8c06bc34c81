/*
 * Plays a state machine for each layer and writes the mixed result to the animated objects. The
 * constructor turns the names in transitions into indexes and pointers, so a step compares no
 * strings. Awake gathers the clips' objects into the pose, and Start enters each first state.
 * Update then advances the layers in order, mixing each over the ones before it, and applies the
 * pose once at the end.
 */
#include "engine/animation/animator.h"

#include <stdexcept>
#include <utility>

namespace perch {
namespace {

const Animator::State& StateNamed(const Animator::Layer& layer, const std::string& name) {
  const auto found = std::ranges::find(layer.States, name, &Animator::State::Name);
  if (found == layer.States.end()) throw std::invalid_argument("No animation state " + name);
  return *found;
}

}  // namespace

Animator::Animator(std::vector<Layer> layers) {
  for (Layer& layer : layers) {
    for (const Transition& transition : layer.Transitions) {
      StateNamed(layer, transition.To);
      if (!transition.From.empty()) StateNamed(layer, transition.From);
      // Links keep pointers to these values. That works because a std::map doesn't move its
      // elements when others are added.
      if (!transition.Flag.empty()) _parameters[transition.Flag] = false;
      if (!transition.Trigger.empty()) _parameters[transition.Trigger] = false;
    }
    _machines.push_back({std::move(layer)});
  }
  // Pointers into the states are taken only now, when all the machines are in place.
  for (Machine& machine : _machines) {
    const std::vector<State>& states = machine.Definition.States;
    // A layer without states throws here.
    machine.Current.In = &states.at(0);
    const auto first = [&](const std::string& name) {
      return static_cast<size_t>(&StateNamed(machine.Definition, name) - states.data());
    };
    // States named A, B, A give 0, 1, 0, so both A's count as one state in transitions.
    for (const State& state : states) machine.NameOf.push_back(first(state.Name));
    for (const Transition& transition : machine.Definition.Transitions) {
      machine.Links.push_back({
          .From = transition.From.empty() ? NONE : first(transition.From),
          .To = first(transition.To),
          .Flag = transition.Flag.empty() ? nullptr : &_parameters.at(transition.Flag),
          .Trigger = transition.Trigger.empty() ? nullptr : &_parameters.at(transition.Trigger),
      });
    }
  }
}

void Animator::SetBool(std::string_view flag, bool value) {
  const auto found = _parameters.find(flag);
  if (found == _parameters.end()) return Log::Warning("Animation parameter {} not found", flag);
  found->second = value;
}

bool Animator::GetBool(std::string_view flag) const {
  const auto found = _parameters.find(flag);
  return found != _parameters.end() && found->second;
}

const std::string& Animator::CurrentState(size_t layer) const {
  return _machines.at(layer).Current.In->Name;
}

void Animator::Awake() {
  for (const Machine& machine : _machines) {
    for (const State& state : machine.Definition.States) _pose.Include(state.Clip);
  }
}

void Animator::Start() {
  // Current is emptied first, so Enter finds no earlier state to fade out or to tell of an exit.
  for (Machine& machine : _machines) Enter(machine, *std::exchange(machine.Current, {}).In, 0);
}

void Animator::Update() {
  _pose.Reset();
  for (Machine& machine : _machines) {
    Advance(machine, Time::Delta() * Speed);
    const auto show = [](Pose& pose, const Playing& playing) {
      pose.Mix(playing.In->Clip, playing.In->Clip.TimeAfter(playing.Time), 1);
    };
    // Both poses start from what the earlier layers gave. The old clip goes onto the copy and the
    // new one onto _pose, and the copy's share then falls from 1 to 0. A previous state remains
    // only if FadeSeconds is above 0, so the division holds.
    if (machine.Previous.In) show(_fadingPose = _pose, machine.Previous);
    show(_pose, machine.Current);
    if (machine.Previous.In) {
      _pose.MixFrom(_fadingPose, SmoothStep(1, 0, machine.Current.Time / machine.FadeSeconds));
    }
  }
  _pose.Apply();
}

void Animator::Advance(Machine& machine, float seconds) {
  Playing& current = machine.Current;
  const float before = std::exchange(current.Time, current.Time + seconds);
  machine.Previous.Time += seconds;
  current.In->Clip.RaiseEvents(before, current.Time, EventClip);

  // A cross-fade is never cut short, so nothing jumps. A trigger keeps until it is over.
  if (current.Time < machine.FadeSeconds) return;
  LeavePrevious(machine);
  const std::vector<Transition>& transitions = machine.Definition.Transitions;
  for (size_t i = 0; i < transitions.size(); ++i) {
    const Link& link = machine.Links[i];
    if (!Holds(transitions[i], link, machine, before)) continue;
    // Layers share the parameters, so the first layer to take a transition on this trigger uses it
    // up.
    if (link.Trigger) *link.Trigger = false;
    return Enter(machine, machine.Definition.States[link.To], transitions[i].Seconds);
  }
}

bool Animator::Holds(const Transition& transition, const Link& link, const Machine& machine,
                     float before) const {
  const Playing& playing = machine.Current;
  const State& state = *playing.In;
  const size_t name = machine.NameOf[playing.In - machine.Definition.States.data()];
  // Without a From, a state can't interrupt itself. A transition that names the same state in From
  // and To does restart it.
  if (link.From == NONE ? link.To == name : link.From != name) return false;
  // A looping clip has finished a lap when its place jumps back: with a length of 1, going from
  // 0.95 to 1.05 gives 0.05 after 0.95. A clip that doesn't loop stays at its end, so this remains
  // true.
  const bool atEnd = state.Clip.Loops
                         ? state.Clip.TimeAfter(playing.Time) < state.Clip.TimeAfter(before)
                         : playing.Time >= state.Clip.Length;
  return (!transition.AtEnd || atEnd) && (!link.Flag || *link.Flag == transition.FlagValue) &&
         (!link.Trigger || *link.Trigger);
}

void Animator::Enter(Machine& machine, const State& state, float fadeSeconds) {
  // The old state keeps its time and plays on as Previous. Any earlier Previous must have been
  // left by now, or its OnStateExit would be lost. Without a fade the old state's exit comes
  // before the new one's entry, and with a fade it comes after.
  machine.Previous = std::exchange(machine.Current, {&state, 0});
  machine.FadeSeconds = fadeSeconds;
  if (fadeSeconds <= 0) LeavePrevious(machine);
  for (const auto& behaviour : state.Behaviours) behaviour->OnStateEnter();
  // Advance reports events after time 0, so those at exactly 0 are raised here.
  state.Clip.RaiseEvents(-1, 0, EventClip);
}

void Animator::LeavePrevious(Machine& machine) {
  // Clearing In marks the fade as over and keeps a second call from reporting the exit again.
  if (const State* left = std::exchange(machine.Previous.In, nullptr)) {
    for (const auto& behaviour : left->Behaviours) behaviour->OnStateExit();
  }
}

}  // namespace perch
