/*
 * Makes random numbers from a 64-bit state. The static Random methods all draw from the
 * RandomSource that the current App holds, so every draw moves the same sequence on and the order
 * of calls matters for a replay.
 */
#include "engine/math/random.h"

#include "engine/app.h"

namespace perch {
namespace {

RandomSource& Source() { return App::Current().Get<RandomSource>(); }

template <int N>
glm::vec<N, float> InsideUnitBall() {
  glm::vec<N, float> point;
  // Points outside the ball are drawn again, which keeps the spread even. The number of draws
  // therefore varies.
  do {
    for (int i = 0; i < N; ++i) point[i] = Random::Range(-1.0f, 1.0f);
  } while (glm::dot(point, point) > 1);
  return point;
}

}  // namespace

uint64_t RandomSource::Next() {
  // SplitMix64.
  uint64_t z = _state += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

// The top 24 bits fit a float exactly, so the result cannot round up to 1.
float RandomSource::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomSource::Range(int min, int max) {
  // An empty range returns before Next, so it leaves the sequence where it was.
  if (max <= min) return min;
  // Taken in 64 bits, as max - min can overflow an int. From -2 to 3 the span is 5, giving -2 to
  // 2.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

void Random::Seed(uint64_t seed) { Source() = RandomSource(seed); }
float Random::Value() { return Source().Value(); }
float Random::Range(float min, float max) { return Source().Range(min, max); }
int Random::Range(int min, int max) { return Source().Range(min, max); }
Vec2 Random::InsideUnitCircle() { return InsideUnitBall<2>(); }
Vec3 Random::InsideUnitSphere() { return InsideUnitBall<3>(); }

}  // namespace perch
