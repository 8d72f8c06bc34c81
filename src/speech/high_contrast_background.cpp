/*
 * Shows a card by fading its group, while the image's own alpha follows the label. Keeping the two
 * apart lets Follow run during a fade without upsetting it. Init has to come before the card is
 * shown, moved or coloured.
 */
#include "speech/high_contrast_background.h"

#include "engine/ui/ui.h"

namespace perch {

void HighContrastBackground::Init(SceneObject& parent, SpritePtr sprite, bool bold) {
  _bold = bold;
  _fade = ui::AddGroup(parent, "BackgroundLine", {});
  _fade->BlocksPointer = false;
  _image = _fade->Object().Add<UiImage>(std::move(sprite), Rgb(COLOUR));
  _image->PixelsPerUnitMultiplier = PPUM;
  ClearBackgroundLines();
}

void HighContrastBackground::SetBackgroundLine(Vec3 position, Vec2 size) {
  // Also ends a running fade-out, whose completion would switch the new card off.
  ClearBackgroundLines();
  _fade->Object().SetActive(true);
  Follow(position, size, 1);
  tween::Fade(*_fade, *_fade, 1, _bold ? 0.01f : 0.1f).SetEase(Ease::InOutQuad);
}

void HighContrastBackground::Follow(Vec3 position, Vec2 size, float labelAlpha) {
  _image->Object().SetLocalPosition(position);
  // The padding is the total for each axis: a text of 300 by 50 gets a card of 380 by 130.
  _image->Box().SetSize(size + PADDING);
  _image->SetAlpha(labelAlpha);
}

void HighContrastBackground::FadeOutBackgroundLines() {
  if (!Showing()) return;
  tween::Kill(*_fade);
  tween::Fade(*_fade, *_fade, 0, 0.2f)
      .SetEase(Ease::InOutQuad)
      .OnComplete([card = &_fade->Object()] { card->SetActive(false); });
}

void HighContrastBackground::ClearBackgroundLines() {
  tween::Kill(*_fade);
  _fade->Alpha = 0;
  _fade->Object().SetActive(false);
}

void HighContrastBackground::SetColour(Color colour) {
  // Keeps the alpha that Follow last set.
  _image->SetColor(WithAlpha(colour, _image->GetColor().a));
}

bool HighContrastBackground::Showing() const { return _fade && _fade->Object().Active(); }

}  // namespace perch
