/*
 * Plays the main scene in simulated time, from a script's request for a drawing to the paper being
 * put away. Tests tap swatches and paper, dispatch script commands or raise icon events, then let
 * the game run before looking at the result. They compare the screen, the saved file, the sound
 * and the place of the dialogue options. Since sliding parts and saves take time, the length of
 * each wait is part of what is checked.
 */
#include "activities/drawing/drawing_manager.h"

#include <gmock/gmock.h>

#include "activities/drawing/pigmora/canvas_controller.h"
#include "activities/drawing/pigmora/screen_camera_controller.h"
#include "audio/drawing_audio.h"
#include "core/bird_core.h"
#include "core/save/prefs_codec.h"
#include "core/save/save_load.h"
#include "dialogue/command_processor.h"
#include "dialogue/dialogue_runner.h"
#include "dialogue/dialogue_scene_display.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"
#include "mirl/dialogue.h"
#include "screens/saving_notice.h"
#include "screens/widgets/drawing_icons.h"
#include "speech/dialogue_option.h"
#include "speech/dialogue_options.h"
#include "support/test_game.h"

namespace perch {
namespace {

// The main scene, once a script has asked for a drawing.
struct DrawingActivity : testing::Test {
  // The age is set before the start, and the scene gets three seconds before anything is looked up
  // in it. The last wait lets the paper arrive. The pointers found here are borrowed from the
  // scene.
  void SetUp() override {
    game.SetAge(5);
    game.Start();
    game.RunFor(3);
    manager = Find<DrawingManager>();
    controller = Find<pigmora::ScreenCameraController>();
    CommandProcessor::DispatchCommand("drawing sun");
    game.RunFor(1.5f);
  }

  SceneObject& Paper() { return controller->Canvas->Object(); }
  UiRect& Swatch(int index) { return *game.FindObject("Colours")->Child(index).Get<UiRect>(); }
  // Only the height comes from the swatch; x is fixed at 500.
  Vec2 OnSwatch(int index) { return {500, Swatch(index).ScreenRect().Centre().y}; }

  TestGame game{{.draws = true}};
  DrawingManager* manager = nullptr;
  pigmora::ScreenCameraController* controller = nullptr;
};

TEST_F(DrawingActivity, TheChosenCrayonDrawsAndTheSavedFileMatchesTheScreen) {
  // The chosen swatch is 90 high and the others 79, so the first is the one chosen at the start.
  EXPECT_NEAR(Swatch(0).Size().y, 90, 0.01f);
  game.Tap(OnSwatch(2));
  game.RunFor(0.5f);
  EXPECT_NEAR(Swatch(0).Size().y, 79, 0.01f);
  EXPECT_NEAR(Swatch(2).Size().y, 90, 0.01f);

  // Turns a pixel of the 1024 x 1024 picture into a place on the screen. The paper's origin is its
  // centre, so (200, 800) becomes (-312, 288) on the paper before the camera projects it.
  const auto onScreen = [&](Vec2 pixel) -> Vec2 {
    return controller->GetCamera().WorldToScreenPoint(Paper().TransformPoint({pixel - 512.0f, 0}));
  };
  // The blank spot mirrors the marked one, 1024 - 800 = 224, so a picture saved upside down fails.
  const Vec2 marked{200, 800}, blank{200, 224};
  // Crayon is grainy. Repeated taps on one spot fill it in until the colour can be compared within
  // 0.1.
  for (int i = 0; i < 6; ++i) game.Tap(onScreen(marked));
  CommandProcessor::DispatchCommand("savedrawing");
  game.Step(true);
  const Image screen = game.Get<RenderSystem>().Capture();
  const Image file = Image::Load(SaveLoad::GetSavePath("sun_1")).value();
  const ColourPalette& palette = manager->CurrentPalette();
  for (const auto& [pixel, colour] :
       {std::pair{marked, palette.Colours[2]}, {blank, palette.Background}}) {
    EXPECT_LT(glm::distance(file.GetPixel(pixel.x, pixel.y), colour), 0.1f);
    EXPECT_LT(glm::distance(screen.GetPixel(onScreen(pixel).x, onScreen(pixel).y), colour), 0.1f);
  }
}

TEST_F(DrawingActivity, TouchingASwatchEndsEveryLineAndItsSound) {
  Owner listener;
  bool marking = false;
  controller->EventLineStarted.Subscribe(listener, [&](int) { marking = true; });
  controller->EventLineStopped.Subscribe(listener, [&](int) { marking = false; });
  Input::Press(7, {200, 600});
  game.Step();
  Input::Move(7, {220, 600});
  game.Step();
  EXPECT_TRUE(marking);
  // The drawing finger moves in the same step in which another touches a swatch, so its line must
  // end although it has fresh input.
  Input::Move(7, {240, 600});
  Input::Press(8, OnSwatch(1));
  game.Step();
  EXPECT_FALSE(marking);
  EXPECT_TRUE(controller->LiveContexts().empty());
}

TEST_F(DrawingActivity, TheBrushKeepsTheSoundOfTheLastSwatchPressed) {
  // The strokes set the pitch of this source, and it can still be read there after the finger has
  // lifted.
  const AudioSource& brush = *Find<DrawingAudio>()->Object().Get<AudioSource>();
  const auto pitchOfAStroke = [&] {
    Input::Press(7, {200, 600});
    game.Step();
    Input::Move(7, {220, 600});
    game.Step();
    Input::Release(7, {220, 600});
    game.Step();
    return brush.Pitch;
  };
  const float first = pitchOfAStroke();
  // The swatch is pressed and released by a different finger from the one that draws.
  Input::Press(8, OnSwatch(5));
  game.Step();
  Input::Release(8, OnSwatch(5));
  game.RunFor(0.5f);
  const float fifth = pitchOfAStroke();
  EXPECT_GT(fifth, first);
  // The palette changes but no swatch is pressed, so the pitch must stay exactly as it was.
  manager->DecideNextPalette();
  game.Step();
  EXPECT_EQ(pitchOfAStroke(), fifth);
}

TEST_F(DrawingActivity, ANewPaletteReplacesTheSwatchesAndHidingBeatsShowing) {
  BirdCore::Get().TrailerMode = true;
  manager->DecideNextPalette();
  // Both calls come before the next step. The later one, to hide, has to win over a showing that
  // has barely begun.
  manager->ToggleColourPalette(true);
  manager->ToggleColourPalette(false);
  game.RunFor(1);
  // In trailer mode the next palette is the ninth, at index 8. Its first colour is taken up by the
  // crayon at once.
  const ColourPalette ninth = ColourPalette::LoadAll().at(8);
  EXPECT_EQ(game.FindObject("Colours")->ChildCount(), ninth.Colours.size());
  EXPECT_EQ(controller->LineConfig->Color.GetColor(), ninth.Colours[0]);
  // The swatches have slid out to the right, beyond the x of 500 at which OnSwatch presses.
  EXPECT_GE(Swatch(0).ScreenRect().Min.x, 539.9f);
}

// On a phone the options make way for the paper. Once a drawing is saved they come back only after
// the bird has had time to thank the player; a drawing put away unsaved gives them back at once.
TEST_F(DrawingActivity, TheOptionsComeBackAfterTheThanksForASavedDrawing) {
  using enum DrawingIcons::IconType;
  // Each case holds the button, the seconds until the options are back, and their height after
  // 0.85 seconds. -305 is out of the way and -94 is their usual place, so after Done they are
  // still away at that moment and after Cancel they have returned.
  const std::tuple<DrawingIcons::IconType, float, float> cases[] = {{Done, 1.6f, -305},
                                                                    {Cancel, 0.9f, -94}};
  SceneObject& options = Find<DialogueOptions>()->Object();
  DrawingIcons& icons = *Find<DrawingIcons>();
  // No button belongs to this value. Looking it up gives null, and toggling it must do nothing.
  const auto unknown = static_cast<DrawingIcons::IconType>(3);
  EXPECT_EQ(icons.GetButtonForType(unknown), nullptr);
  icons.ToggleButton(unknown, true);
  for (const auto& [button, back, afterTheCanvas] : cases) {
    SCOPED_TRACE(static_cast<int>(button));
    CommandProcessor::DispatchCommand("drawing sun");
    game.RunFor(1.5f);
    EXPECT_EQ(options.LocalPosition().y, -305);
    // Both buttons are shown by hand first, so that finding them hidden after the event proves
    // that the event hid them.
    icons.GetButtonForType(Done)->SetActive(true);
    icons.GetButtonForType(Cancel)->SetActive(true);
    icons.EventButtonPressed.Raise(button);
    EXPECT_FALSE(icons.GetButtonForType(Done)->Active());
    EXPECT_FALSE(icons.GetButtonForType(Cancel)->Active());
    game.RunFor(0.85f);
    EXPECT_EQ(options.LocalPosition().y, afterTheCanvas);
    // Runs the rest of the time: 1.6 - 0.85 = 0.75 seconds for Done, 0.05 for Cancel.
    game.RunFor(back - 0.85f);
    EXPECT_EQ(options.LocalPosition().y, -94);
    EXPECT_TRUE(icons.GetButtonForType(New)->Active());
  }
}

// The bird thanks the player only for a drawing that was kept. One that was not is told as a failed
// save is, and the rest of the talk still puts the paper away.
TEST_F(DrawingActivity, ADrawingThatCannotBeKeptIsToldAndNotThankedFor) {
  DialogueRunner& runner = *BirdCore::Get().GetDialogueRunner().Value();
  Owner listener;
  std::vector<std::string> lines;
  Find<DialogueSceneDisplay>()->EventLineShown.Subscribe(
      listener, [&](const std::string&, const std::string& text) { lines.push_back(text); });
  // Gives the text of the failed-save notice, or an empty string when there is no such notice in
  // the scene.
  const auto told = [] {
    const SceneObject* label = TestGame::FindObject(SavingNotice::FAILED_KEY);
    return label ? label->Get<TextLabel>()->Text() : "";
  };
  for (const bool kept : {true, false}) {
    SCOPED_TRACE(kept ? "kept" : "not kept");
    lines.clear();
    const mirl::Loader::NodeInfo node{
        kept ? "TestKept" : "TestNotKept",
        "<<drawing sun>>\n<<wait 2>>\n<<savedrawing>>\n<<wait 2>>\nThank you!\n-> You're "
        "welcome\n  Ha!\n<<closedrawing>>"};
    runner.Dialogue().LoadNodes({&node, 1}, "test");
    // Set on each pass, since the setting would otherwise carry over; 0 lets flushes succeed
    // again.
    Files::FailFolderFlushes(kept ? 0 : EIO);
    const Promise<> talk = runner.StartDialogue(node.title);
    // Only a kept drawing leads to the option, which the talk waits on until it is tapped. When
    // the save fails, the thanks and the option are passed over and the talk must end without
    // help.
    if (kept) {
      const DialogueOptions& options = *Find<DialogueOptions>();
      ASSERT_TRUE(game.RunUntil([&] { return options.RunningOptions(); }, 20));
      game.RunFor(2);
      game.Tap(options.Buttons()[0]->Object().Get<UiRect>()->ScreenRect().Centre());
    }
    ASSERT_TRUE(game.RunUntil([&] { return !talk.Pending(); }, 30));
    // A failed save does not reject the talk. It runs on to its last command, which puts the paper
    // away.
    EXPECT_TRUE(talk.IsResolved());
    game.RunFor(1);
    const std::vector<std::string> thanks = {"Thank you!", "Ha!"};
    EXPECT_EQ(lines, kept ? thanks : std::vector<std::string>());
    // The first is kept, and the second would have replaced it.
    EXPECT_THAT(PrefsCodec::GetStringArray("SvD"), testing::ElementsAre("sun_1"));
    EXPECT_TRUE(SaveLoad::LoadImage("sun_1"));
    EXPECT_EQ(told(), kept ? "" : "The game cannot be saved just now. The disk may be full.");
    // The paper's camera is off in both cases, so closing worked after the failure too.
    EXPECT_FALSE(controller->Object().Get<Camera>()->Enabled());
  }
}

}  // namespace
}  // namespace perch
