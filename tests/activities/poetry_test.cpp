/*
 * Plays through the poetry room: turning pages, the closed book after the death, and the recital
 * that a tickle starts. Most tests save poem lines first, then enter the room, because the book is
 * filled from what was saved. They then act through the player's hands and read the result from
 * the page, the speech label, the camera and the sound source. Two further tests check the age
 * taken from a poem's title and the building of a poem from its translated lines.
 */
#include "activities/poetry/poetry_scene.h"

#include "activities/poetry/bird_poetry.h"
#include "core/localisation/localised_dialogue.h"

#include "activities/poetry/poem_page.h"
#include "activities/poetry/poetry_book.h"
#include "activities/poetry/poetry_scene_recital.h"
#include "activities/rooms_fixture.h"
#include "audio/bird_song.h"
#include "body/bird_tickler.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "speech/bird_dialogue.h"

namespace perch {
namespace {

using playtest::Hand;
using testing::HasSubstr;

struct Written {
  const char* poem;
  Language language;
  const char* line;
};
// The tests take this order as the page order, with index 0 on the first page. The English line is
// full of markup characters, so it comes through whole only if typed text isn't read as tags or
// placeholders.
constexpr Written THREE_SCRIPTS[] = {{"NewYoung1", Language::English, "{a} <size=9> [name]/w"},
                                     {"NewMiddleAge2", Language::Japanese, "朝の光と小さな羽の音"},
                                     {"NewOld4", Language::Korean, "천천히 해도 돼"}};

const Font* FontOf(Language language) {
  return LocalisationManager::GetFonts(language).RegularFont;
}

struct BookGame : RoomsGame {
  using RoomsGame::RoomsGame;

  // Saving takes no language argument, so the language has to be set before each line is saved.
  // English is put back at the end, which lets the tests tell a poem's font from that of the game.
  void Write() {
    for (const Written& written : THREE_SCRIPTS) {
      BirdCore::SetLanguage(written.language);
      SaveLoad::SavePoemLine(written.poem, written.line);
    }
    BirdCore::SetLanguage(Language::English);
  }
  PoetryScene& Visit() {
    Enter(DemoManager::POETRY_SCENE);
    WaitToBeLetIn();
    return *Find<PoetryScene>();
  }
  // Tells whether the arrow could be tapped, and waits long enough for a leaf to settle either
  // way.
  bool Turn(const char* arrow) {
    const bool offered = Hands.Tap(arrow);
    Hands.Wait(1.6f);
    return offered;
  }
  // Looks the open page up afresh on each call, so it stays right after a turn.
  static const TextLabel& Page() { return Find<PoetryBook>()->OpenPage().PoemText(); }
  static bool Closed() { return TestGame::FindElement("Title"); }
};

TEST(BookOfPoems, ShowsEachLineAsItWasTypedInTheFontOfItsLanguage) {
  BookGame room;
  room.Write();
  room.Visit();
  EXPECT_FALSE(room.Turn("Left Arrow"));
  for (const Written& written : THREE_SCRIPTS) {
    EXPECT_THAT(RichText::Plain(room.Page().Text()), HasSubstr(written.line));
    EXPECT_EQ(room.Page().Style.font, FontOf(written.language));
    EXPECT_TRUE(room.Page().Block().fits && room.Page().Block().missing.empty());
    // The addresses are compared to find the last entry: the right arrow must work on the first
    // two pages and be refused on the third, which leaves the book open there.
    EXPECT_EQ(room.Turn("Right Arrow"), &written != &THREE_SCRIPTS[2]);
  }
  // The second turn begins while the first leaf is still in the air.
  room.Hands.Tap("Left Arrow");
  room.Turn("Left Arrow");
  EXPECT_THAT(RichText::Plain(room.Page().Text()), HasSubstr(THREE_SCRIPTS[0].line));
  room.ExpectWayBack();
}

TEST(BookOfPoems, LeavesOutAPoemThatTheScriptHasLostAndKeepsItsRecord) {
  BookGame room;
  SaveLoad::SavePoemLine("NewYoung99", "still here");
  room.Write();
  // Four lines are saved but only three have a poem in the script. The book drops the fourth with
  // a warning, while the record and the count of poems seen stay at four.
  EXPECT_EQ(room.Visit().Poems().size(), 3u);
  EXPECT_THAT(room.Game.Logged.Warnings, testing::Contains(HasSubstr("NewYoung99")));
  EXPECT_EQ(SaveLoad::GetCompletedPoems().size(), 4u);
  EXPECT_EQ(SaveLoad::GetPoemLine("NewYoung99"), "still here");
  EXPECT_EQ(MemorySaveLoad::GetNumPoemsSeen(), 4);
  room.ExpectWayBack();
}

TEST(BookOfPoems, AnEmptyBookHasNothingToSing) {
  BookGame room;
  const PoetryScene& scene = room.Visit();
  room.Player.Tickle(2);
  EXPECT_FALSE(scene.Reciting() || Hand::Reach("Left Arrow") || Hand::Reach("Right Arrow"));
  room.ExpectWayBack();
}

TEST(BookOfPoems, AfterTheDeathItLiesClosedUnderItsTitleAndAuthors) {
  BookGame room(RoomsGame::AFTER_THE_DEATH);
  room.Write();
  BirdCore::SetLanguage(Language::French);
  // The name is saved while the game is in French, and the authors are later joined by "et"
  // although the game is back in English. The brackets must show as typed rather than be filled
  // in.
  SaveLoad::SaveNewKey("name", "[birdname]");
  BirdCore::SetLanguage(Language::English);
  room.Visit();
  EXPECT_FALSE(Find<BirdTickler>());
  ASSERT_TRUE(room.Closed());
  EXPECT_EQ(room.Shown("Title"), "What We Noticed");
  EXPECT_EQ(room.Shown("Authors"), "[birdname] et Pip");

  room.Turn("Right Arrow");
  EXPECT_FALSE(room.Closed());
  EXPECT_THAT(RichText::Plain(room.Page().Text()), HasSubstr(THREE_SCRIPTS[0].line));
  // Here the first page does have a way left, back to the closed cover.
  room.Turn("Left Arrow");
  EXPECT_TRUE(room.Closed());
  room.ExpectWayBack();
}

TEST(Recital, ATickleSingsTheOpenPoemOnceAndThenHandsTheRoomBack) {
  BookGame room;
  room.Write();
  PoetryScene& scene = room.Visit();
  BirdDialogue& speech = *Find<BirdDialogue>();
  const TextLabel& label = *speech.GetBirdText().Get<TextLabel>();
  const AudioSource& sparkle = *scene.Object().Get<AudioSource>();
  const Vec3 rest = Camera::Main()->Object().Position();
  std::vector<std::string> sung;
  speech.EventLineShown.Subscribe(scene, [&](const std::string& text) { sung.push_back(text); });
  // Moves to the Japanese poem, so that the font of the speech label shows which poem is being
  // sung.
  room.Turn("Right Arrow");

  // The second recital begins while the first one's sparkle is still fading.
  for (const size_t recitals : {1, 2}) {
    room.Player.Tickle(1);
    room.Hands.Wait(8);
    // A second tickle, a page turn and a request to leave all come in the middle of the recital.
    // None may take effect: the font stays Japanese, one more text is sung per round, and the room
    // is still there afterwards.
    room.Player.Tickle(1);
    scene.CycleRight();
    scene.LoadMainScene();
    EXPECT_EQ(label.Style.font, FontOf(Language::Japanese));
    // In the second round this also shows that the fade left from the first no longer pulls the
    // volume down.
    EXPECT_TRUE(sparkle.IsPlaying() && sparkle.Volume == 1);
    ASSERT_TRUE(room.Hands.WaitUntil([&] { return !scene.Reciting(); }, 60));
    ASSERT_EQ(sung.size(), recitals);
    EXPECT_THAT(sung.back(), HasSubstr(THREE_SCRIPTS[1].line));
  }
  EXPECT_EQ(label.Style.font, FontOf(Language::English));
  EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), rest), 0.001f);
  room.Hands.Wait(15);
  EXPECT_FALSE(sparkle.IsPlaying());
  room.ExpectWayBack();
}

TEST(Recital, EachLineComesWithItsLineOfTheTuneAndThePlayersHasItsOwnInk) {
  BookGame room;
  room.Write();
  PoetryScene& scene = room.Visit();
  BirdDialogue& speech = *Find<BirdDialogue>();
  TextLabel& label = *speech.GetBirdText().Get<TextLabel>();
  std::optional<float> began;
  speech.EventLineShown.Subscribe(scene, [&](const std::string&) { began = Time::Now(); });
  room.Player.Tickle(1);
  ASSERT_TRUE(room.Hands.WaitUntil([&] { return began.has_value(); }, 10));

  const std::vector<Vec2> sung = Find<BirdSong>()->LineTimes(0);
  // A copy, so that the iterators found in it stay valid while the label goes on changing during
  // the waits.
  const std::vector<TextCharacter> characters = label.Block().characters;
  std::map<float, int> linesByInk;
  for (int line = 0; line < 4; ++line) {
    const auto first = std::ranges::find(characters, line, &TextCharacter::line);
    ASSERT_NE(first, characters.end());
    // Reads the quads anew on each call, because the colour changes as the line appears. The
    // character's position in the block is also the index of its quad.
    const auto ink = [&] { return label.Quads()[first - characters.begin()].Colour; };
    ASSERT_TRUE(room.Hands.WaitUntil([&] { return ink().a > 0; }, 30));
    EXPECT_NEAR(Time::Now() - *began, sung[line].x, 0.1f) << line;
    ++linesByInk[ink().r];
  }
  ASSERT_EQ(linesByInk.size(), 2u);
  // The map is ordered by the red of the ink, so its last entry is the reddest. That ink must
  // belong to a single line, the player's, and the other three share the second one.
  EXPECT_EQ(linesByInk.rbegin()->second, 1);
  // Waits out the length of the last line, from its start in x to its end in y, and a little more.
  room.Hands.Wait(sung[3].y - sung[3].x + 0.2f);
  EXPECT_GT(label.Quads().back().Colour.a, 0.9f);
}

TEST(Recital, EveryPoemHasTheTuneOfItsOwnStageOfLife) {
  TestGame game;
  for (int stage = 1; stage <= 4; ++stage) {
    for (const std::string& name : SaveLoad::GetPoemArray(stage)) {
      // The save counts stages from 1 and the recital counts ages from 0, so poems of stage 3 must
      // give age 2.
      EXPECT_EQ(PoetrySceneRecital::GetAgeFromTitle(name), stage - 1) << name;
    }
  }
}

TEST(BirdPoetry, FindsTheBlankAndDropsEmptyLinesInTheTranslatedPoem) {
  TestGame game;
  // The French moves the blank from the fourth line to the second, and leaves the third out.
  LocalisationManager::SetLookup(
      "poems", {{{"NewMiddleAge1_1", {{"en", "one"}, {"fr", "un"}}},
                 {"NewMiddleAge1_2", {{"en", "two"}, {"fr", "<<poemblank>>"}}},
                 {"NewMiddleAge1_3", {{"en", "three"}, {"fr", "  "}}},
                 {"NewMiddleAge1_4", {{"en", "<<poemblank>>"}, {"fr", "quatre"}}}}});
  // The index counts only the lines that are kept. In French the blank is second, so it has index
  // 1, and the third line, which is only spaces, is gone.
  const std::tuple<Language, std::vector<std::string>, int> cases[] = {
      {Language::English, {"one", "two", "three", "typed"}, 3},
      {Language::French, {"un", "typed", "quatre"}, 1}};
  for (const auto& [language, lines, blank] : cases) {
    const Poem poem = BirdPoetry::CreatePoem(language, "NewMiddleAge1", "typed");
    EXPECT_EQ(poem.Lines, lines);
    EXPECT_EQ(poem.BlankLineIndex, blank);
    EXPECT_EQ(poem.FullText, fmt::to_string(fmt::join(lines, "\n")));
  }
}

}  // namespace
}  // namespace perch
