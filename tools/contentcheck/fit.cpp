#include <algorithm>

#include "contentcheck/checks.h"
#include "core/localisation/localisation_manager.h"
#include "engine/text/font.h"
#include "engine/text/typeset.h"
#include "engine/text/unicode.h"
#include "scenes/shared/speech.h"
#include "screens/custom_layout_config.h"
#include "screens/dialogue_layouts.h"
#include "speech/speech_markup.h"

namespace perch::contentcheck {
namespace {

// In interface units, of which a 540 pixel window shows 1200. Labels can shrink further than this,
// but no longer to a size that is pleasant to read.
constexpr float READABLE_SPEECH = 56;
constexpr float READABLE_VERSE = 50;
constexpr float READABLE_OPTION = 38;

// As long as the player's line of a poem can be.
constexpr const char* LONG_VERSE = "Whatever we two may become";

struct Box {
  Vec2 size;
  TextStyle style;

  bool operator==(const Box&) const = default;
};

// The bird's label as it is laid out on those screens, in every window shape.
std::vector<Box> LabelBoxes(std::initializer_list<ScreenPosition> screens, bool bold, float size) {
  std::vector<Box> boxes;
  for (const ScreenPosition screen : screens) {
    for (const BirdDialogueLayout& layout : *DialogueLayouts::GetLayoutForState(screen, bold)) {
      Box box{Speech::LABEL_SIZE, Speech::LABEL_STYLE};
      box.style.size = size;
      box.style.wrap = !layout.WrappingDisabled;
      box.style.margins = {layout.LeftMargin, layout.TopMargin, layout.RightMargin,
                           layout.BottomMargin};
      if (std::ranges::find(boxes, box) == boxes.end()) boxes.push_back(box);
    }
  }
  return boxes;
}

std::vector<Box> BoxesFor(Text::Kind kind, bool bold) {
  using enum ScreenPosition;
  switch (kind) {
    case Text::Kind::Speech:
      return LabelBoxes({Left, Default, Right, ArtGallery, Poetry, Garden}, bold, READABLE_SPEECH);
    case Text::Kind::Verse: return LabelBoxes({PoemReading}, false, READABLE_VERSE);
    case Text::Kind::Option: {
      Box button{Speech::OPTION_SIZE, Speech::OPTION_STYLE};
      button.style.size = READABLE_OPTION;
      return {button};
    }
    default: return {};
  }
}

// A line of speech may be marked bold; everything else is set in the regular face.
bool IsBold(const Text& text) {
  return text.kind == Text::Kind::Speech && LineMarkup::Read(text.text).Bold;
}

const Font* FontOf(const Text& text) {
  const auto fonts = LocalisationManager::GetFonts(text.language);
  return IsBold(text) ? fonts.BoldFont : fonts.RegularFont;
}

bool Fits(const std::string& shown, const Font* font, Box box) {
  box.style.font = font;
  box.style.minSize = 0;
  box.style.balance = false;
  return Typeset(shown, box.style, {-box.size / 2.f, box.size / 2.f}).fits;
}

// The box of that kind whose lines are the shortest, with the game's own style.
std::optional<Box> NarrowestBox(Text::Kind kind, bool bold) {
  std::optional<Box> narrowest;
  const auto width = [](const Box& box) {
    return box.size.x - box.style.margins.left - box.style.margins.right;
  };
  for (Box box : BoxesFor(kind, bold)) {
    if (!box.style.wrap) continue;
    const TextStyle& game = kind == Text::Kind::Option ? Speech::OPTION_STYLE : Speech::LABEL_STYLE;
    box.style.size = game.size;
    box.style.minSize = game.minSize;
    if (!narrowest || width(box) < width(*narrowest)) narrowest = box;
  }
  return narrowest;
}

}  // namespace

std::vector<std::string> LaidOut(const Text& text) {
  const std::string shown = AsShown(text);
  std::optional<Box> box = NarrowestBox(text.kind, IsBold(text));
  if (!box) return {shown};
  box->style.font = FontOf(text);
  const TextBlock block = Typeset(shown, box->style, {-box->size / 2.f, box->size / 2.f});
  std::vector<std::u32string> lines(std::max(block.lineCount, 1));
  for (const TextCharacter& character : block.characters) {
    if (character.codePoint != U'\n') lines[character.line] += character.codePoint;
  }
  std::vector<std::string> laid;
  for (const std::u32string& line : lines) laid.push_back(unicode::Trim(unicode::Encode(line)));
  return laid;
}

void CheckFit(const std::vector<Text>& texts, Report& report) {
  for (const Text& text : texts) {
    const bool bold = IsBold(text);
    const Font* font = FontOf(text);
    std::string shown = IsPoemBlank(text) ? LONG_VERSE : AsShown(text);

    const std::u32string missing = Typeset(shown, {.font = font, .wrap = false}, {}).missing;
    for (const char32_t character : missing) {
      report.Fault(text.place, "no font draws U+{:04X}", uint32_t(character));
    }

    // A verse never wraps, and shares its box with three more.
    if (text.kind == Text::Kind::Verse) shown += fmt::format("\n{0}\n{0}\n{0}", LONG_VERSE);
    const auto fits = [&](const Box& box) { return Fits(shown, font, box); };
    if (!std::ranges::all_of(BoxesFor(text.kind, bold), fits)) {
      report.Fault(text.place, "does not fit its box at a readable size: \"{}\"", AsShown(text));
    }
  }
}

}  // namespace perch::contentcheck
