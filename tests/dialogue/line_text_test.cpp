/*
 * Checks how a line's text is prepared for showing: bracketed keys are replaced from the save or
 * the clock, Korean particles are fitted to the name before them, and a translation takes over the
 * effect mark of its source. Most results are read through RichText::Plain, which gives the text
 * as the player sees it.
 */
#include "dialogue/line_text.h"

#include <gtest/gtest.h>

#include "core/save/save_load.h"
#include "engine/text/rich_text.h"
#include "support/test_game.h"

namespace perch {
namespace {

TEST(LineText, KeysAreReplacedOnceAndShownAsTyped) {
  // At 23:30 the key hoursLeft has to read 1, not 0.
  TestGame game({.now = {2024, 5, 15, 23, 30}});
  // This name holds a key and markup of its own. It must appear literally, neither replaced again
  // nor taken as an effect.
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
  // The raw replacement contains none of the characters that open a key or an effect, so later
  // parsing can't mistake the name for markup. Plain turns them back.
  EXPECT_EQ(LineText::ReplaceKeys("[name]").find_first_of("[{/"), std::string::npos);
  SaveLoad::SaveNewKey("birdname", std::string(3000, 'p'));
  // An overlong name is cut to 16 characters when it is put in.
  EXPECT_EQ(RichText::Plain(LineText::ReplaceKeys("[birdname]!")), std::string(16, 'p') + "!");
  EXPECT_EQ(LineText::GetLocalisedOptionText("none", " [say nothing 3]"), "[say nothing 3]");
}

// Each particle in turn, as the line writes it, and the vocative in its other spelling.
TEST(LineText, AKoreanParticleFollowsTheLastSoundOfTheName) {
  TestGame game;
  SaveLoad::SaveNewKey("birdname", "콩");
  // The first name ends in a consonant and the second in a vowel, which decides each particle; a
  // final ㄹ takes 로, not 으로. After a Latin letter, a digit or an emoji the sound is unknown, so
  // both forms are shown and the vocative is dropped.
  const std::pair<const char*, const char*> cases[] = {
      {"하늘", "하늘아 하늘이 하늘은 하늘을 하늘과 하늘로 하늘아"},
      {"미나", "미나야 미나가 미나는 미나를 미나와 미나로 미나야"},
      {"Alex", "Alex Alex이(가) Alex은(는) Alex을(를) Alex과(와) Alex(으)로 Alex"},
      {"하늘2", "하늘2 하늘2이(가) 하늘2은(는) 하늘2을(를) 하늘2과(와) 하늘2(으)로 하늘2"},
      {"새🐦", "새🐦 새🐦이(가) 새🐦은(는) 새🐦을(를) 새🐦과(와) 새🐦(으)로 새🐦"}};
  for (const auto& [name, shown] : cases) {
    SaveLoad::SaveNewKey("name", name);
    EXPECT_EQ(RichText::Plain(LineText::ReplaceKeys(
                  "[name아] [name이] [name은] [name을] [name과] [name으로] [name야]")),
              shown);
  }
  // 콩 ends in a consonant other than ㄹ, so 으로 stays, while the 가 written in the line is corrected
  // to 이.
  EXPECT_EQ(RichText::Plain(LineText::ReplaceKeys("[birdname으로], [birdname가]!")),
            "콩으로, 콩이!");
  // Only a typed name takes one; any other word keeps what it says.
  EXPECT_EQ(RichText::Plain(LineText::ReplaceKeys("[hoursLeft은] [아]")), "hoursLeft은 아");
}

TEST(LineText, ATranslationInheritsTheEffectThatItLacks) {
  EXPECT_EQ(LineText::KeepEffectMark("{Hello/w}", "Bonjour"), "{Bonjour/w}");
  EXPECT_EQ(LineText::KeepEffectMark("{Hello/w}", "{Bon/s}jour"), "{Bon/s}jour");
  EXPECT_EQ(LineText::KeepEffectMark("{Hello}", "Bonjour"), "Bonjour");
  EXPECT_EQ(LineText::KeepEffectMark("", ""), "");
}

}  // namespace
}  // namespace perch
