#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace perch {

// Lines up the active children of its object inside its rectangle, each at its own size: downwards
// in a column, or rightwards in a row. It does so in every step, so children may come and go.
class LayoutGroup : public Component {
public:
  enum class Direction { Vertical, Horizontal };

  struct Settings {
    Direction direction = Direction::Vertical;
    float spacing = 0;
    Vec2 alignment{0.5f};  // Where the children gather, from (0, 0) at the bottom left to (1, 1).
  };

  explicit LayoutGroup(Settings settings) : _settings(settings) {}

  float Spacing() const { return _settings.spacing; }
  void SetSpacing(float spacing) { _settings.spacing = spacing; }
  // From the first child's near edge to the last one's far edge.
  float ContentLength() const;
  void Arrange();

protected:
  void OnEnable() override { Arrange(); }
  void LateUpdate() override { Arrange(); }

private:
  int Axis() const { return _settings.direction == Direction::Vertical ? 1 : 0; }

  Settings _settings;
};

}  // namespace perch
