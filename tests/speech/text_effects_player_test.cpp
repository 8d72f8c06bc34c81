/*
 * Measures how the speech labels reveal, move, recolour and fade text, mostly by playing lines
 * through the view and reading the drawn quads of the regular label. A line's promise resolves
 * when it has been shown, and a fade's when its text is gone, so the tests time these promises or
 * overlap them on purpose. Several tests start a new line before the old one has finished, where
 * leftovers of the old one could damage the new.
 */
#include "core/bird_core.h"
#include "core/save/settings_save_load.h"
#include "engine/ui/ui.h"
#include "speech/speech_fixture.h"

namespace perch {
namespace {

using testing::ElementsAre;

class SpeechLabelTest : public SpeechFixture {
protected:
  // Compares one drawn corner with its resting place, so 0 means the character is not moving from
  // its spot.
  float Displacement(size_t character) {
    return glm::distance(regular.Label().Quads()[character].Corners[0],
                         regular.Label().RestCorners(character)[0]);
  }
};

// A reveal waits between characters, or between words when bold, so eleven letters need ten waits.
// "a... b" has five waits, four of 12 steps and one of 2. Every line then takes about 0.2 seconds
// more, even the empty one.
TEST_F(SpeechLabelTest, LinesTakeTheTimeOfTheirSpeedAndLanguage) {
  struct Case {
    const char* line;
    int steps;  // Each wait is rounded up to whole steps.
    bool slowText = false;
    Language language = Language::English;
  };
  const Case cases[] = {{"abcdefghijk", 10 * 2},
                        {"abcdefghijk", 10 * 4, true},
                        {"{abcdefghijk/e}", 10 * 4},
                        {"あいうえお", 4 * 5, false, Language::Japanese},
                        {"a... b", 4 * 12 + 2},
                        {"{one two three/b}", 2 * 12},
                        {"{one two three/b}", 2 * 24, true},
                        {"", 0}};
  for (const Case& c : cases) {
    CurrentLanguage::Set(c.language);
    SettingsSaveLoad::SetSlowText(c.slowText);
    // The saved setting alone is not enough; this call passes it on to the labels before the line
    // is played.
    BirdCore::Get().SettingsUpdated();
    EXPECT_NEAR(SecondsUntil(speech.View.PlayLine(c.line)), c.steps * Time::STEP + 0.2f, 0.01f)
        << c.line;
  }
  EXPECT_NEAR(SecondsUntil(speech.View.PlayTextOfLength(std::string(100, 'a'), {{0, 4}})), 4.16f,
              0.02f);
}

// A new line first cancels whatever came before, even if nothing did. Words arrive without their
// marks, and the promise resolves before the sentence's end is raised, which matters to callbacks
// that start another line.
TEST_F(SpeechLabelTest, RaisesItsEventsInOrder) {
  std::vector<std::string> heard;
  regular.EventTextCancelled.Subscribe(scene, [&] { heard.push_back("cancel"); });
  regular.EventSentenceStarted.Subscribe(scene, [&](auto...) { heard.push_back("start"); });
  regular.EventWordStarted.Subscribe(scene, [&](auto word, auto...) { heard.push_back(word); });
  regular.EventLineBreak.Subscribe(scene, [&] { heard.push_back("break"); });
  regular.EventSentenceEnded.Subscribe(scene, [&] { heard.push_back("end"); });
  speech.View.PlayLine("I {am/t}\nsmall", true).Then(scene, [&] { heard.push_back("shown"); });
  game.RunFor(2);
  EXPECT_THAT(heard, ElementsAre("cancel", "start", "I", "am", "break", "small", "shown", "end"));
}

// Characters 0 and 2 carry no effect and must stay exactly at rest. The wave passes through its
// resting place, so up to 3 of the 60 steps may show almost no movement.
TEST_F(SpeechLabelTest, AWaveAndAShakeShareALineAndLeaveTheRestStill) {
  SecondsUntil(speech.View.PlayLine("a{b/w}c{d/s}"));
  int waving = 0;
  for (int step = 0; step < 60; ++step) {
    game.Step();
    EXPECT_EQ(Displacement(0) + Displacement(2), 0);
    EXPECT_GT(Displacement(3), 0);
    waving += Displacement(1) > 0.01f;
  }
  EXPECT_GE(waving, 57);
}

// The last of 1100 characters must still float, and the fade takes about 0.37 seconds despite the
// length.
TEST_F(SpeechLabelTest, AVeryLongLineFloatsToItsEndAndFadesAway) {
  SecondsUntil(speech.View.PlayLine(std::string(1100, 'i')));
  EXPECT_GT(Displacement(1099), 0);
  EXPECT_NEAR(SecondsUntil(speech.View.FadeLineOut()), 0.37f, 0.02f);
  EXPECT_EQ(regular.Label().Text(), "");
}

// The new colour does not touch the line already being revealed. Cancelling with false leaves its
// promise pending, so FadeBackIn can show the line again, now in the new colour, and resolve that
// same promise.
TEST_F(SpeechLabelTest, ALineCutOffByAPanIsShownAgainInTheNewColour) {
  const Promise<> shown = speech.View.PlayLine("{Look/w} over there");
  game.RunFor(0.1f);
  speech.View.SetTextColour(Rgb(0x102030), false, false, Color(1));
  game.RunFor(0.1f);
  EXPECT_NE(Vec3(regular.Label().Quads()[2].Colour), Vec3(Rgb(0x102030)));
  regular.CancelFadeIn(false);
  game.RunFor(2);
  EXPECT_TRUE(shown.Pending());

  regular.FadeBackIn();
  SecondsUntil(shown);
  game.Step();
  EXPECT_EQ(regular.Label().Text(), "Look over there");
  EXPECT_EQ(regular.Label().Quads().back().Colour, Rgb(0x102030));
}

// Both interrupted promises must resolve, or code waiting on them would hang. The abandoned fade
// must not clear or dim the line that replaced it.
TEST_F(SpeechLabelTest, AFadeNeitherTakesTheNextLineNorStrandsTheLast) {
  const Promise<> first = speech.View.PlayLine("The first line, which is cut off");
  game.RunFor(0.1f);
  const Promise<> faded = speech.View.FadeLineOut();
  game.RunFor(0.1f);
  speech.View.PlayLine("Next");
  game.RunFor(1);
  EXPECT_TRUE(first.IsResolved() && faded.IsResolved());
  EXPECT_EQ(regular.Label().Text(), "Next");
  EXPECT_EQ(regular.Label().Quads()[0].Colour.a, 1);
}

// While CanFade is false a line is held and the label stays empty. ClearUI discards the held line,
// so only the later one appears when fading is allowed.
TEST_F(SpeechLabelTest, ALineWaitsForThePanUnlessItIsCleared) {
  speech.View.CanFade = false;
  speech.View.PlayLine("Dropped");
  speech.View.ClearUI();
  const Promise<> shown = speech.View.PlayLine("Held");
  game.RunFor(1);
  EXPECT_EQ(regular.Label().Text(), "");
  speech.View.CanFade = true;
  SecondsUntil(shown);
  EXPECT_EQ(regular.Label().Text(), "Held");
}

// Text and colour set before Init are kept and applied once it has run, so callers need not wait
// for it.
TEST_F(SpeechLabelTest, TextAndColourWaitForTheLabelToBeInitialised) {
  SceneObject& object = scene.AddChild("Late");
  object.Add<TextLabel>();
  TextEffectsPlayer& late = object.Add<TextEffectsPlayer>();
  late.SetText("Not yet");
  late.SetTextColour(Rgb(0x203040));
  game.RunFor(0.1f);
  EXPECT_EQ(late.Label().Text(), "");
  late.Init(false, false);
  game.Step();
  EXPECT_EQ(late.Label().Text(), "Not yet");
  EXPECT_EQ(late.Label().GetColor(), Rgb(0x203040));
}

// The callback starts the second line before the first has raised its end, so restarting must not
// swallow that event.
TEST_F(SpeechLabelTest, ALineThatIsFollowedAtOnceStillEnds) {
  int ends = 0;
  regular.EventSentenceEnded.Subscribe(scene, [&] { ++ends; });
  regular.SetText("One");
  regular.FadeIn(TextSpeed::Normal).Then(scene, [this] {
    regular.SetText("Two");
    regular.FadeIn(TextSpeed::Normal);
  });
  game.RunFor(1);
  EXPECT_EQ(ends, 2);
}

// ForceClear empties the label without changing its state. Fading a lone space resolves almost at
// once and stays in FadingOut, and the next line has to recover from that to full opacity.
TEST_F(SpeechLabelTest, ClearingKeepsTheStateAndABlankFadeLeavesItFading) {
  SecondsUntil(speech.View.PlayLine("Shown"));
  regular.ForceClear();
  EXPECT_EQ(regular.GetState(), TextEffectsPlayer::State::FadedIn);
  EXPECT_EQ(regular.Label().Text(), "");

  regular.SetText(" ");
  EXPECT_LT(SecondsUntil(regular.FadeOut()), 0.02f);
  EXPECT_EQ(regular.GetState(), TextEffectsPlayer::State::FadingOut);
  SecondsUntil(speech.View.PlayLine("Next"));
  game.Step();
  EXPECT_EQ(regular.Label().Text(), "Next");
  EXPECT_EQ(regular.Label().Quads()[0].Colour.a, 1);
}

// A tag pair with nothing inside gives the fade no characters to work on, so its promise stays
// pending. Replacing the text lets the same fade go on, and the tolerance covers a retry anywhere
// from 0 to 0.25 seconds away.
TEST_F(SpeechLabelTest, AFadeWithNoCharactersTriesAgainUntilThereAreSome) {
  regular.SetText("<size=70></size>");
  const Promise<> gone = regular.FadeOut();
  game.RunFor(1);
  EXPECT_TRUE(gone.Pending());
  regular.ReplaceText("Late");
  // The next try comes within a quarter of a second, and then the fade takes its usual time.
  EXPECT_NEAR(SecondsUntil(gone), 0.37f + 0.125f, 0.13f);
  EXPECT_EQ(regular.Label().Text(), "");
  EXPECT_EQ(regular.GetState(), TextEffectsPlayer::State::None);
}

// The setting must affect a line already on screen. The card is 80 units larger than the text each
// way, 40 on every side, and shares its centre. After the fade it is switched off but not
// destroyed, so the pointer can still be read.
TEST_F(SpeechLabelTest, HighContrastPutsACardBehindTheLineAtOnce) {
  SecondsUntil(speech.View.PlayLine("Can you read this?"));
  EXPECT_EQ(TestGame::FindObject("BackgroundLine"), nullptr);
  SettingsSaveLoad::SetHighContrastText(true);
  BirdCore::Get().SettingsUpdated();
  game.RunFor(0.2f);

  const SceneObject* card = TestGame::FindObject("BackgroundLine");
  ASSERT_NE(card, nullptr);
  const Rect text = regular.Label().TextBounds();
  EXPECT_EQ(card->Get<UiRect>()->Size(), text.Size() + 80.f);
  EXPECT_EQ(card->Position(), regular.Object().TransformPoint({text.Centre(), 0}));
  speech.View.FadeLineOut();
  game.RunFor(0.5f);
  EXPECT_FALSE(card->Active());
}

}  // namespace
}  // namespace perch
