#include "dialogue/line_text.h"

#include <gtest/gtest.h>

#include "core/save/save_load.h"
#include "engine/text/rich_text.h"
#include "support/test_game.h"

namespace perch {
namespace {

TEST(LineText, KeysAreReplacedOnceAndShownAsTyped) {
  TestGame game({.now = {2024, 5, 15, 23, 30}});
  SaveLoad::SaveNewKey("name", "[name]{x/w}");
  SaveLoad::SaveNewKey("birdname", "Pip");
  const std::pair<const char*, const char*> cases[] = {{"[birdname] and [birdname]", "Pip and Pip"},
                                                       {"Hi [name]!", "Hi [name]{x/w}!"},
                                                       {"[hoursLeft] hour", "1 hour"},
                                                       {"[not a key]", "not a key"},
                                                       {"a] [birdname]", "a Pip"},
                                                       {"[birdname] [open", "Pip [open"}};
  for (const auto& [source, shown] : cases) {
    EXPECT_EQ(RichText::Plain(LineText::ReplaceKeys(source)), shown);
  }
  EXPECT_EQ(LineText::ReplaceKeys("[name]").find_first_of("[{/"), std::string::npos);
  SaveLoad::SaveNewKey("birdname", std::string(3000, 'p'));
  EXPECT_EQ(RichText::Plain(LineText::ReplaceKeys("[birdname]!")), std::string(16, 'p') + "!");
  EXPECT_EQ(LineText::GetLocalisedOptionText("none", " [say nothing 3]"), "[say nothing 3]");
}

TEST(LineText, ATranslationInheritsTheEffectThatItLacks) {
  EXPECT_EQ(LineText::KeepEffectMark("{Hello/w}", "Bonjour"), "{Bonjour/w}");
  EXPECT_EQ(LineText::KeepEffectMark("{Hello/w}", "{Bon/s}jour"), "{Bon/s}jour");
  EXPECT_EQ(LineText::KeepEffectMark("{Hello}", "Bonjour"), "Bonjour");
  EXPECT_EQ(LineText::KeepEffectMark("", ""), "");
}

}  // namespace
}  // namespace perch
