/*
 * Tests the content check by taking a small sound project and breaking it in one place at a time.
 * Check writes the project of SoundProject to a temporary folder, with a test's changes laid over
 * it, and gives the report of CheckProject. ExpectFaults does so afresh for each case and looks
 * for the fault by file, line and part of its message. The first test shows that the project has
 * no faults of its own, which the others build on. The last calls LaidOut directly and needs no
 * project.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "contentcheck/checks.h"
#include "engine/app.h"

namespace perch::contentcheck {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Files = std::map<std::string, std::string>;

// The sound project has no file at CODE or TALK, so a case adds one there. The other four paths
// are in it, and a case that names one replaces that file whole.
constexpr const char* CODE = "src/game.cpp";
constexpr const char* TALK = "assets/dialogue/talks/Talk.mirl";
constexpr const char* POEM = "assets/dialogue/poems/Ode.mirl";
constexpr const char* PHRASES = "assets/phrases/Greeting.txt";
constexpr const char* FRENCH = "assets/locale/fr/dialogue.po";
constexpr const char* CONFIG = "src/speech/dialogue_config.h";

std::string Po(std::string_view context, std::string_view english, std::string_view text) {
  return fmt::format("msgctxt \"{}\"\nmsgid \"{}\"\nmsgstr \"{}\"\n", context, english, text);
}

// One line in its three forms: an empty prefix gives the contexts Hello:M, Hello:F and Hello:N,
// and "B" gives Hello:BM, Hello:BF and Hello:BN.
std::string Gendered(std::string_view prefix) {
  std::string entries;
  for (const char form : {'M', 'F', 'N'}) {
    entries += Po(fmt::format("Hello:{}{}", prefix, form), "Ready", "Bon");
  }
  return entries;
}

// A small project with a little of everything, and nothing wrong with it.
Files SoundProject() {
  // Some of this is here because it must pass: a constant for a missing node that no code uses, a
  // clip named only in a comment, and clip names put together at run time. Adding a line of text
  // changes the totals that the tests below expect.
  return {
      {CONFIG, R"(constexpr const char* HELLO = "Hello";
                  constexpr const char* UNUSED = "NeverPlayed";
                  constexpr const char* ART_NODE_TAG = "Art";
                  constexpr std::array OLD_POEMS = {
                      "Ode"};)"},
      {"src/brain.cpp", R"(Play(DialogueConfig::HELLO, DialogueConfig::OLD_POEMS);
                           constexpr Phrase Hi{"Greeting", "Hi"};
                           // Sound("only/mentioned")
                           Label("UI_Yes"); SetPose("Default"); Sounds("dialogue/hover");
                           Sprite("controls/back"); Sound("ui/" + name);
                           Sound(fmt::format("pad/{}_{}", a, b));)"},
      {"assets/dialogue/scripts.txt", "talks\ngallery\npoems\n"},
      {"assets/dialogue/talks/Hello.mirl",
       "Who?\n-> {type:name}\n{Oh!/s} [name]!\n-> Ready\n-> [say nothing 3]\n"
       "<<drawing sun>>\n-> Done\n    <<savedrawing>>\n-> Never mind\n<<closedrawing>>\n"},
      {"assets/dialogue/gallery/Sun.mirl", "// tags: sun\nWarm.\n"},
      {POEM, "One\nTwo\n<<poemblank>>\nFour\n"},
      {PHRASES, "== Hi\nHi.\nHello.\nOh. | You.\n"},
      {"assets/locale/ui.pot", Po("UI_Yes", "Yes", "")},
      {"assets/locale/de/dialogue.po", Gendered("")},
      {"assets/locale/ja/dialogue.po", Po("Hi", "Hi.", "[birdpronoun]だよ。")},
      {FRENCH, Po("Hello", "{Oh!/s} [name]!", "{Oh !/s} [name] !") + Po("Hi", "You.", "Toi.")},
  };
}

class ContentCheck : public ::testing::Test {
protected:
  ~ContentCheck() override { std::filesystem::remove_all(_project); }

  Report Check(Files changes = {}) {
    // Without this, a file that only an earlier case added, such as Talk.mirl, would still be
    // there for the next.
    std::filesystem::remove_all(_project);
    // A merge brings in only the names that are not there yet, so a changed file wins over the
    // sound one.
    changes.merge(SoundProject());
    for (const auto& [name, text] : changes) bake::WriteFile(_project / name, text);
    return CheckProject(_project);
  }

  // One change and the fault it must cause. The text is the whole of the file, the line counts
  // from 1, and the message need only be a part of the one reported.
  struct Case {
    const char* file;
    std::string text;
    int line;
    const char* message;
    // Where the fault is reported, when not in the file that was changed.
    const char* reportedIn = nullptr;
  };

  void ExpectFaults(std::initializer_list<Case> cases) {
    for (const Case& fault : cases) {
      const char* file = fault.reportedIn ? fault.reportedIn : fault.file;
      EXPECT_THAT(Check({{fault.file, fault.text}}).faults,
                  Contains(AllOf(HasSubstr(fmt::format("{}:{}:", file, fault.line)),
                                 HasSubstr(fault.message))))
          << fault.text;
    }
  }

private:
  App _app;
  // The process id keeps test programs that run side by side out of each other's folders.
  Path _project = Path(::testing::TempDir()) / fmt::format("perch-content-{}", getpid());
};

TEST_F(ContentCheck, PassesASoundProjectAndCountsItsTranslations) {
  const Report report = Check();
  EXPECT_THAT(report.faults, IsEmpty());
  std::map<std::string, int> translated;
  for (const auto& language : report.coverage) {
    translated[language.language] = language.dialogue.translated;
    // Hello.mirl has 5 lines to translate, Sun.mirl 1, the poem 3 and the phrases 4. The typed
    // name, the silent option and the poem's blank are not counted.
    EXPECT_EQ(language.dialogue.total, 13);
    EXPECT_EQ(language.interface.total, 1);
  }
  EXPECT_EQ(translated["French"], 2);
  // The German file has three entries, but they are the forms of one line and count once.
  EXPECT_EQ(translated["German"], 1);
  EXPECT_EQ(translated["Korean"], 0);
}

TEST_F(ContentCheck, FindsWhatTheCodeAsksForAndContentLacks) {
  ExpectFaults({
      {CODE, "\nPlayDialogueNode(\"Gone\");", 2, "no node \"Gone\""},
      {CODE, "DialogueConfig::UNUSED", 2, "no node \"NeverPlayed\"", CONFIG},
      {CODE, "DialogueConfig::ART_NODE_TAG", 3, "tagged \"Art Age4\"", CONFIG},
      {"assets/dialogue/scripts.txt", "talks\ngallery\n", 4, "no poem \"Ode\"", CONFIG},
      {CODE, R"(Phrase Bye{"Greeting", "Bye"};)", 1, "\"Bye\" has 0 variants"},
      {PHRASES, "== Hi\nA\nB\n1: C\n", 2, "2 variants for stage 2", "src/brain.cpp"},
      {CODE, R"(Label("PauseMenu_Gone");)", 1, "no UI key"},
      {CODE, R"(EventCustomPose.Raise("Handstand", 1);)", 1, "no pose"},
      {CODE, R"(Sound("controls/back");)", 1, "no clip"},
      {CODE, R"(Add<SpriteRenderer>("bird/antlers");)", 1, "no sprite"},
      {CODE, R"(GetSprite(fmt::format("antlers/{}", n));)", 1, "no sprite"},
      {"assets/data/scenery.json", "[\n\"leaves/none\"]", 2, "no sprite"},
  });
}

TEST_F(ContentCheck, FindsFaultsInScripts) {
  // A canvas left open is reported at the command that opened it, even if only one option or
  // branch leaves it so. In the poem cases "this has 0" gives the number found, but "has 4 lines"
  // the number wanted, with the blank as one of them.
  ExpectFaults({
      {TALK, "// tags: Demo\nHi.\n<<set $x $y>>\n", 3, "does not compile"},
      {"assets/dialogue/gallery/Hello.mirl", "Hi.\n", 1, "of this title too"},
      {"assets/dialogue/strays/Lost.mirl", "Hi.\n", 1, "not listed"},
      {TALK, "// tags: Demo\n<<dance>>\n", 2, "not a command"},
      {TALK, "Hi.\n<<singletear>>\n", 2, "no time to be read"},
      {TALK, "[[Nowhere]]\n", 1, "no node \"Nowhere\""},
      {TALK, "-> A\n-> B\n-> C\n-> D\n", 4, "only 3 options"},
      {TALK, "-> [say nothing]\n-> B\n", 1, "comes last"},
      {TALK, "<<drawing sun>>\n-> A\n    <<closedrawing>>\n-> B\n", 1, "canvas open"},
      {TALK, "<<drawing sun>>\n<<if $a>>\n<<stop>>\n<<endif>>\n<<closedrawing>>\n", 1,
       "canvas open"},
      {TALK, "// tags: Art\n<<drawing sun>>\n<<closedrawing>>\n", 1, "saves no drawing"},
      {TALK, "<<drawing moon>>\n<<savedrawing>>\n<<closedrawing>>\n", 1, "tagged \"moon\""},
      {TALK, "<<anim Nod>>\n<<anim Moonwalk>>\n", 2, "no gesture"},
      {TALK, "<<anim Proud true>>\n", 1, "no <<anim Proud false>>"},
      {TALK, "<<iris peekclosed>>\n", 1, "iris shut"},
      {POEM, "A\nB\nC\nD\n", 1, "this has 0"},
      {POEM, "A\n<<poemblank>>\n<<poemblank>>\nD\n", 1, "this has 2"},
      {POEM, "A\n<<poemblank>>\nD\n", 1, "has 4 lines"},
  });
}

TEST_F(ContentCheck, FindsTextThatWouldBeShownWrongly) {
  std::string speech;
  // Gives 420 characters with spaces to break at. An option is tested with 90 of them and a verse
  // with 60.
  for (int i = 0; i < 60; ++i) speech += "and on ";
  ExpectFaults({
      {TALK, "Hi.\nHi, [nmae].\n", 2, "[nmae] is unknown"},
      {TALK, "I am [birdpronoun].\n", 1, "[birdpronoun] is unknown"},
      {TALK, "-> {type:colour}\n", 1, "unknown key \"colour\""},
      {"assets/phrases/Notifications.txt", "== Title\nCome, [name]\n", 2, "[name] is unknown"},
      {TALK, "{Oh/q}\n", 1, "broken markup"},
      {TALK, "{Oh/t} {no/s}\n", 1, "broken markup"},
      {TALK, "Hi, [name.\n", 1, "broken markup"},
      {TALK, "Hi \U00013000\n", 1, "no font draws U+13000"},
      {TALK, speech, 1, "does not fit"},
      {TALK, "Hi.\n-> " + speech.substr(0, 90), 2, "does not fit"},
      {POEM, "A\n" + speech.substr(0, 60) + "\n<<poemblank>>\nD\n", 2, "does not fit"},
      {FRENCH, Po("Hi", "Hi.", speech), 1, "does not fit"},
  });
}

TEST_F(ContentCheck, FindsFaultsInTranslations) {
  // A translated poem is the English one with the translated lines put in. Turning "One" into a
  // blank therefore makes two, translating the blank leaves none, and an empty "Four" leaves three
  // lines. Such faults are reported in the English poem.
  ExpectFaults({
      {FRENCH, Po("Hello", "{Oh!/s} [name]!", "{Oh !/s} Toi !"), 1, "lost the marker [name]"},
      {FRENCH, Po("Hello", "{Oh!/s} [name]!", "Oh ! [name] !"), 1, "lost the marker /s}"},
      {FRENCH, "\n" + Po("Hello", "Who is it?", "Qui ?"), 2, "English has changed"},
      {"assets/locale/fr/ui.po", Po("UI_Yes", "Yes please", "Oui"), 1, "English has changed"},
      {FRENCH, Po("Hello:F", "Ready", "Prête"), 1, "gendered line"},
      {FRENCH, Gendered("B"), 1, "other one's gender", "assets/locale/de/dialogue.po"},
      {FRENCH, "msgid Hello\n", 1, "double quotes"},
      {FRENCH, Po("Ode", "One", "<<poemblank>>"), 1, "French this poem has 2 blanks", POEM},
      {FRENCH, Po("Ode", "<<poemblank>>", "Trois"), 1, "French this poem has 0 blanks", POEM},
      {FRENCH, Po("Ode", "Four", " "), 1, "French this poem has 3 lines", POEM},
  });
}

TEST_F(ContentCheck, TakesAKoreanParticleOnlyAfterANameInAKoreanLine) {
  constexpr const char* KOREAN = "assets/locale/ko/dialogue.po";
  const auto hello = [](std::string_view text) { return Po("Hello", "{Oh!/s} [name]!", text); };
  // The marker with its particle also counts as the [name] of the English line, or this would be
  // reported as a lost marker.
  EXPECT_THAT(Check({{KOREAN, hello("{오!/s} [name아]!")}}).faults, IsEmpty());
  ExpectFaults({
      {KOREAN, hello("{오!/s} [name의]!"), 1, "[name의] is unknown"},
      {KOREAN, hello("{오!/s} [name] [bookofpoems은]!"), 1, "[bookofpoems은] is unknown"},
      {KOREAN, hello("{오!/s} 너!"), 1, "lost the marker [name]"},
      {FRENCH, hello("{Oh !/s} [name아] !"), 1, "[name아] is unknown"},
      {"assets/locale/ko/ui.po", Po("UI_Yes", "Yes", "[name아]"), 1, "[name아] is unknown"},
  });
}

TEST_F(ContentCheck, LetsATranslatedPoemPutItsBlankOnAnotherLine) {
  // The two entries swap a line and the blank, so the French poem still has four lines and one
  // blank. They replace the whole French file, so its usual two translations are gone.
  const Report report =
      Check({{FRENCH, Po("Ode", "Two", "<<poemblank>>") + Po("Ode", "<<poemblank>>", "Trois")}});
  EXPECT_THAT(report.faults, IsEmpty());
  const auto french = std::ranges::find(report.coverage, "French", &Report::Coverage::language);
  ASSERT_NE(french, report.coverage.end());
  // The blank's own line counts for nothing, as a blank that stays needs no translation.
  EXPECT_EQ(french->dialogue.translated, 1);
  EXPECT_EQ(french->dialogue.total, 13);
}

TEST_F(ContentCheck, LaysALineOutAsTheNarrowestWindowSetsIt) {
  using ::testing::ElementsAre;
  const Text japanese{.kind = Text::Kind::Speech,
                      .text = "カモメが言ってた。むこう岸のない池があるって。",
                      .language = Language::Japanese};
  // The first line stops at the full stop after 9 characters, although the second shows that 14
  // fit.
  EXPECT_THAT(LaidOut(japanese), ElementsAre("カモメが言ってた。", "むこう岸のない池があるって。"));
  // Names are as long as they can be, and an option has a box of its own.
  const Text option{.kind = Text::Kind::Option, .text = "Hello, [name], and hello again"};
  // The long name goes in before the line is broken, so the break can fall between its two words.
  EXPECT_THAT(LaidOut(option), ElementsAre("Hello, Maximiliana", "Wood, and hello again"));
  const Text verse{.kind = Text::Kind::Verse, .text = "A verse is never broken at all"};
  EXPECT_THAT(LaidOut(verse), ElementsAre(verse.text));
}

}  // namespace
}  // namespace perch::contentcheck
