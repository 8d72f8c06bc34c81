/*
 * Registers three scenes and loads the first: a start screen, the main scene with an
 * ExhibitionMode in it, and an end screen. The start and end screens share AddSignboard, which
 * builds the branch and the bird and hangs a transparent canvas of signs in front of them. Each
 * screen then adds its own labels and buttons to the signs, and hands the group and the buttons to
 * a scene object that is in charge from there.
 */
#include "audio/game_mixer.h"
#include "audio/leaf_sounds.h"
#include "audio/seasonal_sounds.h"
#include "body/bird_behaviour.h"
#include "body/bird_movement.h"
#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "core/flow/demo_manager.h"
#include "core/save/save_load.h"
#include "core/time/day_time_core.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "modes/demo_screen.h"
#include "modes/exhibition_mode.h"
#include "scenes/modes/modes.h"
#include "scenes/modes/staging.h"
#include "scenes/shared/paper.h"
#include "screens/widgets/simple_button.h"

namespace perch {
namespace {

// High summer, when the bird has opinions.
constexpr int AGE = 5;
// The signs hang in front of everything that can be touched.
constexpr float SIGNS_Z = 1.5f;

void BuildExhibition(Leaf& leaf) {
  CloseRooms(leaf);
  // The arrows get a group each, so that the mode can show one without the other.
  CanvasGroup& left = GatherControls(leaf, {"Left Arrow"});
  CanvasGroup& right = GatherControls(leaf, {"Right Arrow"});
  left.Alpha = right.Alpha = 0;
  auto& mode = leaf.Root.AddChild("Exhibition")
                   .Add<ExhibitionMode>(
                       {.startDemoNodes = {"ExhibitionQueue", "ExhibitionFamous", "ExhibitionRace",
                                           "ExhibitionPlum", "ExhibitionHeron", "ExhibitionLeaf"},
                        .startArtNodes = {"ExhibitionDrawHat", "ExhibitionDrawNest",
                                          "ExhibitionDrawMonster", "ExhibitionDrawSea"}},
                       left, right);
  AddSideButton(leaf, "Finish", "title/finish", ScreenPosition::Right)
      .EventClick.Subscribe(mode, &ExhibitionMode::ResetGameViaButton);
}

// The branch with the bird on it and nothing to do, behind a canvas that starts faded out.
struct Signboard {
  // The type is qualified because the member has the same name, which would otherwise hide it
  // within the struct.
  perch::Bird Bird;
  CanvasGroup& Signs;
};

Signboard AddSignboard(SceneObject& root) {
  PrepareQuietBird(AGE);
  Leaf leaf(root);
  BuildCamera(leaf);
  BuildScenery(leaf);
  BuildBird(leaf);
  leaf.LeftGroup.SetActive(false);
  leaf.RightGroup.SetActive(false);
  leaf.Kit.ApplySeason();
  auto& seasons = root.AddChild("Seasons").Add<SeasonalSounds>(leaf.LeafSounds);
  // This may run after the function has returned, when the local leaf is gone, so the movement is
  // copied into the capture. The sounds belong to the scene and can be held by reference.
  After(seasons, 0, [&seasons, body = leaf.Bird.Movement] {
    seasons.Init(BirdCore::Get(), SaveLoad::GetCurrentAgeStage(AGE), false);
    body->Init();
  });

  SceneObject& canvas =
      ui::AddCanvas(root, "Signs",
                    {.sortingOrder = stage::order::EFFECTS + 10, .space = CanvasSpace::World})
          .Object();
  // PixelSize takes the depth, so the scale has to use the same SIGNS_Z as the position. The rest
  // of the product fits the canvas's reference width to the picture's width.
  canvas.SetLocalPosition({stage::BRANCH_X, 0, SIGNS_Z})
      .SetLocalEuler(stage::FACING)
      .SetLocalScale(stage::PixelSize(SIGNS_Z) * stage::PICTURE_WIDTH / Canvas::REFERENCE_SIZE.x);
  CanvasGroup& signs = ui::AddGroup(canvas, "Group", {});
  signs.Alpha = 0;
  return {leaf.Bird, signs};
}

SimpleButton& AddSign(CanvasGroup& signs, const std::string& key, Vec2 at, float width) {
  const Vec2 size{width, 140};
  SceneObject& button = ui::AddBox(signs.Object(), key, {at, size});
  SceneObject& face = ui::AddImage(button, "Face", {.anchors = ui::FILL}, "menu/button").Object();
  AddLocalisedLabel(face, key, {.size = {-70, -20}, .anchors = ui::FILL},
                    {.size = 60, .wrap = false}, paper::INK);
  // The collider covers the whole box, 620 by 140 for the start sign, while the label is kept to
  // 550 by 120 inside it.
  button.Add<BoxCollider>(Vec3(size, 1));
  return button.Add<SimpleButton>(BirdCore::Get().GetCameraCore().GetCamera(), face);
}

// The hour is read once, as a screen is built, and the choice doesn't follow the clock after that.
Snapshot BranchSound() {
  return BirdCore::Get().GetDayTimeCore().DayTime() ? Snapshot::DefaultDay : Snapshot::DefaultNight;
}

void BuildStartScreen(SceneObject& root) {
  const auto [bird, signs] = AddSignboard(root);
  // The delay puts this behind the Init that AddSignboard defers by zero seconds.
  After(*bird.Behaviour, 0.1f, [body = bird.Behaviour] { body->SetSleeping(true); });
  AddTitleLogo(signs.Object());
  SimpleButton& start = AddSign(signs, "Exhibition_Start", {0, -860}, 620);
  start.Object().SetLocalScale(1.15f);
  // The scale set above is where the tween starts. The sign swells from 1.15 to 1.21 in 1.4
  // seconds and shrinks back in as many.
  tween::Scale(start, start.Object(), 1.21f, 1.4f)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);
  root.Add<StartOfDemoScene>(signs, BranchSound(), start);
  root.AddChild("DemoManager").Add<DemoManager>();
}

void BuildEndScreen(SceneObject& root) {
  const auto [bird, signs] = AddSignboard(root);
  // The interval holds the loop open after the wave, and -1 repeats it for as long as the scene
  // lasts.
  tween::Sequence(*bird.Movement)
      .InsertCallback(1.8f, [body = bird.Movement] { body->SetTrigger("Wave"); })
      .AppendInterval(6)
      .SetLoops(-1);
  AddLocalisedLabel(signs.Object(), "Exhibition_Thanks", {{0, 850}, {1020, 150}},
                    {.size = 100, .wrap = false}, paper::CREAM);
  AddLocalisedLabel(signs.Object(), "Exhibition_Invitation", {{0, 660}, {940, 200}}, {.size = 62},
                    Rgb(0xf2c27e));
  SimpleButton& back = AddSign(signs, "Exhibition_Stay", {-280, -900}, 530);
  SimpleButton& reset = AddSign(signs, "Exhibition_Goodbye", {280, -900}, 530);
  // Both buttons have the same type, so only their order tells them apart: the one that resets
  // comes first, then the one that goes back.
  root.Add<EndOfDemoScene>(signs, BranchSound(), reset, back);
}

}  // namespace

void StartExhibition() {
  World& world = World::Current();
  StageMainScene(AGE, BuildExhibition);
  world.RegisterScene(DemoManager::START_OF_DEMO_SCENE, BuildStartScreen);
  world.RegisterScene(DemoManager::END_OF_DEMO_SCENE, BuildEndScreen);
  world.LoadScene(DemoManager::START_OF_DEMO_SCENE);
}

}  // namespace perch
