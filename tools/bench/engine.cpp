/*
 * Times a step of a crowded scene, and follows the heap while the game's rooms are changed over
 * and over. The first goes through MeasureSteps, while the second runs its own loop, since each
 * pass there is a whole scene change.
 */
#include <malloc.h>

#include "bench/measure.h"
#include "core/flow/demo_manager.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "support/test_game.h"

namespace perch::bench {
namespace {

struct Idler : Component {
  Routine Doze() {
    for (;;) co_await Seconds(0.5f);
  }
};

// A thousand idle components, two hundred tweens and a hundred waiting routines.
void BusyStep(benchmark::State& state) {
  App app;
  SceneObject& scene = World::Current().AddScene("Busy");
  for (int i = 0; i < 1000; ++i) {
    auto& idler = scene.AddChild("Idler").Add<Idler>();
    if (i < 200) tween::Move(idler, idler.Object(), {1, 2, 3}, 1).SetLoops(-1, LoopType::Yoyo);
    if (i < 100) idler.Doze();
  }
  app.RunFor(1);
  MeasureSteps(state);
}
BENCHMARK(BusyStep)->Unit(benchmark::kMillisecond);

// Goes round the three rooms, drawing each, and reports the heap early on, halfway and after 200
// changes.
void SceneChanges(benchmark::State& state) {
  using Change = void (DemoManager::*)();
  // Each room is entered from the main scene and left for it again, so the order matters.
  constexpr Change ROUND[] = {&DemoManager::LoadGardenScene, &DemoManager::LoadMainSceneFromGarden,
                              &DemoManager::LoadArtGallery,  &DemoManager::LoadMainSceneFromGallery,
                              &DemoManager::LoadPoetryScene, &DemoManager::LoadMainSceneFromPoetry};
  const auto heap = [] {
    // Large blocks that malloc maps by themselves are missing from uordblks, so hblkhd is added.
    return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1e6;
  };
  TestGame game({.draws = true});
  game.SetAge(3);
  game.Start();
  size_t changes = 0;
  for (auto _ : state) {
    (Find<DemoManager>()->*ROUND[changes++ % std::size(ROUND)])();
    game.RunFor(1.5f);
    game.Step(true);
    // Kept messages would look like a growing heap.
    game.Logged.Messages.clear();
    if (changes == 24 || changes == 102)
      state.counters[fmt::format("heap_mb_at_{}", changes)] = heap();
  }
  state.counters["heap_mb_at_end"] = heap();
}
// 24, 102 and 204 are whole rounds of six, so the heap is read in the same room each time.
BENCHMARK(SceneChanges)->Iterations(204)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace perch::bench
