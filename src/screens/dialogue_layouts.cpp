/*
 * Turns a screen, a text weight and the window's shape into one placement, and applies it to a
 * speech label. A pan uses these functions in two stages: MoveBirdTextLayout and FadeTextOut as it
 * starts, then SetBirdTextLayout as it ends. Nothing is kept here between calls, as the state
 * lives in the label's components and their tweens.
 */
#include "screens/dialogue_layouts.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_tweens.h"
#include "screens/custom_layout_config.h"
#include "speech/text_effects_player.h"

namespace perch {
namespace {

const BirdDialogueLayout* LayoutFor(ScreenPosition screen, bool bold) {
  const auto* layouts = DialogueLayouts::GetLayoutForState(screen, bold);
  // Null has two sources: a screen with no list, or a list with no entry for the current platform.
  return layouts ? CustomLayoutConfig::Get().ForCurrentPlatform(*layouts) : nullptr;
}

void FadeTo(CanvasGroup& fader, float alpha) {
  // A label may be told to fade in while still fading out, so the old fade is stopped before it
  // can pull the alpha the other way.
  tween::Kill(fader);
  tween::Fade(fader, fader, alpha, 0.2f).SetEase(Ease::InOutQuad);
}

}  // namespace

TextLayout::TextLayout(SceneObject& label)
    : Transform(label),
      Text(label.Get<TextLabel>()),
      Effects(label.Get<TextEffectsPlayer>()),
      Fader(label.Get<CanvasGroup>()) {}

const std::vector<BirdDialogueLayout>* DialogueLayouts::GetLayoutForState(ScreenPosition screen,
                                                                          bool bold) {
  const CustomLayoutConfig& config = CustomLayoutConfig::Get();
  const auto& layouts = bold ? config.BirdBoldTextDialogueLayouts : config.BirdDialogueLayouts;
  switch (screen) {
    case ScreenPosition::Left: return &layouts.LeftLayouts;
    case ScreenPosition::Default: return &layouts.MiddleLayouts;
    case ScreenPosition::Right: return &layouts.RightLayouts;
    case ScreenPosition::ArtGallery: return &layouts.ArtGalleryLayouts;
    case ScreenPosition::Poetry: return &layouts.PoetryLayouts;
    case ScreenPosition::Garden: return &layouts.GardenLayouts;
    case ScreenPosition::PoemReading: return &layouts.PoemReadingLayouts;
    default: return nullptr;
  }
}

void DialogueLayouts::MoveBirdTextLayout(ScreenPosition screen, const TextLayout& label,
                                         bool bold) {
  // Only the position is used here. Size, margins and alignment wait for SetBirdTextLayout, so the
  // text does not reflow while it slides.
  if (const auto* layout = LayoutFor(screen, bold)) MoveText(label, layout->Position);
}

void DialogueLayouts::SetBirdTextLayout(ScreenPosition screen, const TextLayout& label, bool bold) {
  if (const auto* layout = LayoutFor(screen, bold)) SetTextLayout(label, *layout);
}

void DialogueLayouts::MoveText(const TextLayout& label, Vec3 position) {
  if (!label.Transform) return;
  SceneObject& holder = *label.Transform;
  // A new pan can begin before the last slide ends, and two slides would fight over the position.
  tween::Kill(holder);
  tween::LocalMove(holder, holder, position, MOVE_SPEED).SetEase(Ease::InOutQuad);
}

void DialogueLayouts::SetTextLayout(const TextLayout& label, const BirdDialogueLayout& layout) {
  // A default TextLayout has no handles, so a call before the labels are found ends here.
  if (!label.Transform || !label.Text || !label.Effects || !label.Fader) return;
  label.Transform->SetLocalPosition(layout.Position);
  TextStyle& style = label.Text->Style;
  style.alignment = layout.Alignment;
  style.margins = {layout.LeftMargin, layout.TopMargin, layout.RightMargin, layout.BottomMargin};
  style.size = layout.MaxTextSize;
  // The table stores the opposite sense: WrappingDisabled true means wrap false.
  style.wrap = !layout.WrappingDisabled;
  label.Effects->UpdateColour();
  label.Effects->FadeBackIn();
  FadeTo(*label.Fader, 1);
}

void DialogueLayouts::FadeTextOut(const TextLayout& label) {
  if (!label.Effects || !label.Fader) return;
  // The reveal is stopped first, so that it does not go on showing text while the group fades.
  label.Effects->CancelFadeIn(false);
  FadeTo(*label.Fader, 0);
}

}  // namespace perch
