#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>

namespace perch::bench {

// How often this thread has called `new`.
size_t Allocations();

// Both time the current game's steps, calling `each` (if given) before every one, and report the
// allocations of a step, and the bytes then live on the heap and held by textures. Frames are
// drawn to the end, and report their draw calls and triangles.
void MeasureSteps(benchmark::State& state, const std::function<void()>& each = {});
void MeasureFrames(benchmark::State& state, const std::function<void()>& each = {});

}  // namespace perch::bench
