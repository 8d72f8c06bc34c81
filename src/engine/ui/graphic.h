#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace perch {

class UiPainter;
class UiRect;

// Something that a canvas draws in its object's rectangle.
class Graphic : public Component {
public:
  Color GetColor() const { return _color; }
  virtual void SetColor(Color color) { _color = color; }
  void SetAlpha(float alpha) { SetColor(WithAlpha(_color, alpha)); }

  // The object's rectangle, which is added if there is none.
  UiRect& Box() const;

  virtual void Paint(const UiPainter& painter) = 0;

  // Touches on it reach nothing behind it. Buttons need no graphic for that.
  bool BlocksPointer = false;

protected:
  explicit Graphic(Color color) : _color(color) {}

private:
  Color _color;
  mutable Ref<UiRect> _box;
};

}  // namespace perch
