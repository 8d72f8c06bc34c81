/*
 * Checks what Typeset makes of a text, a style and a box: where lines end, what size is settled
 * on, where the text lies and which face draws it. The typesetting tests read this from the
 * TextBlock that comes back, and LinesOf turns its characters into plain lines to compare. The
 * rest covers the distance field of one glyph and the unicode helpers, which need no App.
 */
#include "engine/text/typeset.h"

#include <gmock/gmock.h>

#include "engine/app.h"
#include "engine/text/distance_field.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/rich_text.h"
#include "engine/text/unicode.h"

namespace perch {
namespace {

using testing::ElementsAre;

// Gathers the characters by their line number, so a line without any stays in the result as an
// empty string. Trimming drops the space where a line was broken, which lets the expected lines be
// written without it.
std::vector<std::string> LinesOf(const TextBlock& block) {
  std::vector<std::u32string> lines(block.lineCount);
  for (const TextCharacter& character : block.characters) {
    lines[character.line] += character.codePoint;
  }
  std::vector<std::string> trimmed;
  for (const auto& line : lines) trimmed.push_back(unicode::Trim(unicode::Encode(line)));
  return trimmed;
}

// The box is centred on the origin with y pointing up: 1000 by 400 runs from -500 to 500 and from
// -200 to 200.
Rect Box(float width, float height) { return Rect::Around({0, 0}, {width, height}); }

class TypesetTest : public testing::Test {
protected:
  App app;
};

TEST_F(TypesetTest, NoWidthBreaksALineWhereItsLanguageForbids) {
  struct Case {
    const char* font;
    std::string text;
    std::vector<std::string> neverFirst;
  };
  // Each entry in neverFirst could begin a line only after a forbidden break. The Korean ones are
  // syllables from inside a word; in the French line, oui at the start would mean a break behind
  // the opening quote.
  const Case cases[] = {
      {"Fonts/Japanese/Regular",
       "ちょっと待って。ずーっと見てたよ！",
       {"ょ", "っ", "ー", "。", "！"}},
      {"Fonts/Korean/Regular", "오늘은 나뭇잎을 세어 봤어", {"늘", "은", "뭇", "잎", "을", "어"}},
      {"Fonts/ChineseSimplified/Regular", "我今天数了叶子，一共十一片。", {"，", "。"}},
      {"Fonts/English/Regular", "Ah bon ? Il a dit « oui » hier !", {"?", "»", "oui", "!"}}};
  for (const auto& [font, text, neverFirst] : cases) {
    for (float width = 420; width < 1000; width += 20) {
      const TextStyle style{.font = Font::Load(font), .size = 100, .balance = false};
      const TextBlock block = Typeset(text, style, Box(width, 2000));
      EXPECT_TRUE(block.fits) << text << " at " << width;
      for (const std::string& line : LinesOf(block)) {
        for (const std::string& start : neverFirst) EXPECT_FALSE(line.starts_with(start)) << line;
      }
    }
  }
}

TEST_F(TypesetTest, BalancedLinesLeaveNoWordAloneAndPreferPunctuation) {
  const std::string text = "I got to eleven, and then one fell off.";
  EXPECT_THAT(LinesOf(Typeset(text, {.size = 60, .balance = false}, Box(900, 400))),
              ElementsAre("I got to eleven, and then one fell", "off."));
  // Balance is on unless a style turns it off. The same text at the same width then breaks after
  // the comma, where filling the first line left a single word behind.
  EXPECT_THAT(LinesOf(Typeset(text, {.size = 60}, Box(900, 400))),
              ElementsAre("I got to eleven,", "and then one fell off."));
  EXPECT_THAT(LinesOf(Typeset("a\n\nb", {}, Box(900, 400))), ElementsAre("a", "", "b"));
}

TEST_F(TypesetTest, ShrinksToFitRatherThanCutAWord) {
  const std::string word = "Eichhörnchenversammlung";
  const TextBlock shrunk = Typeset(word, {.size = 100, .minSize = 30}, Box(600, 600));
  EXPECT_TRUE(shrunk.fits);
  EXPECT_EQ(shrunk.lineCount, 1);
  // The lower limit matters as much as the upper: the size has to be nearly the largest that fits
  // 600, not merely one that does.
  EXPECT_THAT(shrunk.bounds.Width(), testing::AllOf(testing::Gt(585), testing::Le(600.1)));

  // At 90 the word is still wider than 600 and may shrink no further, so it is cut over two lines
  // and the block reports that it does not fit.
  const TextBlock cut = Typeset(word, {.size = 100, .minSize = 90}, Box(600, 600));
  EXPECT_FALSE(cut.fits);
  EXPECT_EQ(cut.lineCount, 2);
  EXPECT_EQ(Typeset("Hi", {.size = 100, .minSize = 30}, Box(600, 600)).size, 100);
}

TEST_F(TypesetTest, JapaneseShrinksALittleToBreakBetweenPhrases) {
  const TextStyle style{.font = Font::Load("Fonts/Japanese/Regular"), .size = 90, .minSize = 40};
  EXPECT_THAT(
      LinesOf(Typeset("今日は葉っぱを数えたんだ。十一まで数えたら、一枚落ちちゃった。", style,
                      Box(980, 340))),
      ElementsAre("今日は葉っぱを数えたんだ。", "十一まで数えたら、", "一枚落ちちゃった。"));
}

// As the bird says them, in the narrowest of its speech boxes.
TEST_F(TypesetTest, JapaneseBreaksAtPunctuationAndBetweenPhrasesNeverInsideAWord) {
  // The margins leave 820 of the box's 1000 in width and 248 of its 340 in height.
  const TextStyle style{.font = Font::Load("Fonts/Japanese/Regular"),
                        .size = 90,
                        .minSize = 40,
                        .margins = {90, 46, 90, 46},
                        .paragraphSpacing = 0.2f};
  const std::pair<std::string, std::vector<std::string>> lines[] = {
      {"カモメが言ってた。むこう岸のない池があるって。",
       {"カモメが言ってた。", "むこう岸のない池があるって。"}},
      {"このまえは、いい日じゃなかったね。きょうは？",
       {"このまえは、", "いい日じゃなかったね。", "きょうは？"}},
      {"これで一行。これで二行。これで三行。", {"これで一行。", "これで二行。これで三行。"}},
      {"おぼえてたよ。一生でいちばんひどい日だったって。",
       {"おぼえてたよ。", "一生でいちばんひどい日だったって。"}},
      {"よかった。すこし光のあたるところに置いといてね。",
       {"よかった。", "すこし光のあたるところに", "置いといてね。"}},
      {"ワタシは、ずいぶん小さいうちから鳥になっちゃった。",
       {"ワタシは、", "ずいぶん小さいうちから", "鳥になっちゃった。"}},
      // Where kana meet kana, the dictionary tells the words apart.
      {"きっと、きみにぴんとくるものがあったんだね。",
       {"きっと、きみにぴんと", "くるものがあったんだね。"}},
      {"また一週間、まるごとやりなおすことにしたんだね。",
       {"また一週間、まるごとやりなおす", "ことにしたんだね。"}}};
  for (const auto& [line, expected] : lines) {
    const TextBlock block = Typeset(line, style, Box(1000, 340));
    EXPECT_TRUE(block.fits) << line;
    EXPECT_EQ(LinesOf(block), expected);
  }
}

TEST_F(TypesetTest, AlignsInsideTheMargins) {
  TextStyle style{.alignment = TextAlignment::TopLeft, .margins = {10, 20, 30, 40}};
  const Rect topLeft = Typeset("Hello", style, Box(1000, 400)).bounds;
  // Margins run left, top, right, bottom: -500 + 10 = -490 and 200 - 20 = 180 here, then 500 - 30
  // = 470 and -200 + 40 = -160 for the other corner.
  EXPECT_NEAR(topLeft.Min.x, -490, 0.01);
  EXPECT_NEAR(topLeft.Max.y, 180, 0.01);
  style.alignment = TextAlignment::BottomRight;
  // The two spaces at the end must change neither the right edge nor the width, or right-aligned
  // text would look shifted.
  const Rect bottomRight = Typeset("Hello  ", style, Box(1000, 400)).bounds;
  EXPECT_NEAR(bottomRight.Max.x, 470, 0.01);
  EXPECT_NEAR(bottomRight.Min.y, -160, 0.01);
  EXPECT_NEAR(bottomRight.Width(), topLeft.Width(), 0.01);
}

TEST_F(TypesetTest, SizeTagsAreNotCharactersUnlessLiteral) {
  const TextBlock block = Typeset("a<size=70>b</size>c", {.size = 100}, Box(900, 400));
  ASSERT_EQ(block.characters.size(), 3u);
  EXPECT_EQ(block.characters[1].size, 70);
  EXPECT_EQ(block.characters[2].size, 100);
  // Both strings must come out with their angle brackets showing: the first was made literal, and
  // the tags of the second have no value or no end.
  for (const std::string& text :
       {RichText::Literal("<size=70>{a/w}"), std::string("<size=> <size=7")}) {
    EXPECT_THAT(LinesOf(Typeset(text, {}, Box(2000, 400))), ElementsAre(RichText::Plain(text)));
    EXPECT_THAT(RichText::Plain(text), testing::StartsWith("<size="));
  }
}

TEST_F(TypesetTest, BorrowsMissingCharactersAndOpensFacesOnlyWhenNeeded) {
  const FontFace& japanese = Font::Load("Fonts/Japanese/Regular")->MainFace();
  const TextBlock latin = Typeset("fiflÀÉÍÑÖÜßàçèéîñöüœ¿¡«»„“…—", {}, Box(4000, 400));
  for (const TextCharacter& character : latin.characters) EXPECT_TRUE(character.visible);
  // Neither asking a font for its main face nor setting Latin text in the default font opens the
  // Japanese face.
  EXPECT_FALSE(japanese.IsLoaded());

  const TextBlock mixed = Typeset("Hi 민지 \U0001F600", {}, Box(900, 400));
  // Index 3 is the first Hangul syllable, after H, i and the space. It is borrowed from the
  // Japanese face, while the emoji is in no face and is reported as missing.
  EXPECT_EQ(mixed.characters[3].face, &japanese);
  EXPECT_TRUE(mixed.characters[3].visible);
  EXPECT_EQ(mixed.missing, U"\U0001F600");
}

// In the bird's speech box, at many widths: kana and the katakana dot are written in Chinese too.
TEST_F(TypesetTest, AChineseLineFollowsTheRulesOfChineseWhateverItsCharacters) {
  const TextStyle style{.font = Font::Load("Fonts/ChineseSimplified/Regular"),
                        .size = 90,
                        .minSize = 40,
                        .margins = {90, 46, 90, 46}};
  const auto lines = [&](const std::string& text, float width) {
    std::string laid;
    for (const std::string& line : LinesOf(Typeset(text, style, Box(width, 600)))) {
      laid += line + "|";
    }
    return laid;
  };
  // The names in a pair have equally many characters and the words after the comma are the same,
  // so from there on both should break alike.
  const std::pair<std::string, std::string> alike[] = {
      {"米娜·伍德，然后我们一起看了一会儿树枝。", "米娜・伍德，然后我们一起看了一会儿树枝。"},
      {"米娜，然后我们一起看了一会儿树枝和眼睛。", "みな，然后我们一起看了一会儿树枝和眼睛。"}};
  for (const auto& [chinese, kana] : alike) {
    const std::size_t name = chinese.find("，");
    for (float width = 600; width <= 1400; width += 40) {
      std::string expected = lines(chinese, width);
      std::string got = lines(kana, width);
      // Both offsets come from the unbroken texts. They point at the comma only while no line ends
      // inside the name, since a bar before it would shift the rest.
      EXPECT_EQ(got.substr(kana.find("，")), expected.substr(name)) << kana << " at " << width;
      EXPECT_EQ(got.find("一|起"), std::string::npos) << got;
    }
  }
}

TEST_F(TypesetTest, NoBreakSpacesAreSpacesOfTheirOwnWidth) {
  for (const char* name : {Font::REGULAR.data(), "Fonts/Korean/Regular"}) {
    const TextStyle style{.font = Font::Load(name)};
    // Returns a copy of the character between 2 and x, because the block it sits in is gone once
    // the call ends.
    const auto second = [&](const char* text) {
      return Typeset(text, style, Box(900, 400)).characters[1];
    };
    for (const char* text : {"2\u00A0x", "2\u202Fx"}) {
      EXPECT_FALSE(second(text).visible) << name << text;
      EXPECT_GT(second(text).advance, 0.1f * second("2 x").advance) << name << text;
      EXPECT_LE(second(text).advance, second("2 x").advance) << name << text;
    }
    EXPECT_TRUE(Typeset("Oui\u202F! Non\u00A0: 두\u00A0개", style, Box(900, 400)).missing.empty());
  }
}

TEST_F(TypesetTest, SetsEveryScalarValue) {
  std::u32string every;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    // Surrogates are code units of UTF-16 and have no valid UTF-8 form. Without them 1,114,112 -
    // 2,048 = 1,112,064 characters remain.
    if (c < 0xD800 || c > 0xDFFF) every += c;
  }
  const std::string text = unicode::Encode(every);
  const TextBlock block = Typeset(text, {.size = 20, .wrap = false}, Box(1200, 400));
  EXPECT_EQ(block.characters.size(), every.size());
  // With wrapping off, it is the line-breaking characters among them that start new lines.
  EXPECT_GT(block.lineCount, 1);
  EXPECT_GT(block.missing.size(), 800'000u);
}

// Unassigned, private, noncharacters, a flag, a tag and marks: no face has them, and each is drawn
// as the main face's sign for a missing glyph.
TEST_F(TypesetTest, DrawsWhatNoFontHas) {
  const TextBlock block =
      Typeset("\U00050000\uFFFF\uE000\U0010FFFF🇫🇷\U000E0001q\u0301\u0302", {}, Box(900, 400));
  // The q and its two marks are not listed, while both halves of the flag are.
  EXPECT_EQ(block.missing, U"\U00050000\uFFFF\uE000\U0010FFFF🇫🇷\U000E0001");
  auto& atlas = app.Get<GlyphAtlas>();
  for (const TextCharacter& character : block.characters) {
    if (!character.visible) continue;
    const GlyphAtlas::Glyph& glyph = atlas.Find(*character.face, character.glyph);
    EXPECT_TRUE(glyph.sheet);
    EXPECT_GT(glyph.quad.Width(), 0);
  }
}

TEST_F(TypesetTest, ADistanceFieldHasItsEdgeOnTheOutline) {
  // At size 1 an ink width is measured in ems, so it can be multiplied by the texels per em below.
  const TextCharacter bar = Typeset("|", {.size = 1}, Box(9, 9)).characters[0];
  const DistanceField field = DistanceField::Of(*bar.face, bar.glyph);
  // The halving must come before the multiplying, so that the span starts at a whole row: 5 rows
  // of 4 texels give 2 * 4 = 8, not 5 * 4 / 2 = 10.
  const auto row = std::span(field.texels).subspan(field.height / 2 * field.width, field.width);
  // Values above 127 lie inside the outline, which puts the edge at half the range.
  const auto inside = std::ranges::count_if(row, [](int value) { return value > 127; });
  EXPECT_NEAR(inside, bar.ink.Width() * DistanceField::TEXELS_PER_EM, 1);
  EXPECT_LT(row.front(), 16);
  // The quad is relative to the character's origin and the ink to the box, hence the subtraction.
  EXPECT_NEAR(field.quad.Centre().x, bar.ink.Centre().x - bar.origin.x, 0.02);
}

TEST_F(TypesetTest, PunctuationIsSetInTheFaceOfTheScriptBesideIt) {
  const std::pair<const char*, std::string> lines[] = {
      {"Korean", "정말? 그래, 좋아! 하나. 둘: \"셋\""},
      {"Japanese", "ほんと？「うん」、いいよ！……・："},
      {"ChineseSimplified", "真的？“好”，我们走吧！……：、—《书》"},
      {"ChineseTraditional", "真的？「好」，我們走吧！……：、—"}};
  for (const auto& [language, line] : lines) {
    for (const char* weight : {"/Regular", "/Bold"}) {
      const Font* font = Font::Load(std::string("Fonts/") + language + weight);
      for (const TextCharacter& character :
           Typeset(line, {.font = font}, Box(4000, 400)).characters) {
        EXPECT_EQ(character.face, &font->MainFace())
            << language << weight << " U+" << std::hex << uint32_t(character.codePoint);
      }
    }
  }
}

TEST(Unicode, NeverSplitsACharacter) {
  const std::string text = "aé한e\u0301";
  EXPECT_EQ(unicode::Length(text), 4u);
  EXPECT_EQ(unicode::DropLast(text), "aé한");
  EXPECT_EQ(unicode::Truncate(text, 2), "aé");
  EXPECT_EQ(unicode::Truncate(text, 4), text);
  EXPECT_EQ(unicode::Trim("\u3000 a b\n"), "a b");
  // The first two of the three bytes of 한 become a single replacement character.
  EXPECT_EQ(unicode::Decode("a\xED\x95"), U"a\uFFFD");
  // A flag, and an emoji of several, are one character each.
  const std::string flags = "Ana 🇫🇷🇩🇪👩‍👩‍👧";
  // Four for Ana and the space, two flags and one family make 7. The flags are four regional
  // indicators in a row, which have to be paired from the left.
  EXPECT_EQ(unicode::Length(flags), 7u);
  EXPECT_EQ(unicode::DropLast(flags), "Ana 🇫🇷🇩🇪");
  EXPECT_EQ(unicode::DropLast("Ana 🇫🇷"), "Ana ");
  EXPECT_EQ(unicode::Truncate(flags, 5), "Ana 🇫🇷");
}

}  // namespace
}  // namespace perch
