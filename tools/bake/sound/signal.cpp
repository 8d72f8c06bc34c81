/*
 * Holds the shared tools for shaping sound: curves, filter tuning, mixing, fades, level
 * measurement and reverberation. They change the samples they are given in place, and none makes a
 * sound longer.
 */
#include "bake/sound/signal.h"

#include <algorithm>
#include <array>

namespace perch::bake {

// There must be at least one point. With {0, 1, 0}, t = 0.75 gives place 1.5, halfway from the
// second point to the third, so 0.5. Holding i at size - 2 lets t = 1 end on the last point.
float Curve::At(float t) const {
  if (points.size() == 1) return points[0];
  const float place = std::clamp(t, 0.0f, 1.0f) * (points.size() - 1);
  const auto i = std::min(std::size_t(place), points.size() - 2);
  return points[i] + (points[i + 1] - points[i]) * Smooth(place - i);
}

void Filter::Tune(float hertz, float q) {
  // The tangent grows without bound towards half the sample rate, so the frequency stops at 0.47
  // of it, 15040 Hz. The filter's memory is left alone, so it can be retuned in the middle of a
  // sound.
  _g = std::tan(float(TURN) / 2 * std::min(hertz / RATE, 0.47f));
  _damping = 1 / q;
  _scale = 1 / (1 + _g * (_g + _damping));
}

void MixInto(Samples& to, const Samples& from, int at, float gain) {
  const int count = std::min<int>(from.size(), int(to.size()) - at);
  // A negative `at` skips the start of `from`: at -3, from[3] lands on to[0].
  for (int i = std::max(0, -at); i < count; ++i) to[at + i] += from[i] * gain;
}

void Amplify(Sound& sound, float gain) {
  for (Samples& channel : sound) {
    for (float& sample : channel) sample *= gain;
  }
}

void FadeEnds(Samples& samples, float inSeconds, float outSeconds) {
  const int size = samples.size();
  const int in = Frames(inSeconds), out = Frames(outSeconds);
  for (int i = 0; i < std::min(in, size); ++i) samples[i] *= Smooth(float(i) / in);
  for (int i = 0; i < std::min(out, size); ++i) samples[size - 1 - i] *= Smooth(float(i) / out);
}

float Peak(const Sound& sound) {
  float peak = 0;
  for (const Samples& channel : sound) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

float Loudness(const Sound& sound) {
  constexpr int BLOCK = RATE / 50, WINDOW = 10;
  // The spare blocks hold the last, partly filled one and let the window slide past the end.
  std::vector<float> energy(sound[0].size() / BLOCK + WINDOW);
  for (const Samples& channel : sound) {
    Filter bass(110, 0.5f);
    for (std::size_t i = 0; i < channel.size(); ++i) {
      const float sample = bass.Step(channel[i]).high;
      energy[i / BLOCK] += sample * sample;
    }
  }
  double sum = 0, most = 0;
  for (std::size_t i = 0; i < energy.size(); ++i) {
    // Adding the new block and taking off the one ten back keeps a sum over 10 blocks of 640
    // frames, 0.2 seconds.
    sum += energy[i] - (i >= WINDOW ? energy[i - WINDOW] : 0);
    most = std::max(most, sum);
  }
  return std::sqrt(most / (BLOCK * WINDOW * sound.size()));
}

namespace {

class Delay {
public:
  // AddReverb lists its delays as bare lengths, which needs this constructor to stay implicit.
  // Read before Write gives the sample from that many frames ago.
  Delay(int frames) : _samples(frames) {}

  int Length() const { return _samples.size(); }
  float Read() const { return _samples[_at]; }
  void Write(float sample) {
    _samples[_at] = sample;
    if (++_at == _samples.size()) _at = 0;
  }

private:
  Samples _samples;
  std::size_t _at = 0;
};

}  // namespace

// All-pass delays smear the sound, and eight longer ones feed one another, each losing some treble.
void AddReverb(Sound& sound, float amount, float seconds) {
  constexpr int LINES = 8;
  std::array<Delay, 4> smears{113, 163, 271, 397};
  std::array<Delay, LINES> lines{1031, 1327, 1523, 1871, 2053, 2311, 2687, 3049};
  std::array<float, LINES> feedback{}, dulled{};
  // Each trip round a line loses its share of 60 decibels: over 2 seconds, 1031 of 64000 frames
  // costs about 0.97.
  for (int k = 0; k < LINES; ++k) feedback[k] = Gain(-60.0f * lines[k].Length() / Frames(seconds));
  Filter bass(180);

  for (std::size_t i = 0; i < sound[0].size(); ++i) {
    float in = bass.Step((sound.front()[i] + sound.back()[i]) / 2).high;
    for (Delay& smear : smears) {
      const float fed = in + 0.62f * smear.Read();
      in = smear.Read() - 0.62f * fed;
      smear.Write(fed);
    }
    float sum = 0;
    for (int k = 0; k < LINES; ++k) {
      dulled[k] += 0.72f * (lines[k].Read() * feedback[k] - dulled[k]);
      sum += dulled[k];
    }
    // All of `dulled` must be up to date first, as each line takes from another. Subtracting 2 /
    // LINES of the sum keeps the total energy unchanged, so only the feedback and the dulling make
    // the sound die away.
    for (int k = 0; k < LINES; ++k) {
      lines[k].Write(dulled[(k + 3) % LINES] - sum * 2 / LINES + (k % 2 ? in : -in));
    }
    // Each channel hears its own four lines. The index c + 6 allows two channels at most.
    for (std::size_t c = 0; c < sound.size(); ++c) {
      sound[c][i] += amount * 0.4f * (dulled[c] - dulled[c + 2] + dulled[c + 4] - dulled[c + 6]);
    }
  }
}

}  // namespace perch::bake
