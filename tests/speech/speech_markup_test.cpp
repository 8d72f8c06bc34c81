/*
 * Checks the two passes that turn a written line into text and effects. LineMarkup takes out the
 * marks that concern the whole line, bold and rainbow, and leaves the others in its text for
 * EffectMarkup, which turns them into character ranges, a size tag or a slower pace.
 */
#include "speech/speech_markup.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/text/rich_text.h"

namespace perch {
namespace {

using enum TextEffect;

// Only the letters for the whole line are taken from a mark: "{La/bwr}" becomes "{La/w}", so the
// wave is left for the second pass. Without braces, "/bob" is ordinary text.
TEST(SpeechMarkup, LineMarksChooseTheLabelAndTheRainbow) {
  struct Case {
    const char *line, *text;
    bool bold, rainbow;
  };
  const Case cases[] = {
      {"Plain", "Plain", false, false},   {"{Oh/b} {no/w}", "Oh no/w}", true, false},
      {"{Oh/bs}", "{Oh/s}", true, false}, {"{La/bwr}", "{La/w}", true, true},
      {"{La/r}", "{La/r}", false, true},  {"you and/bob", "you and/bob", false, false}};
  for (const Case& c : cases) {
    const LineMarkup markup = LineMarkup::Read(c.line);
    EXPECT_EQ(std::tuple(markup.Text, markup.Bold, markup.Rainbow),
              std::tuple(c.text, c.bold, c.rainbow));
  }
}

// Ranges include both ends and count characters of the resulting text, not bytes: in "あいうえお" the
// shaken "い" is 1 to 1 and the waving "えお" 3 to 4. A start of -1 marks an effect for the whole
// line, as with the default float. Effect comes from the first mark, and old age replaces a wave
// with a slow shake of everything.
TEST(SpeechMarkup, EffectMarksBecomeRangesOfCharacters) {
  struct Case {
    const char *source, *text;
    std::vector<TextEffectInfo> ranges;
    TextEffect effect;
    bool slow = false, oldAge = false;
  };
  const Case cases[] = {{"hello there", "hello there", {{Floaty, -1, 10}}, Floaty},
                        {"{hello/w} there", "hello there", {{Wavey, 0, 4}}, Wavey},
                        {"あ{い/s}う{えお/w}", "あいうえお", {{Shake, 1, 1}, {Wavey, 3, 4}}, Shake},
                        {"a {b/t}", "a <size=70>b</size>", {}, Tiny},
                        {"{so/e} {it/w}", "so it/w}", {}, None, true},
                        {"{so/o}", "so", {{Shake, 0, 1}}, Shake, true},
                        {"{so/r}", "so", {}, None},
                        {"{so/w}", "so", {{Shake, -1, 1}}, Shake, true, true},
                        {"{Hello} {o}", "{Hello} {o}", {}, None}};
  App app;
  for (const Case& c : cases) {
    const EffectMarkup markup = EffectMarkup::Read(c.source, c.oldAge);
    EXPECT_EQ(std::tie(markup.Text, markup.Ranges, markup.Effect, markup.Slow),
              std::tie(c.text, c.ranges, c.effect, c.slow))
        << c.source;
  }
}

// Six marks are read; the seventh keeps its braces and stays visible as text.
TEST(SpeechMarkup, ASeventhMarkStaysAndIsReported) {
  App app;
  LogCapture log;
  EXPECT_EQ(EffectMarkup::Read("{1/w}{2/w}{3/w}{4/w}{5/w}{6/w}{7/w}", false).Text, "123456{7/w}");
  EXPECT_TRUE(log.Contains("More than 5 effects?"));
}

// Typed text may look like marks or tags. Literal must carry it unchanged through both passes,
// even inside a real mark, which is still removed.
TEST(SpeechMarkup, ALiteralIsNeverAMark) {
  App app;
  const std::string typed = "{a/b}<size=70>{r/r}";
  const LineMarkup line = LineMarkup::Read("{Hi " + RichText::Literal(typed) + "/w}");
  EXPECT_FALSE(line.Bold || line.Rainbow);
  EXPECT_EQ(RichText::Plain(EffectMarkup::Read(line.Text, false).Text), "Hi " + typed);
}

}  // namespace
}  // namespace perch
