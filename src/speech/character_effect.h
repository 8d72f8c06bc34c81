#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "speech/text_effect.h"

namespace perch {

class TextLabel;

// Moves some characters of a label about their resting places.
class ITextEffect {
public:
  virtual ~ITextEffect() = default;
  virtual TextEffect GetEffect() const = 0;
  virtual void Init(TextLabel& label) = 0;
  virtual void BeginEffects(std::vector<TextEffectInfo> ranges) = 0;
  virtual void StopEffects() = 0;
};

// What the wave, the shake and the float share. They step less often than the screen is drawn, as
// a hand-drawn film does, and each touches only its own ranges, so they can share a line.
class CharacterEffect : public Component, public ITextEffect {
public:
  void Init(TextLabel& label) override;
  void BeginEffects(std::vector<TextEffectInfo> ranges) override;
  // The characters stay where the last step left them.
  void StopEffects() override { _routine.Stop(); }

protected:
  using Corners = std::array<Vec2, 4>;

  struct Moment {
    int step;
    int character;
    int characterCount;
  };

  explicit CharacterEffect(float stepTime) : _stepTime(stepTime) {}

  // The corners come in at rest.
  virtual void Move(Corners& corners, const Moment& moment) = 0;

private:
  Routine Run(std::vector<TextEffectInfo> ranges);

  float _stepTime;
  Ref<TextLabel> _text;
  Routine _routine;
};

// The object's effect of that kind, which is added if it has none.
template <class Effect>
Effect& EffectOn(SceneObject& object) {
  Effect* effect = object.Get<Effect>();
  return effect ? *effect : object.Add<Effect>();
}

}  // namespace perch
