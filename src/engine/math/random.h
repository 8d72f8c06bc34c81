#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/math/math.h"

namespace perch {

// A small generator whose sequence depends on its seed alone, on every platform. Scenery that must
// look the same at each start makes one of its own.
class RandomSource {
public:
  explicit RandomSource(uint64_t seed = 1) : _state(seed) {}

  float Value();                      // In [0, 1).
  float Range(float min, float max);  // In [min, max).
  int Range(int min, int max);        // In [min, max); min when the range is empty.

private:
  uint64_t Next();

  uint64_t _state;
};

// The game's one source of chance, so that a seed replays a run exactly.
class Random {
public:
  static void Seed(uint64_t seed);
  static float Value();
  static float Range(float min, float max);
  static int Range(int min, int max);
  static size_t Index(size_t count) { return Range(0, static_cast<int>(count)); }
  static bool Chance(float probability) { return Value() < probability; }
  static Vec2 InsideUnitCircle();
  static Vec3 InsideUnitSphere();

  // The list must not be empty.
  template <class List>
  static decltype(auto) Pick(List&& list) {
    return list[Index(std::size(list))];
  }
};

}  // namespace perch
