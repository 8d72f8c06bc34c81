/*
 * Counts the program's allocations by replacing the global `new` and `delete`, and times the steps
 * of the current game. Measure does the work for both public functions: it warms up, runs the
 * timed loop and fills in the counters. An App must exist before either is called.
 */
#include "bench/measure.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/app.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"

namespace {

// One count for each thread, so work elsewhere does not show up in a step.
thread_local size_t allocations = 0;
// Blocks may be freed by another thread than made them.
std::atomic<size_t> live{0};

void Free(void* memory) noexcept {
  // The size must be asked for before the block is freed. Both ends use the usable size, so the
  // sum balances.
  if (memory) live.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
  std::free(memory);
}

}  // namespace

void* operator new(size_t size) {
  ++allocations;
  // malloc may return null for 0 bytes, which would pass for a failure.
  if (void* memory = std::malloc(size ? size : 1)) {
    live.fetch_add(malloc_usable_size(memory), std::memory_order_relaxed);
    return memory;
  }
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { Free(memory); }
void operator delete(void* memory, size_t) noexcept { Free(memory); }

namespace perch::bench {
namespace {

// Enough for shaders to compile, textures to load and lists to reach their size.
constexpr int WARM_UP_STEPS = 10;

void Measure(benchmark::State& state, const std::function<void()>& each, bool draw) {
  App& app = App::Current();
  const auto step = [&] {
    if (each) each();
    app.Step(draw);
    if (draw) app.Get<RenderSystem>().Finish();
  };
  for (int i = 0; i < WARM_UP_STEPS; ++i) step();
  const size_t before = Allocations();
  double clean = 0;
  for (auto _ : state) {
    const size_t atStart = Allocations();
    step();
    // Adds 1 for a step that allocated nothing: 150 such steps out of 200 are reported as 75
    // percent.
    clean += Allocations() == atStart;
  }
  // Read before the counters are filled in, since that allocates too.
  const double count = Allocations() - before;
  state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
  state.counters["percent_with_none"] = {100 * clean, benchmark::Counter::kAvgIterations};
  const auto bytes = [](size_t count) {
    return benchmark::Counter(double(count), benchmark::Counter::kDefaults,
                              benchmark::Counter::kIs1024);
  };
  state.counters["heap"] = bytes(live.load());
  state.counters["textures"] = bytes(Texture::BytesOnCard());
}

}  // namespace

size_t Allocations() { return allocations; }

void MeasureSteps(benchmark::State& state, const std::function<void()>& each) {
  Measure(state, each, false);
}

void MeasureFrames(benchmark::State& state, const std::function<void()>& each) {
  Measure(state, each, true);
  // These describe the last frame alone, not an average.
  const auto& frame = App::Current().Get<RenderSystem>().LastFrame();
  state.counters["draw_calls"] = frame.DrawCalls;
  state.counters["triangles"] = frame.Triangles;
}

}  // namespace perch::bench
