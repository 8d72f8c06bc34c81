/*
 * Measures frames in which a thousand leaves, picked from four sprites, move and turn under an
 * orthographic camera, and marks the run as failed when its last frame took any number of draw
 * calls but one.
 */
#include "bench/measure.h"
#include "engine/app.h"
#include "engine/math/random.h"
#include "engine/platform/desktop.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace perch::bench {
namespace {

void ThousandMovingSprites(benchmark::State& state) {
  App app;
  InstallOffscreenWindow(app);
  SceneObject& scene = World::Current().AddScene("Sprites");
  scene.AddChild("Camera", {0, 0, -10}).Add<Camera>({.orthographic = true});
  SceneObject& flock = scene.AddChild("Flock");
  const std::array names{"leaves/oak", "leaves/ivy", "leaves/ginkgo", "leaves/round"};
  for (int i = 0; i < 1000; ++i) {
    flock.AddChild("Leaf").SetLocalScale(0.6f).Add<SpriteRenderer>(Random::Pick(names));
  }

  MeasureFrames(state, [&] {
    for (size_t i = 0; i < flock.ChildCount(); ++i) {
      // The index shifts the phase, so the leaves spread out: at time 2, leaf 3 gets t = 5 and
      // leaf 4 gets t = 6.
      const float t = Time::Now() + i;
      flock.Child(i).SetLocalPosition({2.5f * std::sin(t), 4.6f * std::sin(1.37f * t), 0});
      flock.Child(i).SetLocalEuler({0, 0, 40 * t});
    }
  });
  if (app.Get<RenderSystem>().LastFrame().DrawCalls != 1) state.SkipWithError("The batch broke.");
}
BENCHMARK(ThousandMovingSprites)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace perch::bench
