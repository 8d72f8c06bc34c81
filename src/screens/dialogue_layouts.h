#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "screens/screen_position.h"

namespace perch {

class CanvasGroup;
class TextEffectsPlayer;
class TextLabel;
struct BirdDialogueLayout;

// The handles of one of the bird's two text labels.
struct TextLayout {
  TextLayout() = default;
  // The label's object carries the text, its effects and its fade group.
  explicit TextLayout(SceneObject& label);

  Ref<SceneObject> Transform;
  Ref<TextLabel> Text;
  Ref<TextEffectsPlayer> Effects;
  Ref<CanvasGroup> Fader;
};

// Places the bird's labels as the layout asset says for a screen and the window's present shape. A
// screen with no layouts leaves them as they are, and a scene without the labels has nothing to do.
class DialogueLayouts {
public:
  static constexpr float MOVE_SPEED = 0.8f;

  // Null for a screen that shows no speech of its own.
  static const std::vector<BirdDialogueLayout>* GetLayoutForState(ScreenPosition screen, bool bold);

  // Slides the label to its place on that screen.
  static void MoveBirdTextLayout(ScreenPosition screen, const TextLayout& label, bool bold);
  // Lays the label out for that screen at once, and fades it back in.
  static void SetBirdTextLayout(ScreenPosition screen, const TextLayout& label, bool bold);

  static void MoveText(const TextLayout& label, Vec3 position);
  static void SetTextLayout(const TextLayout& label, const BirdDialogueLayout& layout);
  // Cancels the label's reveal and fades it away.
  static void FadeTextOut(const TextLayout& label);
};

}  // namespace perch
