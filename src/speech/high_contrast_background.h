#pragma once

#include "engine/render/forward.h"
#include "engine/scene/component.h"

namespace perch {

class CanvasGroup;
class UiImage;

// The plain card behind a label's text while the high-contrast setting is on.
class HighContrastBackground {
public:
  static constexpr uint32_t COLOUR = 0x1A1A1A;
  static constexpr float PADDING = 80;
  static constexpr float PPUM = 3.29f;

  void Init(SceneObject& parent, SpritePtr sprite, bool bold);
  // Fades the card up around a text of that size.
  void SetBackgroundLine(Vec3 position, Vec2 size);
  // Keeps the card with a label that moves, changes or is faded as a whole.
  void Follow(Vec3 position, Vec2 size, float labelAlpha);
  void FadeOutBackgroundLines();
  void ClearBackgroundLines();
  void SetColour(Color colour);

  bool Showing() const;

private:
  Ref<CanvasGroup> _fade;
  Ref<UiImage> _image;
  bool _bold = false;
};

}  // namespace perch
