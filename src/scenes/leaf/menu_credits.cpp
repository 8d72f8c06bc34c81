/*
 * Builds the three pages of the credits (makers, translations and thanks) on one sheet, with
 * arrows to turn them and a button back. The texts come from the localisation tables and from the
 * "credits" data, and each page is laid out downwards from its title. BuildCreditsPages hands the
 * pages to a CreditsMenu and stores both the sheet and that menu in the menus' parts.
 */
#include "audio/main_ui_audio.h"
#include "core/localisation/localisation_manager.h"
#include "core/localisation/localised_dialogue.h"
#include "engine/assets/assets.h"
#include "scenes/leaf/menu_pages.h"
#include "scenes/shared/paper.h"
#include "screens/menus/credits_menu.h"
#include "speech/dialogue_config.h"

namespace perch {
namespace {

// The box is 1.8 times as high as the letters, so a line of size 50 gets 90.
void AddLine(SceneObject& page, const std::string& key, float y, float size, Color color) {
  AddLocalisedLabel(page, key, {{0, y}, {860, size * 1.8f}}, {.size = size}, color);
}

SceneObject& AddMakers(SceneObject& sheet) {
  // The whole page is shifted down by 70, so the y values below are not those of the sheet: the
  // title at 220 stands at 150.
  SceneObject& page = ui::AddBox(sheet, "Makers", {.at = {0, -70}});
  ui::AddImage(page, "Feathers", {.at = {0, 520}}, "interlude/feathers");
  ui::AddLabel(page, "Title", {.at = {0, 220}}, "Perch", {.size = 210}, paper::INK);
  ui::AddImage(page, "Rule", {.at = {0, 40}}, "menu/rule");
  AddLine(page, "Credits_MadeBy", -90, 54, paper::RUST);
  AddLine(page, "Credits_Contributors", -200, 74, paper::INK);
  AddLine(page, "Credits_Work", -310, 48, paper::SEPIA);
  return page;
}

SceneObject& AddTranslations(SceneObject& sheet) {
  SceneObject& page = ui::AddBox(sheet, "Translations", {});
  paper::AddTitle(page, "Credits_Translations", 640);
  AddLine(page, "Credits_Contributors", 470, 58, paper::RUST);
  const LocalisedDialogue* texts = LocalisationManager::GetUILookup();
  // Without a lookup table the loop doesn't run, and the page keeps just its headings. The index
  // doubles as the Language value, so the list and the enum must stay in the same order.
  for (size_t i = 0; texts && i < DialogueConfig::LANGUAGES.size(); ++i) {
    const auto language = static_cast<Language>(i);
    // Each language is named in its own words and its own font, since one font may lack another
    // script's letters. A missing name leaves an empty line, not a shift of the rest.
    ui::AddLabel(page, DialogueConfig::LANGUAGES[i], {.at = {0, 320 - 104.f * i}},
                 texts->GetLocalisedString("Language_Name", language).value_or(""),
                 {.font = LocalisationManager::GetFonts(language).RegularFont, .size = 60},
                 paper::INK);
  }
  return page;
}

// Each borrowed thing beside its licence; a long list runs in two columns.
SceneObject& AddThanks(SceneObject& sheet) {
  constexpr float ROW = 62;
  SceneObject& page = ui::AddBox(sheet, "Thanks", {});
  paper::AddTitle(page, "Credits_Thanks", 700);
  // A cursor that moves down as things are added. A group of seven has its heading at 555 and four
  // rows at 479, 417, 355 and 293, and the next heading follows at 195.
  float y = 555;
  for (const Data& borrowed : Assets::GetData("credits")) {
    AddLine(page, borrowed.Key(), y, 52, paper::RUST);
    // Six entries still fit in one column; the seventh brings in the second.
    const size_t columns = borrowed.Size() > 6 ? 2 : 1;
    const float width = columns == 1 ? 680 : 415;
    y -= 14;
    for (size_t i = 0; i < borrowed.Size(); ++i) {
      // With two columns y drops at even entries only, so an odd one lands beside its neighbour.
      // The columns are centred at -232 and 232 and are 415 wide, which leaves 49 between them.
      if (i % columns == 0) y -= ROW;
      const ui::Place cell{{columns == 1 ? 0 : i % 2 == 0 ? -232 : 232, y}, {width, ROW}};
      const Data& entry = borrowed[i];
      // Name and licence share one cell, aligned to opposite sides, so a long name can run into
      // its licence.
      ui::AddLabel(page, entry.Key(), cell, entry.Key(),
                   {.size = 40, .alignment = TextAlignment::Left}, paper::INK);
      ui::AddLabel(page, "Licence", cell, entry.AsString(),
                   {.size = 32, .alignment = TextAlignment::Right}, paper::SEPIA);
    }
    y -= 98;
  }
  return page;
}

}  // namespace

// Needs menus.Parts.audio to be set already, as the arrows' sound is subscribed through it.
void BuildCreditsPages(Menus& menus) {
  menus.Parts.creditsGroup = paper::AddPage(menus.Canvas, "CreditsPage");
  SceneObject& sheet = menus.Parts.creditsGroup->Object();
  // The order of this list is the order of the pages, and a braced list also builds them from left
  // to right.
  const std::vector<Ref<SceneObject>> pages = {AddMakers(sheet), AddTranslations(sheet),
                                               AddThanks(sheet)};
  Button& left = paper::AddArrow(sheet, "PreviousCredits", {-270, -760}, true);
  Button& right = paper::AddArrow(sheet, "NextCredits", {270, -760}, false);
  auto& credits = menus.Canvas.Add<CreditsMenu>(pages, left.Object(), right.Object());
  left.EventClick.Subscribe(credits, &CreditsMenu::PressedLeft);
  right.EventClick.Subscribe(credits, &CreditsMenu::PressedRight);
  for (Button* arrow : {&left, &right}) {
    arrow->EventClick.Subscribe(*menus.Parts.audio, &MainUIAudio::PlaySideArrow);
  }
  // The button spans -190 to 190, between the arrows at -270 and 270. It closes the credits
  // through the pause menu, not through CreditsMenu.
  paper::AddMainButton(sheet, "UI_Back", {0, -760}, 380)
      .EventClick.Subscribe(menus.Menu, &PauseMenu::CloseCreditsMenu);
  menus.Parts.credits = credits;
}

}  // namespace perch
