#include "body/bird_behaviour.h"
#include "core/bird_core.h"
#include "core/camera/camera_move.h"
#include "core/flow/demo_manager.h"
#include "core/save/save_load.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "mind/bird_brain.h"
#include "modes/garden_videos.h"
#include "modes/trailer_runner.h"
#include "modes/trailer_runner_old.h"
#include "scenes/garden/garden.h"
#include "scenes/modes/modes.h"
#include "scenes/modes/staging.h"
#include "scenes/shared/paper.h"
#include "screens/menus/pause_menu.h"

namespace perch {
namespace {

constexpr size_t COLUMNS = 3;
constexpr Vec2 CELL{304, 97};

// A heading, and under it a button for each shot. Gives the y at which they end.
float AddShots(SceneObject& page, const std::string& heading, ShotRunner& runner, float top) {
  SceneObject& list = ui::AddBox(page, heading, {});
  ui::AddLabel(list, "Heading", {.at = {0, top - 30}}, heading, {.size = 40}, paper::RUST);
  size_t count = 0;
  float y = 0;
  for (const Shot& shot : runner.Shots()) {
    const size_t row = count / COLUMNS;
    const float x = CELL.x * (static_cast<float>(count++ % COLUMNS) - 1);
    y = top - 108 - CELL.y * static_cast<float>(row);
    paper::AddToolButton(list, shot.name, {x, y}, CELL.x - 4)
        .EventClick.Subscribe(runner, [&runner, &shot] { runner.Play(&shot); });
  }
  return y - CELL.y / 2;
}

// Darkens the rim of the picture, under the bird's words.
SceneObject& AddVignette(SceneObject& scene) {
  SceneObject& canvas = ui::AddCanvas(scene, "Vignette", {.sortingOrder = 1}).Object();
  ui::AddImage(canvas, "Rim", {.anchors = ui::FILL}, "title/vignette");
  return canvas.SetActive(false);
}

// The hills fade to sepia, so that the drawing has all the colour.
MaterialPtr SepiaWash() {
  const MaterialPtr wash = Material::Create("Sprite");
  wash->SetColor("_TintColour", Rgb(0xe8c8a0));
  return wash;
}

void BuildTrailer(Leaf& leaf) {
  const ShotRunner::Parts parts{
      .pause = leaf.PauseMenu,
      .brain = leaf.Brain,
      .bird = leaf.Bird.Behaviour,
      .cameraPivot = leaf.CameraHolder->Object(),
      .waterfallControls = GatherControls(leaf, {"Left Arrow", "Right Arrow", "Garden"}),
      .backLayer = leaf.RightGroup.FindChild("hills/hills")->Get<SpriteRenderer>(),
      .drawingMat = SepiaWash(),
      .zoomQuad = AddVignette(leaf.Root),
      .rainingCloudParent = leaf.RightGroup.FindChild("Bank")};
  SceneObject& runners = leaf.Root.AddChild("Trailer");
  const float y =
      AddShots(*leaf.CapturePage, "In nine languages", runners.Add<TrailerRunner>(parts), 690);
  AddShots(*leaf.CapturePage, "The first trailer", runners.Add<TrailerRunnerOld>(parts), y - 10);
}

}  // namespace

void StartTrailer() {
  BirdCore::Get().TrailerMode = true;
  // The capture page is reached through the developer's tools.
  SaveLoad::SetDebugMode(true);
  // Only once, since the shots choose their own ages.
  PrepareQuietBird(5);
  World& world = World::Current();
  world.RegisterScene(DemoManager::MAIN_SCENE,
                      [](SceneObject& root) { BuildLeafWith(root, BuildTrailer); });
  world.RegisterScene(CaptureConvo::TRAILER_GARDEN_SCENE, [](SceneObject& root) {
    root.Add<TrailerGardenLogic>(BuildGarden(root, {.ignoreRegrowth = true, .ignoreIntro = true}));
  });
  world.LoadScene(DemoManager::LOADER_SCENE);
}

}  // namespace perch
