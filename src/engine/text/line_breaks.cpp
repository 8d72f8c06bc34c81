#include "engine/text/line_breaks.h"

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>

#include "engine/text/breakers.h"
#include "engine/text/unicode.h"

namespace perch {
namespace {

// The no-break spaces glue a number to its counter and French punctuation to its word.
constexpr std::u32string_view NEVER_FIRST =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー〜～…‥—・»!?:;\u00A0\u202F";
constexpr std::u32string_view SENTENCE_ENDS = U".!?…。！？";
constexpr std::u32string_view CLAUSE_ENDS = U",;:—、，；：";
constexpr std::u32string_view CLOSING_QUOTES = U"\"”’」』";
constexpr std::u32string_view CHINESE_PARTICLES = U"的了吗嗎呢吧啊呀们們着著过過么麼子儿兒";

bool Among(char32_t c, std::u32string_view set) { return set.find(c) != set.npos; }
bool IsHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }
bool IsKatakana(char32_t c) { return c >= 0x30A1 && c <= 0x30FF; }
bool IsHan(char32_t c) { return c >= 0x3400 && c <= 0x9FFF; }
bool IsHangul(char32_t c) {
  return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) ||
         (c >= 0x3131 && c <= 0x318E);
}

bool IsLanguage(std::string_view tag, std::string_view language) {
  return tag.starts_with(language) &&
         (tag.size() == language.size() || tag[language.size()] == '-');
}

// Scripts without spaces may break anywhere, but the changes of script show where words begin.
LineBreak RateUnspaced(char32_t before, char32_t after) {
  if (before == U'を') return LineBreak::Ordinary;
  if (IsHiragana(after) || Among(after, CHINESE_PARTICLES)) return LineBreak::Awkward;
  if (IsKatakana(before) && IsKatakana(after)) return LineBreak::Awkward;
  if (IsHan(before) && IsHan(after) && !Among(before, CHINESE_PARTICLES)) return LineBreak::Awkward;
  if (Among(before, U"おご")) return LineBreak::Awkward;
  return LineBreak::Ordinary;
}

// Japanese is written in phrases: a word in kanji or katakana, then the kana that inflect it and
// the particle that ties it to the next. A phrase ends where a particle meets the next word. Kana
// that follow kanji or katakana belong to them, as do more kanji, and other kana before a kanji
// are most often the start of its word (むこう岸) or a word that leans on it (いい日).
LineBreak RateJapanese(char32_t before, char32_t after, bool betweenWords) {
  constexpr std::u32string_view PARTICLES = U"はがをにへとでものやかねよてらどば";
  if (before == U'を') return LineBreak::Phrase;
  // A small tsu doubles the sound after it, so it is never the end of a word.
  if (Among(before, U"っッ")) return LineBreak::Never;
  // Between kana, the dictionary knows better where a word ends, though not before a particle.
  if (IsHiragana(after)) {
    const bool wordEnds = betweenWords && IsHiragana(before) && !Among(after, PARTICLES);
    return wordEnds ? LineBreak::Unclear : LineBreak::Inside;
  }
  if (IsKatakana(after) || IsHan(after)) {
    if (IsHiragana(before))
      return Among(before, PARTICLES) ? LineBreak::Phrase : LineBreak::Unclear;
    const bool sameScript = IsKatakana(before) == IsKatakana(after);
    if (IsKatakana(before) || IsHan(before))
      return sameScript ? LineBreak::Inside : LineBreak::Awkward;
  }
  return LineBreak::Ordinary;
}

// Chinese may break between any two characters, but reads best between the words of the
// dictionary.
LineBreak RateChinese(char32_t before, char32_t after, bool betweenWords) {
  return betweenWords ? RateUnspaced(before, after) : LineBreak::Within;
}

// Rates a break after `index`, where Unicode allows one.
LineBreak Rate(std::u32string_view text, std::size_t index, std::string_view language,
               const std::vector<bool>& wordEnds) {
  const char32_t after = text[index + 1];
  const bool spaced = unicode::IsSpace(text[index]);
  const std::size_t at = index;
  while (index > 0 && unicode::IsSpace(text[index])) --index;
  while (index > 0 && Among(text[index], CLOSING_QUOTES)) --index;
  const char32_t before = text[index];
  if (Among(after, NEVER_FIRST) || before == U'«') return LineBreak::Never;
  if (!spaced && (IsHangul(before) || IsHangul(after))) return LineBreak::Never;
  if (Among(before, SENTENCE_ENDS)) return LineBreak::Sentence;
  if (Among(before, CLAUSE_ENDS)) return LineBreak::Clause;
  if (spaced) return LineBreak::Ordinary;
  if (IsLanguage(language, "ja")) return RateJapanese(before, after, wordEnds[at]);
  if (IsLanguage(language, "zh")) return RateChinese(before, after, wordEnds[at]);
  return RateUnspaced(before, after);
}

// Far more than any line of the game holds at its smallest, and few enough that a text as long as
// any takes little time.
constexpr int MOST_ON_A_LINE = 500;

// In the same measure as a line's unused share of the width, squared.
float Penalty(LineBreak quality) {
  switch (quality) {
    case LineBreak::Inside: return 0.7f;
    case LineBreak::Unclear: return 0.5f;
    case LineBreak::Within: return 0.7f;
    case LineBreak::Awkward: return 0.42f;
    case LineBreak::Phrase:
    case LineBreak::Ordinary: return 0.22f;
    case LineBreak::Clause: return 0.1f;
    default: return 0;
  }
}

// The best way found so far to set the text up to some character.
struct Route {
  int splits = std::numeric_limits<int>::max();
  int inside = 0;  // Breaks inside a word of a script without spaces.
  int lines = 0;
  float cost = 0;
  int from = 0;

  // Whole words may be worth another line; otherwise the fewest lines come first.
  bool Better(const Route& other, bool wholeWords) const {
    if (wholeWords) {
      return std::tie(splits, inside, lines, cost) <
             std::tie(other.splits, other.inside, other.lines, other.cost);
    }
    return std::tie(splits, lines, cost) < std::tie(other.splits, other.lines, other.cost);
  }
};

}  // namespace

std::vector<LineBreak> FindLineBreaks(std::u32string_view text, std::string_view language) {
  std::vector<LineBreak> breaks(text.size(), LineBreak::Joined);
  if (text.empty()) return breaks;

  const std::vector<bool> starts = unicode::CharacterStarts(text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (starts[i + 1]) breaks[i] = LineBreak::Never;
  }
  const Utf16 units(text);
  std::vector<bool> wordEnds(text.size());
  if (IsLanguage(language, "zh") || IsLanguage(language, "ja")) {
    EachBoundary(Breakers::Words(language), units, [&](int i, bool) { wordEnds[i] = true; });
  }
  std::vector<bool> allowed(text.size());
  EachBoundary(Breakers::Lines(language), units, [&](int i, bool hard) {
    allowed[i] = true;
    if (hard) breaks[i] = LineBreak::Forced;
  });
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (allowed[i] && breaks[i] != LineBreak::Forced) breaks[i] = Rate(text, i, language, wordEnds);
  }
  breaks.back() = LineBreak::Forced;
  return breaks;
}

WrappedLines WrapLines(std::u32string_view text, std::span<const LineBreak> breaks,
                       std::span<const float> advances, float width, bool balanced,
                       bool wholeWords) {
  const int count = int(text.size());
  // Without a width, only the text's own line ends end lines.
  const bool unbounded = width == std::numeric_limits<float>::max();
  std::vector<bool> spaces(count + 1);
  for (int i = 0; i < count; ++i) spaces[i] = unicode::IsSpace(text[i]);
  std::vector<Route> routes(count + 1);
  routes[0].splits = 0;
  std::size_t looked = 0;
  for (int start = 0; start < count; ++start) {
    const Route& here = routes[start];
    if (here.splits == Route().splits) continue;
    float pen = 0;
    float inked = 0;  // Spaces may hang over the end of a line.
    bool ended = false;
    for (int last = start; last < count; ++last) {
      ++looked;
      pen += advances[last];
      if (!spaces[last]) inked = pen;
      // Characters without width would never fill a line.
      const bool full = last - start >= MOST_ON_A_LINE;
      if ((inked > width || full) && ended) break;
      if (unbounded && breaks[last] != LineBreak::Forced) continue;
      const bool split = breaks[last] <= LineBreak::Never;
      if (split && !full && (breaks[last] == LineBreak::Joined || spaces[last + 1])) {
        continue;
      }
      // Greedy lines push the slack towards the end, by charging for each character put off.
      const float slack = 1 - inked / width;
      const float cost = balanced ? slack * slack + Penalty(breaks[last]) : float(count - last);
      const Route route{here.splits + split, here.inside + MayPartAWord(breaks[last]),
                        here.lines + 1, here.cost + cost, start};
      if (route.Better(routes[last + 1], wholeWords)) routes[last + 1] = route;
      ended = true;
      if (breaks[last] == LineBreak::Forced) break;
    }
  }

  WrappedLines wrapped{.splitWord = routes[count].splits > 0, .looked = looked};
  for (int end = count; end > 0; end = routes[end].from) {
    wrapped.ends.push_back(end);
    wrapped.awkward += breaks[end - 1] == LineBreak::Awkward;
    wrapped.inside += breaks[end - 1] == LineBreak::Inside;
    wrapped.unclear += breaks[end - 1] == LineBreak::Unclear;
    wrapped.within += breaks[end - 1] == LineBreak::Within;
    wrapped.phrases += breaks[end - 1] == LineBreak::Phrase;
  }
  std::reverse(wrapped.ends.begin(), wrapped.ends.end());
  return wrapped;
}

}  // namespace perch
