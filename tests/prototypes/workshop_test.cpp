/*
 * Opens the benches of the workshop mode one at a time, works their tools by tap, key and drag,
 * and checks what they show and play. The fixture starts the mode and owns the game; a test calls
 * Open to reach a bench from the menu or from another bench, then Wait to let things move. Where
 * turns an object's place in the world into a point to touch, and Playing finds the sources that
 * sound a clip.
 */
#include <gmock/gmock.h>

#include "activities/drawing/pigmora/line_config.h"
#include "audio/game_mixer.h"
#include "body/bird_flight.h"
#include "dialogue/dialogue_runner.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/screen.h"
#include "engine/ui/toggle.h"
#include "playtest/player/player.h"
#include "pond/iris_wipe_blend_shape.h"
#include "prototypes/motion/bird_dust.h"
#include "prototypes/motion/camera_circle_fade.h"
#include "prototypes/motion/screen_iris_wipe.h"
#include "prototypes/sound/touch_pad.h"
#include "scenes/modes/modes.h"
#include "scenes/workshop/bench.h"
#include "support/test_game.h"

namespace perch {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The destructor looks at the log, so a test here also fails if an error was logged at some point
// in its run, even when its own checks pass.
class WorkshopTest : public testing::Test {
protected:
  WorkshopTest() { StartMode("workshop"); }
  ~WorkshopTest() override { EXPECT_THAT(game.Logged.Errors, IsEmpty()); }

  // From the menu, or from another bench.
  void Open(std::string_view bench) {
    // The Menu button is there when a bench is open, and leads back to the list first. A failed
    // ASSERT in here leaves this function but not the test that called it, which then runs on.
    if (game.FindElement("Menu")) game.Tap("Menu");
    ASSERT_TRUE(game.RunUntil([&] { return game.FindElement("Workshop"); }));
    game.Tap(bench);
    ASSERT_TRUE(game.RunUntil([&] { return game.FindElement("Slip"); }));
    Wait(1);
  }
  void Wait(float seconds) {
    (void)game.RunUntil([] { return false; }, seconds);
  }

  // The offset is in world units and is added before the projection. The object is looked up at
  // each call, so a moving one is found where it is now; it has to exist, as the result is used
  // unchecked.
  static Vec2 Where(std::string_view object, Vec3 offset = {}) {
    return Camera::Main()->WorldToScreenPoint(TestGame::FindObject(object)->Position() + offset);
  }
  // The sources that are playing a clip of that name.
  static std::vector<AudioSource*> Playing(std::string_view clip) {
    std::vector<AudioSource*> sources = FindAll<AudioSource>();
    std::erase_if(sources, [&](auto* s) { return !s->IsPlaying() || s->Clip() != Sound(clip); });
    return sources;
  }

  TestGame game;
};

TEST_F(WorkshopTest, EveryBenchRunsWithAllItsToolsAndLeavesTheCameraAsItWas) {
  for (const workshop::BenchPlan& plan : workshop::Benches()) {
    SCOPED_TRACE(plan.Name);
    Open(plan.Name);
    // These checks come right after a bench opens, before its tools are touched, so they catch a
    // fade or a shifted camera left behind by the bench before it.
    EXPECT_FALSE(Find<CameraCircleFade>() && std::string_view(plan.Name) != "Camera tricks");
    EXPECT_EQ(Camera::Main()->Object().LocalPosition(), Vec3(0));
    for (Button* tool : game.FindElement("Tools")->GetAllInChildren<Button>()) {
      game.Tap(tool->Object().Name);
      Wait(3);
    }
    game.Tap(Screen::Size() / 2.0f);
    Wait(0.5f);
  }
}

TEST_F(WorkshopTest, TheTestBirdWalksOneStretchForEachPressAndTheCameraGlidesIn) {
  Open("Waddle");
  // The presses come 0.1 seconds apart, and both have to count: the two stretches together end at
  // FRONT_PERCH[1].
  for (int i = 0; i < 2; ++i) {
    Input::PressKey(Key::Space);
    Input::ReleaseKey(Key::Space);
    Wait(0.1f);
  }
  Wait(3);
  EXPECT_LT(glm::distance(game.FindObject("Test bird")->Position(), stage::FRONT_PERCH[1]), 1e-4f);
  EXPECT_LT(Camera::Main()->Object().Position().z, stage::CAMERA_DISTANCE - 1);
}

TEST_F(WorkshopTest, TheCameraZoomsWhileHeldAndBothWipesCloseAndOpen) {
  Open("Camera tricks");
  const SceneObject& camera = Camera::Main()->Object();
  Input::Press(0, Where("Zoom"));
  Wait(2);
  EXPECT_NEAR(camera.Position().z, 2.4f, 1e-3f);
  Input::Release(0, {});
  Wait(1.2f);
  EXPECT_NEAR(camera.Position().z, stage::CAMERA_DISTANCE, 1e-3f);

  game.Tap("Circle");
  // Held by reference, so the conditions below read the live radius on each check. They compare
  // exactly, which means the fade has to land on 0 and on OPEN_RADIUS and not merely come near.
  const float& radius = Find<CameraCircleFade>()->Radius;
  EXPECT_TRUE(game.RunUntil([&] { return radius == 0; }, 1.2f));
  EXPECT_TRUE(game.RunUntil([&] { return radius == CameraCircleFade::OPEN_RADIUS; }, 1.6f));

  game.Tap("First iris");
  const ScreenIrisWipe& iris = *Find<ScreenIrisWipe>();
  EXPECT_TRUE(game.RunUntil([&] { return iris.Object().FindChild("Gap")->LocalScale().x == 0; }));
  EXPECT_TRUE(game.RunUntil([&] { return !iris.MaskShown(); }));
}

TEST_F(WorkshopTest, TheFirstSongSoundsUntilItIsHushed) {
  Open("First song");
  const auto sounding = [] { return GameMixer::Current().GetFloat("BirdCleanVolume") > SILENCE; };
  EXPECT_EQ(GameMixer::Current().Target(), Snapshot::Poetry);
  game.Tap("Sing");
  EXPECT_TRUE(game.RunUntil(sounding, 3));
  game.Tap("Hush");
  // The song is given 1.2 seconds to die away. Then the wait has to run out, which shows that the
  // sound does not come back in the next three seconds.
  Wait(1.2f);
  EXPECT_FALSE(game.RunUntil(sounding, 3));
}

TEST_F(WorkshopTest, AKeySoundsItsStepOnlyWhenNewlyChosen) {
  Open("Keys");
  ASSERT_TRUE(game.RunUntil([&] { return game.FindElement("9"); }, 3));
  game.Tap("9");
  // The key is already chosen, so this tap adds no second source. The one that sounds plays the
  // first kalimba clip at 1.5 times its pitch.
  game.Tap("9");
  const auto sources = Playing("plant/kalimba_1");
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_FLOAT_EQ(sources[0]->Pitch, 1.5f);
}

TEST_F(WorkshopTest, APadSoundsOnceEachTimeAFingerComesOntoIt) {
  Open("Pads");
  std::vector<int> played;
  for (PDPad* pad : FindAll<PDPad>()) {
    pad->EventPadSelected.Subscribe(*pad, [&](int id) { played.push_back(id); });
  }
  game.Tap(Where("Pad0"));
  EXPECT_TRUE(game.Logged.Contains("Waiting to load sound patch..."));
  Wait(3);

  Input::Press(0, Where("Pad5"));
  // The finger starts on Pad5, so the first move stays there and counts for nothing, as does the
  // second visit to Pad13 in a row. With the early tap on Pad0 that leaves 0, 5, 13, 5.
  for (const char* pad : {"Pad5", "Pad13", "Pad13", "Pad5"}) {
    Wait(0.05f);
    Input::Move(0, Where(pad));
  }
  Wait(0.05f);
  EXPECT_THAT(played, ElementsAre(0, 5, 13, 5));
  EXPECT_EQ(Playing("plant/kalimba_1").size(), 3u);
}

TEST_F(WorkshopTest, EachScaleIsLaidOutInTwoRows) {
  Open("Scales");
  game.Tap("Next scale");
  Wait(0.1f);
  EXPECT_EQ(FindAll<MusicalNote>().size(), 8u);
  EXPECT_GT(Where("TopRow0").y, Where("BottomRow0").y);
  game.Tap(Where("BottomRow1"));
  EXPECT_EQ(Playing("plant/harp_6").size(), 1u);
}

TEST_F(WorkshopTest, TouchingTheBirdStartsATalkOrADrawingByScreen) {
  Open("Talks");
  DialogueRunner& runner = *Find<DialogueRunner>();
  game.Tap("Sky");
  Wait(5);
  // The point is raised by 0.3 from the object's origin. After Sky has been tapped the touch leads
  // to a node whose name begins with Draw; on the bench as first opened it starts some other talk.
  game.Tap(Where("Trigger", {0, 0.3f, 0}));
  EXPECT_THAT(runner.CurrentNodeName(), testing::StartsWith("Draw"));

  Open("Talks");
  game.Tap(Where("Trigger", {0, 0.3f, 0}));
  EXPECT_TRUE(runner.DialogueRunning);
  EXPECT_THAT(runner.CurrentNodeName(), testing::Not(testing::StartsWith("Draw")));
}

TEST_F(WorkshopTest, TheVariablePanelAndTheScriptsFollowEachOther) {
  Open("Talks");
  ExampleVariableStorage& store = Find<DialogueRunner>()->Variables();
  game.Tap("Variables");
  // Taps the value field in the variable's row, types each text with a step after it so that the
  // field can take it in, confirms with Return and gives back what the store then holds. With
  // nothing to type, the tap alone can make the change, as it does for a bool.
  const auto edit = [&](const char* variable, std::vector<const char*> typed) {
    game.Tap(game.FindObject(variable)->FindChild("Value")->Get<UiRect>()->ScreenRect().Centre());
    for (const char* text : typed) {
      Input::TypeText(text);
      game.Step();
    }
    Input::PressKey(Key::Return);
    game.Step();
    return store.GetValue(variable);
  };
  // What is left of the four texts is -2.5, so neither the 7 nor the x stays in the number.
  EXPECT_EQ(edit("$word", {"7", "x", "-", "2.5"}).AsNumber(), -2.5f);
  EXPECT_EQ(edit("$crime", {"singing"}).AsString(), "singing");
  store.SetValue("$banished", true);
  const mirl::Value flipped = edit("$banished", {});
  EXPECT_EQ(flipped.Kind(), mirl::Value::Type::Bool);
  EXPECT_FALSE(flipped.AsBool());
}

TEST_F(WorkshopTest, DefaultVariablesAreReadByTheirTypes) {
  using enum mirl::Value::Type;
  ExampleVariableStorage store;
  store.SetValue("$old", 1);
  store.DefaultVariables = {
      {"a", "2.5", Number}, {"b", "plums", Number}, {"c", " TRUE", Bool}, {"d", "yes", Bool}};
  // The reset drops $old and puts a $ before each default name. A number that can't be read
  // becomes 0, and a bool is true for the word true whatever its case or leading space, so yes
  // gives False.
  store.ResetToDefaults();
  std::vector<std::string> values;
  for (const auto& [name, value] : store.Variables()) values.push_back(name + value.AsString());
  EXPECT_THAT(values, ElementsAre("$a2.5", "$b0", "$cTrue", "$dFalse"));
}

TEST_F(WorkshopTest, TheBirdFliesALoopAndAStartPointStartsItsTalk) {
  Open("Rehearsal");
  const SceneObject& bird = Find<BirdFlight>()->Object();
  const float perched = bird.Position().y;
  game.Tap("Loop");
  EXPECT_TRUE(game.RunUntil([&] { return bird.Position().y > perched + 0.8f; }, 2));
  Wait(2);
  EXPECT_NEAR(bird.Position().y, perched, 0.1f);
  game.Tap("Any talk");
  EXPECT_TRUE(Find<DialogueRunner>()->DialogueRunning);
}

TEST_F(WorkshopTest, TheRehearsalPlaysEveryEffectToItsEnd) {
  Open("Rehearsal");
  game.Tap("Every effect");
  ASSERT_TRUE(Find<DialogueRunner>()->DialogueRunning);
  const auto runner = Find<DialogueRunner>();
  playtest::Player player;
  EXPECT_TRUE(game.RunUntil(
      [&] {
        // Answering on each check keeps the talk from standing still at a question, so that it can
        // reach its end within 90 seconds.
        player.Answer();
        return !runner->DialogueRunning;
      },
      90));
}

TEST_F(WorkshopTest, TheChosenBrushIsShownAndRemembered) {
  // Looks the element up anew each time, because opening the bench again may replace it.
  const auto toggle = [&](const char* name) { return game.FindElement(name)->Get<Toggle>(); };
  Open("Easel");
  EXPECT_TRUE(toggle("Crayon")->On());
  game.Tap("Confetti");
  // The face is shown on the brushes that are not chosen: picking Confetti hides its face and
  // brings back Crayon's.
  EXPECT_TRUE(toggle("Crayon")->Face()->Active());
  EXPECT_FALSE(toggle("Confetti")->Face()->Active());

  Open("Easel");
  EXPECT_TRUE(toggle("Confetti")->On());
  EXPECT_EQ(game.FindObject("Easel")->GetInChildren<pigmora::LineConfig>()->Brush->Name,
            "Confetti");
}

TEST_F(WorkshopTest, FollowingTheBeadsFromPadToPadRaisesTheSeed) {
  Open("Floaties");
  game.Tap("Unfold");
  // The floaty is tapped wherever it has got to after each pause of 1.5 seconds, and five such
  // taps are enough for the seed.
  for (int pad = 0; pad < 5; ++pad) {
    Wait(1.5f);
    game.Tap(Where("Floaty"));
  }
  EXPECT_TRUE(game.RunUntil([&] { return game.FindObject("Seed"); }, 15));
}

TEST_F(WorkshopTest, TheScaleChimeClimbs) {
  Open("Chimes");
  for (const char* note : {"plant/celesta_1", "plant/celesta_2"}) {
    game.Tap(Where("Scale chime"));
    EXPECT_EQ(Playing(note).size(), 1u);
  }
}

TEST_F(WorkshopTest, LeavesDustAndLayersComeAndGo) {
  Open("Lotus spiral");
  Wait(30);
  const SceneObject& spawner = *game.FindObject("Spawner");
  // Thirty seconds is long enough for leaves to pile up if old ones were not taken away, hence the
  // upper limit on children.
  EXPECT_LE(spawner.ChildCount(), 11u);
  EXPECT_NEAR(spawner.Child(0).Child(0).Position().y, stage::WATER_Y, 1e-3f);

  Open("Oddments");
  game.Tap(Where("Dust button"));
  EXPECT_TRUE(Find<BirdDust>());
  EXPECT_TRUE(game.RunUntil([] { return !Find<BirdDust>(); }, BirdDust::LIFETIME + 0.1f));

  Open("Peeling");
  EXPECT_TRUE(game.FindObject("Falls"));
  Wait(4);
  EXPECT_FALSE(game.FindObject("Falls"));
}

}  // namespace
}  // namespace perch
