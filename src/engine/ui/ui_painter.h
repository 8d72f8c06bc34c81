#pragma once

#include "engine/math/math.h"
#include "engine/render/forward.h"

namespace perch {

class SceneObject;
class UiClip;

// Walks the objects of a canvas in drawing order, and carries down to each graphic what the groups
// and clips above it do to it.
class UiPainter {
public:
  explicit UiPainter(DrawList& list) : _list(list) {}

  void Paint(const SceneObject& object) const;

  DrawList& List() const { return _list; }
  float Alpha() const { return _alpha; }
  // What the soft edge of a clip leaves of something at a point of an object.
  float EdgeFade(const SceneObject& object, Vec2 point) const;

private:
  DrawList& _list;
  float _alpha = 1;
  const UiClip* _softClip = nullptr;
  Rect _softArea;
};

}  // namespace perch
