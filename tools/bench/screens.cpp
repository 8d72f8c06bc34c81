#include <benchmark/benchmark.h>

#include "body/bird_feeder.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "screens/game_view_manager.h"
#include "support/test_game.h"

namespace perch {
namespace {

// One step and one finished frame of a screen of the main scene, with every fruit on the tree.
void DrawScreen(benchmark::State& state, ScreenPosition screen) {
  TestGame game({.draws = true});
  game.SetAge(5);
  game.Start();
  game.RunFor(3);
  Find<BirdFeeder>()->GrowAllFruits();
  if (screen != ScreenPosition::Default) Find<GameViewManager>()->Move(screen);
  game.RunFor(8);

  RenderSystem& renderer = game.Get<RenderSystem>();
  const auto frame = [&] {
    game.Step(true);
    renderer.Finish();
  };
  // The first frame loads the atlases and compiles the shaders.
  frame();
  for (auto _ : state) frame();
  state.counters["draw_calls"] = renderer.LastFrame().DrawCalls;
}

void AsFrames(benchmark::internal::Benchmark* run) {
  run->Iterations(240)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(DrawScreen, Waterfall, ScreenPosition::Left)->Apply(AsFrames);
BENCHMARK_CAPTURE(DrawScreen, Branch, ScreenPosition::Default)->Apply(AsFrames);
BENCHMARK_CAPTURE(DrawScreen, Weather, ScreenPosition::Right)->Apply(AsFrames);

}  // namespace
}  // namespace perch
