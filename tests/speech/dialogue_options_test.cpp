/*
 * Offers sets of answers on the speech canvas and checks which index is reported, and when. The
 * fixture's listener records each answer and hands the index straight back to SelectOption, so the
 * selection happens while the event is still being raised. Tests then advance the game by set
 * amounts to place taps before, during or after a set's arrival.
 */
#include "speech/dialogue_options.h"

#include "engine/input/input.h"
#include "engine/screen.h"
#include "engine/ui/ui_rect.h"
#include "mirl/results.h"
#include "speech/dialogue_option.h"
#include "speech/speech_fixture.h"

namespace perch {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class DialogueOptionsTest : public SpeechFixture {
protected:
  DialogueOptionsTest() {
    speech.Options.Init();
    speech.Options.EventOptionSelected.Subscribe(scene, [this](int index, bool sayNothing) {
      answers.emplace_back(index, sayNothing);
      speech.Options.SelectOption(index);
    });
  }
  void Offer(std::vector<std::string> texts, float seconds = 1.2f) {
    speech.Options.RunOptions({.options = std::move(texts)});
    game.RunFor(seconds);
  }
  Rect Button(int index) {
    return speech.Options.Buttons()[index]->Object().Get<UiRect>()->ScreenRect();
  }

  std::vector<std::pair<int, bool>> answers;
};

// The silent option gets no button but keeps its place in the set, so tapping button 1 reports 2.
// A closed bracket supplies the short label, while an unclosed one stays in the text. The
// automatic option answers without a tap.
TEST_F(DialogueOptionsTest, ReportsThePlaceInTheWholeSet) {
  Offer({"[say nothing 9]", "[Yes] I do", "No [really"});
  EXPECT_EQ(speech.Options.Buttons()[0]->Text(), "Yes");
  EXPECT_EQ(speech.Options.Buttons()[1]->Text(), "No [really");
  game.Tap(Button(1).Centre());
  Offer({"[Say Nothing]", "[AUTO]"});
  game.RunFor(10);
  EXPECT_THAT(answers, ElementsAre(Pair(2, false), Pair(1, false)));
}

TEST_F(DialogueOptionsTest, SilenceAnswersOnlyItsOwnSet) {
  Offer({"Yes", "[say nothing 2]"});
  Offer({"Yes", "No", "[say nothing]"}, 3.9f);
  EXPECT_THAT(answers, IsEmpty());
  game.RunFor(0.2f);
  EXPECT_THAT(answers, ElementsAre(Pair(2, true)));
}

TEST_F(DialogueOptionsTest, AnswersOnlyOnceItHasArrivedAndTheGameIsRunning) {
  Time::SetScale(0);
  Offer({"No", "[auto]"});
  speech.Options.HandleOptionSelected(0);
  EXPECT_THAT(answers, IsEmpty());
  Time::SetScale(1);
  game.Step();
  EXPECT_THAT(answers, ElementsAre(Pair(1, false)));
  answers.clear();
  game.RunFor(0.5f);

  // At 0.3 seconds the button has not arrived yet, so the tap is dropped rather than kept for
  // later.
  Offer({"Yes"}, 0.3f);
  game.Tap(Button(0).Centre());
  game.RunFor(1);
  Time::SetScale(0);
  game.Tap(Button(0).Centre());
  Time::SetScale(1);
  EXPECT_THAT(answers, IsEmpty());

  // A press may start at another point and slide to the button; the release there is what answers.
  Input::Press(0, {270, 500});
  game.RunFor(0.1f);
  Input::Move(0, Button(0).Centre());
  game.RunFor(0.1f);
  Input::Release(0, Button(0).Centre());
  game.RunFor(0.1f);
  EXPECT_THAT(answers, ElementsAre(Pair(0, false)));
}

// The next set reuses the buttons while the answered one is still leaving, and that departure must
// not blank or fade the new words.
TEST_F(DialogueOptionsTest, ASetThatFollowsAtOnceKeepsItsWords) {
  Offer({"One", "Two"});
  game.Tap(Button(0).Centre());
  Offer({"Three", "Four"}, 2);
  TextLabel& label = *speech.Options.Buttons()[0]->Object().GetInChildren<TextLabel>();
  EXPECT_EQ(label.Text(), "Three");
  EXPECT_EQ(label.Quads().back().Colour.a, 1);
}

TEST_F(DialogueOptionsTest, ButtonsStayCentredApartAndOnScreen) {
  const std::pair<int, int> windows[] = {{540, 960}, {540, 1170}, {768, 1024}};
  for (const auto& [width, height] : windows) {
    Screen::Resize(width, height);
    for (int count = 1; count <= 3; ++count) {
      // As drawing mode sinks them.
      speech.Options.Object().SetLocalPosition({0, count == 2 ? -305 : -94, 0});
      Offer(std::vector<std::string>(count, "A long and rather thoughtful answer"));
      Rect all = Button(0);
      for (int i = 1; i < count; ++i) {
        EXPECT_FALSE(all.Overlaps(Button(i)));
        all = {glm::min(all.Min, Button(i).Min), glm::max(all.Max, Button(i).Max)};
      }
      // Being centred within half a pixel, a left margin above 5 also leaves more than 4 on the
      // right.
      EXPECT_NEAR(all.Centre().x, width / 2.f, 0.5f);
      EXPECT_GT(std::min(all.Min.x, all.Min.y), 5) << width << "x" << height << " " << count;
    }
  }
}

}  // namespace
}  // namespace perch
