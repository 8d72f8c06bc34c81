/*
 * Checks that raw presses, moves and keys turn into the right touches and typing once the app
 * steps, and that window sizes are limited and parsed. Input calls only queue up between steps, so
 * several of them can fall into one step.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/app.h"
#include "engine/platform/window.h"
#include "engine/screen.h"

namespace perch {
namespace {

using testing::ElementsAre;

TEST(Input, TapsQuickerThanAStepKeepEveryPhase) {
  App app;
  for (int tap = 0; tap < 2; ++tap) {
    // Both taps arrive before any step. Each phase needs a step of its own, or code that polls
    // once a step would miss it.
    Input::Press(7, {10, 10});
    Input::Release(7, {10, 10});
  }
  std::vector<TouchPhase> phases;
  for (int step = 0; step < 6; ++step) {
    app.Step();
    for (const Touch& touch : Input::Touches()) phases.push_back(touch.Phase);
  }
  EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                  TouchPhase::Ended));
}

TEST(Input, FingersKeepTheirIdsAndAHoveringMouseIsNoTouch) {
  App app;
  Input::Press(100, {1, 1});
  Input::Press(200, {2, 2});
  Input::Move(-1, {9, 9});
  app.Step();
  Input::Release(100, {1, 1});
  Input::Move(200, {3, 4});
  Input::Move(200, {5, 6});
  app.Step();
  // Ids are given out from 0 in order of pressing, so the second finger is 1 and keeps that id
  // after the first lifts. Its two moves in one step add up: from (2, 2) to (5, 6) is (3, 4).
  EXPECT_EQ(Input::FindTouch(1)->DeltaPosition, Vec2(3, 4));
  app.Step();
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::FindTouch(1)->Phase, TouchPhase::Stationary);
  Input::CancelAll();
  app.Step();
  EXPECT_EQ(Input::FindTouch(1)->Phase, TouchPhase::Canceled);
}

TEST(Input, KeysAreNoShortcutsWhileTypingAndBelongToAComposingInputMethod) {
  App app;
  Input::StartTextEntry();
  Input::PressKey(Key::H);
  Input::TypeText("h");
  // While this text is being composed, Escape and Return belong to the input method and aren't
  // recorded. The committed character ends the composition, so only the last Return counts as an
  // edit.
  Input::Compose("とり");
  Input::PressKey(Key::Escape);
  Input::PressKey(Key::Return);
  Input::TypeText("鳥");
  Input::PressKey(Key::Return);
  app.Step();
  ASSERT_EQ(Input::Typing().size(), 3u);
  EXPECT_EQ(Input::Typing()[1].Text, "鳥");
  EXPECT_EQ(Input::Typing()[2].EditKey, Key::Return);
  Input::StopTextEntry();
  EXPECT_FALSE(Input::KeyDown(Key::H) || Input::KeyDown(Key::Escape));

  Input::PressKey(Key::Escape);
  app.Step();
  EXPECT_TRUE(Input::KeyDown(Key::Escape));
}

TEST(Screen, AWideWindowGetsBarsAndABadSizeIsRefused) {
  App app;
  Screen::Resize(1920, 1080);
  // The picture is held to 3:4 here: a height of 1080 allows a width of 810, and the remaining
  // 1110 pixels are split into two bars of 555.
  EXPECT_EQ(Screen::Pixels(), glm::ivec2(810, 1080));
  EXPECT_EQ(Screen::Offset(), glm::ivec2(555, 0));
  EXPECT_EQ(ParseWindowSize("540x1170"), glm::ivec2(540, 1170));
  for (const char* bad : {"", "540", "540x", "0x0", "540x960x2", "99999x960", "540*960"}) {
    EXPECT_THROW(ParseWindowSize(bad), StartError) << bad;
  }
}

}  // namespace
}  // namespace perch
