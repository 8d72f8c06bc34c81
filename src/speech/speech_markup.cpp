/*
 * Turns the brace marks in a line of speech into flags, plain text and character ranges.
 * LineMarkup reads bold and rainbow and leaves the other marks in its text; EffectMarkup then
 * takes those out and records which characters each effect covers. Ranges count code points, not
 * bytes, so the text is decoded before they are measured.
 */
#include "speech/speech_markup.h"

#include "core/util/text_utils.h"
#include "engine/log.h"
#include "engine/text/unicode.h"

namespace perch {
namespace {

// Replaces both ends of a kind of mark all through the text, if it has any.
bool Unmark(std::string& text, std::string_view closer, std::string_view openWith = "",
            std::string_view closeWith = "") {
  // An opening brace does not tell its kind, so every one is replaced, even that of another mark.
  // "{hi/t}" becomes "<size=70>hi</size>".
  if (!TextUtils::Contains(text, "{") || !TextUtils::Contains(text, closer)) return false;
  text = TextUtils::Replace(TextUtils::Replace(text, "{", openWith), closer, closeWith);
  return true;
}

// Takes the b out of every closer that starts with one. The "/b" of "and/but" is no closer.
bool TakeBoldLetters(std::string& text) {
  bool found = false;
  for (size_t at = text.find("/b"); at != text.npos; at = text.find("/b", at + 1)) {
    const size_t end = text.find_first_not_of("wsoter", at + 2);
    if (end == text.npos || text[end] != '}') continue;
    text.erase(at + 1, 1);
    found = true;
  }
  return found;
}

// Takes the first whole mark out of the text, and notes what it asks for.
void TakeMark(std::u32string& text, bool oldAgeMode, EffectMarkup& markup) {
  size_t open = text.npos;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') open = i;
    if (text[i] != '}' || open == text.npos || i < open + 3 || text[i - 2] != '/') continue;
    const char32_t letter = oldAgeMode ? 'o' : text[i - 1];
    if (std::u32string_view(U"owsr").find(letter) == text.npos) continue;
    if (letter == 'o') markup.Slow = markup.Old = true;
    if (letter != 'r') {
      const TextEffect effect = letter == 'w' ? TextEffect::Wavey : TextEffect::Shake;
      // In "{hi/w}" the closing brace is at 5, so the range is 0 to 1, the place of "hi" once the
      // marks are gone.
      markup.Ranges.push_back({effect, int(open), int(i) - 4});
    }
    // The closer goes first, since erasing the opening brace would shift it.
    text.erase(i - 2, 3).erase(open, 1);
    return;
  }
}

}  // namespace

LineMarkup LineMarkup::Read(std::string_view line) {
  LineMarkup markup{.Text = std::string(line)};
  if (Unmark(markup.Text, "/b}")) {
    markup.Bold = true;
    return markup;
  }
  markup.Bold = TakeBoldLetters(markup.Text);
  markup.Rainbow = TextUtils::Contains(markup.Text, "r}");
  // In "{hi/wr}" the r can go, as w still names the mark. A lone "/r}" must keep its letter for
  // TakeMark to recognise it.
  if (!TextUtils::Contains(markup.Text, "/r}")) {
    markup.Text = TextUtils::Replace(markup.Text, "r}", "}");
  }
  return markup;
}

EffectMarkup EffectMarkup::Read(std::string_view source, bool oldAgeMode) {
  EffectMarkup markup{.Slow = oldAgeMode, .Old = oldAgeMode};
  std::string text(source);
  if (oldAgeMode) Unmark(text, "/w}");
  // Tested before the tiny and slow marks are removed, so a text with only those does not float.
  // An unmarked "Hey" floats from FROM_START to 2.
  if (oldAgeMode || !TextUtils::Contains(text, "{")) {
    markup.Ranges.push_back({oldAgeMode ? TextEffect::Shake : TextEffect::Floaty,
                             TextEffectInfo::FROM_START, int(unicode::Decode(text).size()) - 1});
  }
  if (Unmark(text, "/t}", "<size=70>", "</size>")) markup.Effect = TextEffect::Tiny;
  if (Unmark(text, "/e}")) markup.Slow = true;

  std::u32string characters = unicode::Decode(text);
  for (int pass = 1; characters.find('{') != characters.npos; ++pass) {
    TakeMark(characters, oldAgeMode, markup);
    // A brace that TakeMark cannot match stays in the text, so this limit is what ends the loop.
    if (pass < MAX_MARKS) continue;
    Log::Warning("More than 5 effects? This is probably a mistype! Check line {}",
                 unicode::Encode(characters));
    break;
  }
  markup.Text = unicode::Encode(characters);
  // The first range outranks Tiny, which stands only when there are no ranges.
  if (!markup.Ranges.empty()) markup.Effect = markup.Ranges.front().effect;
  return markup;
}

}  // namespace perch
