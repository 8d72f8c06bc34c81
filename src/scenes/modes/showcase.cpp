/*
 * Puts a QuillowVideoLogic into the main scene, with a bird of age 5 and a left-hand button that
 * calls its LoadGarden, and registers a garden scene of its own.
 */
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "modes/garden_videos.h"
#include "modes/quillow_video_logic.h"
#include "scenes/garden/garden.h"
#include "scenes/modes/modes.h"
#include "scenes/modes/staging.h"

namespace perch {
namespace {

void BuildShowcase(Leaf& leaf) {
  CloseRooms(leaf);
  auto& video =
      leaf.Root.AddChild("Showcase")
          .Add<QuillowVideoLogic>(*leaf.Bird.Behaviour, *leaf.Bird.Tickler, *leaf.CameraHolder);
  AddSideButton(leaf, "To The Garden", "controls/garden", ScreenPosition::Left)
      .EventClick.Subscribe(video, &QuillowVideoLogic::LoadGarden);
}

}  // namespace

void StartShowcase() {
  StageMainScene(5, BuildShowcase);
  // BuildGarden fills the root first, and what it returns is what the logic is made from.
  World::Current().RegisterScene(CaptureConvo::SHOWCASE_GARDEN_SCENE, [](SceneObject& root) {
    root.Add<QuillowGardenLogic>(BuildGarden(root, {.ignoreRegrowth = true}));
  });
  EnterMainSceneQuietly();
}

}  // namespace perch
