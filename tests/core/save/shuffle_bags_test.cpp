/*
 * Checks the bags from which phrases, dialogue nodes and poems are drawn: what is suitable comes
 * up once a round, and then a new round begins. What has been drawn is kept in the preferences, so
 * tests write odd contents there or start a new game on the same store. The phrase tests share a
 * fixture that replaces the Greeting group with variants of known ages.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/save/prefs_codec.h"
#include "core/save/save_load.h"
#include "mind/bird_memory.h"
#include "speech/bird_words.h"
#include "speech/generative_dialogue.h"
#include "support/test_game.h"

namespace perch {
namespace {

using testing::ElementsAre;

class PhraseBags : public testing::Test {
protected:
  // One variant of "Monday" for each of these ages.
  static void UseVariants(const std::vector<int>& ages) {
    GenerativeDialogue group;
    for (int age : ages) group.AddLine("Monday", "Oh.\nMonday.", age);
    GenerativeDialogue::Override("Greeting", group);
  }

  // A set drops repeats and sorts, so as many keys as draws means that no variant came twice.
  std::set<std::string> Draw(int times) {
    std::set<std::string> keys;
    for (int i = 0; i < times; ++i) keys.insert(BirdWords::Monday(memory).Key);
    return keys;
  }

  // Declared before the memory, so the game is set up first and torn down last.
  TestGame game;
  BirdMemory memory;
};

TEST_F(PhraseBags, GoThroughEverySuitableVariantAndNeverRepeatOne) {
  // The number in a key is the variant's position, not its age. The young bird gets the two of age
  // 0 and the one of age 1. At four days the variant of age 2 takes the place of that of age 1.
  UseVariants({0, 1, 2, 0});
  for (int round = 0; round < 5; ++round) {
    EXPECT_THAT(Draw(3), ElementsAre("Monday_0", "Monday_1", "Monday_3"));
  }
  memory.DaysOld = 4;
  EXPECT_THAT(Draw(7), ElementsAre("Monday_0", "Monday_2", "Monday_3"));
  std::string last;
  for (int i = 0; i < 200; ++i) {
    const LocalisableDialogue said = BirdWords::Monday(memory);
    // exchange hands back the previous key while storing the new one. Two hundred draws cross many
    // rounds, so the last phrase of one round and the first of the next are compared as well.
    ASSERT_NE(std::exchange(last, said.Key), said.Key);
    ASSERT_THAT(said.Lines, ElementsAre("Oh.", "Monday."));
  }
}

TEST_F(PhraseBags, SurviveIndicesOutOfRangeAndPhrasesThatAreNotThere) {
  UseVariants({0});
  PrefsCodec::SetIntArray("Monday_Trm", {-1, 9});
  // With a single variant the rule against repeats has to give way, or there would be nothing to
  // say.
  EXPECT_THAT(Draw(3), ElementsAre("Monday_0"));

  UseVariants({4});
  EXPECT_TRUE(BirdWords::Monday(memory).Lines.empty());
  EXPECT_TRUE(BirdWords::Tuesday(memory).Lines.empty());
  EXPECT_TRUE(SaveLoad::GetNextShuffledTerm("NoGroup", "Monday", memory).Lines.empty());
  EXPECT_EQ(game.Logged.Warnings.size(), 4u);
}

TEST(NodeBags, DealEachTaggedNodeOnceARoundAlsoAcrossARestart) {
  // Only A and C carry both tags; their order and the double space in C make no difference.
  const char* script = R"([{"title": "A", "tags": "Demo Age1"}, {"title": "B", "tags": "Demo"},
                           {"title": "C", "tags": "Age1  Demo"}, {"title": "D", "tags": "Art Age1"}])";
  const auto store = std::make_shared<MemoryPrefs>();
  std::multiset<std::string> dealt;
  for (int visit = 1; visit <= 6; ++visit) {
    // Each visit is a new game with another seed on the same store. Six visits are three rounds of
    // two nodes, and the even count of three each holds only if the bag outlives the restart.
    TestGame game({.store = store, .seed = static_cast<uint64_t>(visit)});
    dealt.insert(SaveLoad::GetNextShuffledDialogueNode(script, {"Demo", "Age1"}));
    EXPECT_EQ(SaveLoad::GetNextShuffledDialogueNode(script, {"Age4"}), " ");
  }
  EXPECT_THAT(dealt, ElementsAre("A", "A", "A", "C", "C", "C"));
  EXPECT_TRUE(store->Saved.contains("Demo,Age1,_NShf"));
}

TEST(PoemBags, OfferWhatIsUnfinishedAndThenStartAgain) {
  TestGame game;
  // Stored numbers are positions from 0: with 0, 1 and 3 seen, 2 is left, which is NewYoung3.
  // Being offered does not mark a poem as seen, so three remain. A full list is emptied for a new
  // round, and 77 and -4, which fit no poem, are not counted.
  const std::tuple<std::vector<int>, const char*, size_t> cases[] = {
      {{0, 1, 3}, "NewYoung3", 3},
      {{0, 1, 2, 3}, "NewYoung1", 0},
      {{3, 0, 2, 1}, "NewYoung2", 0},
      {{0, 77, 2, 3, -4}, "NewYoung2", 3}};
  for (const auto& [seen, next, seenAfter] : cases) {
    PrefsCodec::SetIntArray("symp", seen);
    EXPECT_EQ(SaveLoad::GetNextPoem(1), next);
    EXPECT_EQ(SaveLoad::GetSeenPoems(1).size(), seenAfter);
  }

  for (const char* poem : {"NewMiddleAge4", "Unlisted", "NewMiddleAge4"}) {
    SaveLoad::SavePoemLine(poem, "my line");
  }
  // NewMiddleAge4 is third in its list, hence position 2, and saving it twice counts once.
  // Unlisted enters the book but has no position to mark.
  EXPECT_THAT(SaveLoad::GetSeenPoems(3), ElementsAre(2));
  EXPECT_THAT(SaveLoad::GetCompletedPoems(), ElementsAre("NewMiddleAge4", "Unlisted"));
  EXPECT_EQ(SaveLoad::GetPoemLine("Unlisted"), "my line");
}

TEST(PoemBags, ANewRoundPassesOverWhatIsInThisBirdsBook) {
  TestGame game;
  // An earlier bird had two of the three poems, so the round ends with this bird's first.
  PrefsCodec::SetIntArray(SaveLoad::GetPoemsKeyForAge(3), {1, 2});
  // Position 0 is the only one left, so NewMiddleAge1 comes first and completes the round. If the
  // new round could offer it again, the book might end with fewer than three poems.
  for (int poem = 0; poem < 3; ++poem) SaveLoad::SavePoemLine(SaveLoad::GetNextPoem(3), "my line");
  EXPECT_THAT(SaveLoad::GetCompletedPoems(),
              ElementsAre("NewMiddleAge1", "NewMiddleAge2", "NewMiddleAge4"));
}

}  // namespace
}  // namespace perch
