#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace perch {

// Two points of the parent's rectangle, from (0, 0) at its bottom left to (1, 1) at its top right.
// Where they differ, the child stretches with the parent.
struct Anchors {
  Vec2 Min{0.5f};
  Vec2 Max{0.5f};
};

// The rectangle of an interface element, around its object's origin. The object's local position
// stays the one truth about where it is, so it can be set and tweened like any other; the rectangle
// only shifts it when the anchors move, as they do when the window changes shape.
class UiRect : public Component {
public:
  struct Settings {
    Vec2 size{0};  // Along a stretched axis, what is added to the anchors' span.
    Anchors anchors;
    Vec2 pivot{0.5f};  // The point of the rectangle that lies at the object's origin.
  };

  UiRect() = default;
  // The local position that the object has by then counts from the anchors.
  explicit UiRect(Settings settings) : _settings(settings) {}

  Rect LocalRect() const;
  Vec2 Size() const;
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Size().y}); }
  void SetHeight(float height) { SetSize({Size().x, height}); }

  // The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // These keep the anchored position.
  void SetAnchors(Anchors anchors);
  void SetPivot(Vec2 pivot);
  Vec2 Pivot() const { return _settings.pivot; }

  // In pixels from the window's bottom left, as touches are. These need a canvas above.
  Rect ScreenRect() const;
  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;

  // Brings this rectangle and those below it in line with the parent's. Only needed after giving
  // the object another parent.
  void FollowAnchors();

protected:
  void Awake() override { FollowAnchors(); }

private:
  Rect AnchorRect() const;

  Settings _settings;
  Vec2 _anchorPoint{0};  // As last applied to the local position.
};

}  // namespace perch
