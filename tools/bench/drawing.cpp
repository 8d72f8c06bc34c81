#include "activities/drawing/easel.h"
#include "bench/measure.h"
#include "engine/render/render_system.h"

namespace perch::bench {
namespace {

// What a point costs, stamped and printed, once the line already has so many.
void PointOfALongLine(benchmark::State& state) {
  pigmora::Easel easel;
  int points = 0;
  const auto addPoint = [&] {
    const float angle = ++points * 0.15f;
    Input::Move(0, Vec2(150, 200) + 100.0f * Vec2(std::cos(angle), std::sin(angle)));
    easel.app.Get<RenderSystem>().Finish();
  };
  Input::Press(0, {250, 200});
  for (; points < state.range(); easel.app.Step()) addPoint();
  MeasureSteps(state, addPoint);
}
BENCHMARK(PointOfALongLine)
    ->Arg(100)
    ->Arg(10'000)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
}  // namespace perch::bench
