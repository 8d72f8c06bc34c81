#include "engine/text/line_breaks.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/text/unicode.h"

namespace perch {
namespace {

std::vector<LineBreak> Breaks(std::string_view text, std::string_view language) {
  return FindLineBreaks(unicode::Decode(text), language);
}

// Where the greedy lines of a text end, with every character as wide as every other.
std::vector<std::string> Wrapped(std::string_view text, std::string_view language, int perLine) {
  const std::u32string decoded = unicode::Decode(text);
  const std::vector<float> advances(decoded.size(), 1.f);
  const WrappedLines wrapped =
      WrapLines(decoded, FindLineBreaks(decoded, language), advances, float(perLine), false, false);
  std::vector<std::string> lines;
  for (int begin = 0; const int end : wrapped.ends) {
    lines.push_back(unicode::Encode(std::u32string_view(decoded).substr(begin, end - begin)));
    begin = end;
  }
  return lines;
}

TEST(LineBreaks, TakeEveryScalarValue) {
  std::u32string text;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c < 0xD800 || c > 0xDFFF) text += c;
  }
  for (const char* language : {"en", "zh-Hans"}) {
    const std::vector<LineBreak> breaks = FindLineBreaks(text, language);
    ASSERT_EQ(breaks.size(), text.size());
    EXPECT_EQ(breaks.back(), LineBreak::Forced);
    // A line may end after each ideograph.
    const auto ends =
        std::ranges::count_if(breaks, [](LineBreak b) { return b > LineBreak::Never; });
    EXPECT_GT(ends, 90'000) << language;
  }
  // Nor does a value beyond them, or half of a pair of UTF-16 units.
  EXPECT_EQ(FindLineBreaks(U"a\xD800 \x110000 b", "en").size(), 6u);
}

TEST(LineBreaks, NeverPartAPictureOrALetterFromItsMarks) {
  // With room for one code point, a word is cut only between what a reader sees as one.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"Ana 🇫🇷🇩🇪", {"A", "n", "a ", "🇫🇷", "🇩🇪"}},
      {"👩‍👩‍👧‍👦👍🏽🏳️‍🌈",
       {"👩‍👩‍👧‍👦", "👍🏽", "🏳️‍🌈"}},
      {"e\u0301\u0302e\u0301x", {"e\u0301\u0302", "e\u0301", "x"}},
      {"🇫🇷🇫", {"🇫🇷", "🇫"}},
  };
  for (const auto& [text, lines] : cases) {
    for (const char* language : {"en", "ja", "zh-Hans"}) {
      EXPECT_EQ(Wrapped(text, language, 1), lines) << text << " in " << language;
    }
  }
}

TEST(LineBreaks, FollowTheLanguageOfTheTextAndNotItsCharacters) {
  // A Chinese line breaks the same with either middle dot (though neither starts a line), and with
  // a name in kana.
  const auto chinese = Breaks("我们一起·走吧", "zh-Hans");
  auto katakanaDot = Breaks("我们一起・走吧", "zh-Hans");
  katakanaDot[3] = chinese[3];
  EXPECT_EQ(katakanaDot, chinese);
  EXPECT_EQ(Breaks("我们一起ミナ走吧", "zh-Hans")[2], chinese[2]);
  // 一起 is one word; between 我们 and 一起 is as good as between any two words.
  EXPECT_EQ(chinese[2], LineBreak::Within);
  EXPECT_NE(chinese[1], LineBreak::Within);
  // Japanese has rules of its own for the same characters, as between kanji of one word.
  EXPECT_EQ(Breaks("一起", "ja")[0], LineBreak::Inside);
  EXPECT_EQ(Breaks("ちょっと", "ja")[2], LineBreak::Never);
}

TEST(LineBreaks, ChineseBreaksBetweenWordsWhereTheLinesAllowIt) {
  // Evened out, the two lines would part 知道; with one more on the first, they part no word.
  const std::u32string text = U"所以现在我也不知道自己做了什么。";
  const std::vector<float> advances(text.size(), 1.f);
  const WrappedLines wrapped =
      WrapLines(text, FindLineBreaks(text, "zh-Hans"), advances, 9, true, true);
  EXPECT_THAT(wrapped.ends, testing::ElementsAre(9, 16));
  EXPECT_EQ(wrapped.within, 0);
}

TEST(LineBreaks, NoBreakSpacesHoldTheirWordsTogether) {
  // Korean glues a number to its counter, French its punctuation to the word.
  for (const auto& [text, language] : {std::pair{"사과 두\u00A0개", "ko"},
                                       std::pair{"Ah bon\u202F? Il a dit\u00A0: oui\u202F!", "fr"},
                                       std::pair{"« \u00A0oui\u00A0»", "fr"}}) {
    const std::u32string decoded = unicode::Decode(text);
    const std::vector<LineBreak> breaks = FindLineBreaks(decoded, language);
    for (std::size_t i = 0; i + 1 < decoded.size(); ++i) {
      const bool glued = decoded[i] == 0xA0 || decoded[i] == 0x202F || decoded[i + 1] == 0xA0 ||
                         decoded[i + 1] == 0x202F;
      if (glued) EXPECT_LE(breaks[i], LineBreak::Never) << text << " at " << i;
    }
  }
  EXPECT_THAT(Wrapped("Il a dit\u00A0: oui", "fr", 9),
              testing::ElementsAre("Il a ", "dit\u00A0: oui"));
}

TEST(LineBreaks, WrappingTakesTimeInProportionToTheText) {
  const auto work = [](std::u32string_view piece, int times, float width) {
    std::u32string text;
    for (int i = 0; i < times; ++i) text += piece;
    const std::vector<LineBreak> breaks = FindLineBreaks(text, "en");
    std::vector<float> advances;
    for (const char32_t c : text) advances.push_back(c == 0x200B || c == 0x301 ? 0.f : 1.f);
    return WrapLines(text, breaks, advances, width, true, true).looked;
  };
  const std::u32string_view pieces[] = {U"a",       U" ",      U"word ",  U"\u200B",
                                        U"a\u0301", U"\u0301", U"一起看", U"a b\n"};
  for (const std::u32string_view piece : pieces) {
    for (const float width : {30.f, std::numeric_limits<float>::max()}) {
      const std::size_t shorter = work(piece, 2'000, width);
      const std::size_t longer = work(piece, 20'000, width);
      // Ten times the text, and about ten times the work; as the square it would be a hundred.
      EXPECT_LT(longer, 13 * shorter) << unicode::Encode(piece) << " at " << width;
    }
  }
}

}  // namespace
}  // namespace perch
