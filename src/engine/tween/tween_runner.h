#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/curve.h"
#include "engine/tween/tween.h"

namespace perch {

// One tween or sequence.
struct TweenState {
  struct Child {
    float Start;
    std::shared_ptr<TweenState> State;
  };

  bool Alive() const;
  float TotalSeconds() const { return Delay + Duration * static_cast<float>(std::max(Loops, 1)); }
  // Moves on to that many seconds after the tween was made.
  void Seek(double seconds);

  const Owner* Maker = nullptr;
  std::weak_ptr<void> MakerLife;
  const void* Target = nullptr;
  std::optional<std::weak_ptr<void>> TargetLife;
  std::optional<TweenId> Id;

  float Duration = 0;
  float Delay = 0;
  int Loops = 1;
  LoopType Looping = LoopType::Restart;
  Ease Easing = Ease::OutQuad;
  Curve EaseCurve;
  bool Unscaled = false;

  std::function<void()> Begin;
  std::function<void(float)> Apply;
  std::function<void()> OnStart, OnUpdate, OnComplete;
  std::optional<Promise<>> Completion;

  std::vector<Child> Children;  // In the order of their starts.
  float LastAppendStart = 0;

  double Elapsed = 0;
  int64_t Cycle = 0;
  bool Started = false;
  bool Completed = false;
  bool Killed = false;
  bool Nested = false;

private:
  void Show(float progress);
  void Rewind();
};

// Steps the running tweens, in the order in which they were made.
class TweenRunner {
public:
  Tween Add(const Owner& owner, float seconds, Ease ease, std::function<void()> begin,
            std::function<void(float)> apply);
  void Step();
  void Clear() { _tweens.clear(); }
  const std::vector<std::shared_ptr<TweenState>>& Tweens() const { return _tweens; }

private:
  std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace perch
