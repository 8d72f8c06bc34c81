#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace perch::bake {

// Nothing in the game is bright enough to need more, and every clip is smaller and quicker for it.
constexpr int RATE = 32000;
constexpr double TURN = 2 * std::numbers::pi;

using Samples = std::vector<float>;
// One run of samples for each channel.
using Sound = std::vector<Samples>;

inline int Frames(double seconds) { return int(std::lround(seconds * RATE)); }
inline float Gain(float decibels) { return std::pow(10.0f, decibels / 20); }
inline float Hertz(int key) { return 440 * std::exp2((key - 69) / 12.0f); }
inline float Smooth(float t) { return t <= 0 ? 0 : t >= 1 ? 1 : t * t * (3 - 2 * t); }

// Random numbers that are the same with every standard library, so a recipe always bakes alike.
class Dice {
public:
  explicit Dice(std::uint64_t seed) : _state(seed) {}

  float Unit() {
    _state = _state * 6364136223846793005 + 1442695040888963407;
    return float(_state >> 40) / (1 << 24);
  }
  float Between(float low, float high) { return low + (high - low) * Unit(); }
  float Signed() { return Between(-1, 1); }

private:
  std::uint64_t _state;
};

// Evenly spaced values, joined smoothly, over a time from 0 to 1.
struct Curve {
  std::vector<float> points;

  float At(float t) const;
};

// A two-pole state-variable filter, which stays quiet while its frequency is swept.
class Filter {
public:
  struct Bands {
    float low, band, high;
  };

  explicit Filter(float hertz = 1000, float q = 0.707f) { Tune(hertz, q); }
  void Tune(float hertz, float q);

  Bands Step(float in) {
    const float high = (in - (_damping + _g) * _first - _second) * _scale;
    const float band = _g * high + _first;
    const float low = _g * band + _second;
    _first = _g * high + band;
    _second = _g * band + low;
    return {low, band * _damping, high};
  }

private:
  float _g = 0, _damping = 0, _scale = 0, _first = 0, _second = 0;
};

// Adds `from` to `to` at a frame. What does not fit is lost.
void MixInto(Samples& to, const Samples& from, int at, float gain);
void Amplify(Sound& sound, float gain);
void FadeEnds(Samples& samples, float inSeconds, float outSeconds);
float Peak(const Sound& sound);

// The RMS of the loudest fifth of a second, with the deep bass discounted: near enough to how loud
// a sound seems that layers can be balanced by numbers.
float Loudness(const Sound& sound);

// Adds a soft, open-air reverberation that takes `seconds` to die away.
void AddReverb(Sound& sound, float amount, float seconds);

}  // namespace perch::bake
