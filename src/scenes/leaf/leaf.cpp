/*
 * Runs the scene's builders one after another over a shared Leaf, through which each passes its
 * components on to the next.
 */
#include "scenes/leaf/leaf.h"

#include "engine/app.h"
#include "engine/render/render_system.h"

namespace perch {

Leaf::Leaf(SceneObject& root)
    : Root(root),
      Kit(root),
      LeftGroup(root.AddChild("Left")),
      MiddleGroup(root.AddChild("Middle")),
      RightGroup(root.AddChild("Right")) {}

void BuildLeaf(SceneObject& root) { BuildLeafWith(root, nullptr); }

void BuildLeafWith(SceneObject& root, void (*piece)(Leaf&)) {
  // The Leaf lasts for this call alone. Whatever is needed while the scene runs must be copied out
  // of it, not reached through a reference to it.
  Leaf leaf(root);
  BuildCamera(leaf);
  BuildView(leaf);
  BuildScenery(leaf);
  BuildWaterfall(leaf);
  BuildSky(leaf);
  BuildWeather(leaf);
  BuildBird(leaf);
  BuildPond(leaf);
  BuildMenus(leaf);
  BuildBrain(leaf);
  BuildDrawing(leaf);
  BuildEgg(leaf);
  BuildFruit(leaf);
  BuildControls(leaf);
  // The extra piece comes before the season and the preload, so both take in its objects too.
  if (piece) piece(leaf);
  leaf.Kit.ApplySeason();
  App::Current().Get<RenderSystem>().Preload(root);
}

SceneObject& AddAtPixel(SceneObject& parent, std::string name, float screenX, Vec2 pixel, float z) {
  return parent.AddChild(std::move(name), stage::At(screenX, pixel, z))
      .SetLocalEuler(stage::FACING)
      .SetLocalScale(stage::PixelSize(z) * stage::PIXELS_PER_UNIT);
}

}  // namespace perch
