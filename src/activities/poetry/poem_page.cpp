/*
 * Sets the text first and then tints its character quads, finding the player's line by counting
 * line breaks up to BlankLineIndex.
 */
#include "activities/poetry/poem_page.h"

#include "activities/poetry/poem.h"
#include "activities/poetry/poetry_scene_recital.h"
#include "core/localisation/localisation_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/rich_text.h"
#include "engine/ui/text_label.h"

namespace perch {

void PoemPage::Show(const Poem& poem, int index) {
  TextLabel& label = *_settings.poemText;
  label.SetFont(LocalisationManager::GetFonts(poem.Language).RegularFont);
  label.SetText(poem.FullText);
  const std::vector<RichText::Character> characters = RichText::Parse(poem.FullText);
  const std::span<CharacterQuad> quads = label.Quads();
  int line = 0;
  // Parsed characters and quads are matched by index, and the shorter list sets the end.
  for (size_t i = 0; i < std::min(characters.size(), quads.size()); ++i) {
    // With a BlankLineIndex of 2, the characters after the second break and before the third take
    // the player's ink.
    line += characters[i].codePoint == U'\n';
    quads[i].Colour = line == poem.BlankLineIndex ? _settings.playerInk : label.GetColor();
  }
  _settings.pageNumber->SetText(std::to_string(index + 1));
  // GetAgeFromTitle gives 0 to 3 and at() throws past the end, so the list needs four sprites.
  _settings.keepsake->SetSprite(
      _settings.keepsakes.at(PoetrySceneRecital::GetAgeFromTitle(poem.Name)));
}

}  // namespace perch
