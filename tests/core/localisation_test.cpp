/*
 * Checks how translated lines are looked up, how complete the baked tables are, which words of a
 * script reach a translator, and how syllables are counted. The lookup test registers two small
 * tables and sets both genders first, since the answers depend on them; the interface and
 * first-visit tests run on the tables the game itself carries. Warnings gathered in the TestGame
 * show which lookups ended without a text.
 */
#include <gmock/gmock.h>

#include "core/bird_core.h"
#include "core/localisation/localisation_tools.h"
#include "core/localisation/localised_dialogue.h"
#include "core/save/save_load.h"
#include "core/util/parse_utils.h"
#include "playtest/player/player.h"
#include "speech/dialogue_config.h"
#include "support/test_game.h"

namespace perch {
namespace {

using Manager = LocalisationManager;
using testing::ElementsAre;

TEST(Localisation, ALineIsFoundByKeyThenByEachGenderThenFallsBack) {
  TestGame game;
  Manager::SetLookup("first",
                     {{{"Plain", {{"en", "plain"}, {"ja", "[birdpronoun]と[playerpronoun]"}}},
                       {"Plain_F", {{"en", "never"}}},
                       {"You_F", {{"en", "her"}, {"de", "sie"}}},
                       {"You_BM", {{"en", "never"}}},
                       {"Me_BM", {{"en", "him"}}},
                       {"NoEnglish", {{"fr", "oui"}}}}});
  Manager::SetLookup("second", {{{"Plain", {{"en", "never"}}}}});
  SaveLoad::SetPlayerGender(Gender::Female);
  SaveLoad::SetBirdGender(Gender::Male);

  // Plain has no German and falls back to its English. You is found only with the player's suffix
  // _F, which is tried before the bird's _BM, and Me only with _BM. NoEnglish has neither German
  // nor English, so like Nowhere it gives the source text, and these two make the two warnings
  // counted below.
  const std::tuple<const char*, Language, const char*> cases[] = {
      {"Plain", Language::German, "plain"},      {"Plain", Language::Japanese, "ボクと私"},
      {"You", Language::German, "sie"},          {"Me", Language::English, "him"},
      {"NoEnglish", Language::German, "source"}, {"Nowhere", Language::English, "source"}};
  for (const auto& [key, language, text] : cases) {
    EXPECT_EQ(Manager::GetLocalisedText(key, "source", language), text) << key;
  }
  EXPECT_EQ(game.Logged.Warnings.size(), 2u);
  EXPECT_EQ(Manager::GetLocalisedUIText("Nowhere"), "");
}

TEST(Localisation, ATextCanBeSetOnlyForAKeyThatIsThere) {
  LocalisedDialogue table{{{"Hello", {{"en", "hello"}}}}};
  table.SetLocalisedString("Hello", "bonjour", Language::French);
  table.SetLocalisedString("Stranger", "salut", Language::French);
  EXPECT_EQ(table.GetLocalisedString("Hello", Language::French), "bonjour");
  EXPECT_FALSE(table.HasKey("Stranger"));
}

TEST(Localisation, EveryInterfaceTextIsThereInEveryLanguage) {
  TestGame game;
  const LocalisedDialogue* table = Manager::GetUILookup();
  // Stops the test here if the table is absent, since the loop reads through the pointer.
  ASSERT_TRUE(table && table->HasKey("UI_NonBinary"));
  for (const auto& [key, texts] : table->LocalisedStrings) {
    for (const char* code : DialogueConfig::LANGUAGE_CODES) {
      EXPECT_TRUE(texts.contains(code)) << key << " lacks " << code;
    }
  }
}

TEST(Localisation, AFirstVisitFindsEveryLineInTheBakedTables) {
  TestGame game;
  game.Start();
  playtest::Player().Settle();
  EXPECT_TRUE(game.Logged.Contains("| Localised: "));
  // Each also holds for an empty list, so the check above, that something was localised, shows
  // that lines were looked up at all.
  EXPECT_THAT(game.Logged.Warnings, testing::Each(testing::Not(testing::HasSubstr("not found"))));
}

TEST(Localisation, ATranslatorSeesOnlyTheWords) {
  TestGame game;
  const char* script =
      R"([{"title": "A", "body": "Oh, <b>hello.\n<<wait 2>>\n\n-> Yes please. <<if $x>>\n-> {type:name}\n<<poemblank>>"}])";
  const std::vector<CleanNode> nodes = LocalisationTools::CleanNodes(script);
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_THAT(nodes[0].CleanedLines, ElementsAre("Oh, hello.", "Yes please. ", "<<poemblank>>"));
  EXPECT_THAT(nodes[0].CleanedLineNumbers, ElementsAre(1, 4, 6));
}

TEST(Localisation, SyllablesAreVowelGroupsOrCharacters) {
  TestGame game;
  // A run of vowels counts once and y is one of them: eye is a single run, while happy has two, a
  // and y.
  const std::pair<const char*, int> words[] = {{"be", 1},    {"Bird", 1},  {"little", 2},
                                               {"flies", 1}, {"happy", 2}, {"eye", 1}};
  for (const auto& [word, count] : words) EXPECT_EQ(ParseUtils::SyllableCount(word), count) << word;
  BirdCore::SetLanguage(Language::Japanese);
  EXPECT_EQ(ParseUtils::SyllableCount("おはよう"), 4);
}

}  // namespace
}  // namespace perch
