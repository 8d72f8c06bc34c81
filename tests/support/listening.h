#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <span>
#include <string_view>
#include <vector>

// Measures of rendered sound.
namespace perch::listening {

using Samples = std::span<const float>;

inline std::vector<float> LeftChannel(Samples stereo) {
  std::vector<float> left(stereo.size() / 2);
  for (size_t i = 0; i < left.size(); ++i) left[i] = stereo[i * 2];
  return left;
}

inline float Decibels(double gain) { return 20 * std::log10(std::max(gain, 1e-9)); }

inline float PeakDb(Samples samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return Decibels(peak);
}

inline float RmsDb(Samples samples) {
  double sum = 0;
  for (const float sample : samples) sum += sample * sample;
  return Decibels(std::sqrt(sum / samples.size()));
}

// The largest third difference of one channel. A smooth wave has almost none, and a click a lot.
inline float Sharpest(Samples x) {
  float most = 0;
  for (size_t i = 3; i < x.size(); ++i) {
    most = std::max(most, std::abs(x[i] - 3 * x[i - 1] + 3 * x[i - 2] - x[i - 3]));
  }
  return most;
}

inline void Fourier(std::vector<std::complex<double>>& x) {
  for (size_t i = 1, j = 0; i < x.size(); ++i) {
    size_t bit = x.size() / 2;
    for (; j & bit; bit /= 2) j ^= bit;
    if (j ^= bit; i < j) std::swap(x[i], x[j]);
  }
  for (size_t half = 1; half < x.size(); half *= 2) {
    const auto turn = std::polar(1.0, -std::numbers::pi / half);
    for (size_t start = 0; start < x.size(); start += 2 * half) {
      std::complex<double> phase = 1;
      for (size_t i = start; i < start + half; ++i, phase *= turn) {
        const auto odd = x[i + half] * phase;
        x[i + half] = x[i] - odd;
        x[i] += odd;
      }
    }
  }
}

// The strongest pitch in the first second or two of one channel, as a MIDI key with a fraction. It
// is the centre of the power around the peak, so a vibrato counts as the note that it circles.
inline double Pitch(Samples samples, int rate) {
  std::vector<std::complex<double>> x(1 << 16);
  const size_t count = std::min(x.size(), samples.size());
  for (size_t i = 0; i < count; ++i) {
    x[i] = samples[i] * std::min(1.0, 10.0 * std::min(i, count - i) / count);
  }
  Fourier(x);
  const size_t peak = std::max_element(x.begin(), x.begin() + x.size() / 2,
                                       [](auto a, auto b) { return norm(a) < norm(b); }) -
                      x.begin();
  double power = 0, moment = 0;
  for (size_t i = peak / 1.035; i <= peak * 1.035; ++i) {
    power += norm(x[i]);
    moment += norm(x[i]) * i;
  }
  return 69 + 12 * std::log2(moment / power * rate / x.size() / 440);
}

constexpr std::string_view OCTAVE = "C D EF G A B";
constexpr double TEN_CENTS = 0.1;

inline int KeyOf(std::string_view note) { return 12 * (note[1] - '0' + 1) + OCTAVE.find(note[0]); }
inline bool IsWhiteKey(double pitch) {
  return std::abs(pitch - std::round(pitch)) < TEN_CENTS && OCTAVE[std::lround(pitch) % 12] != ' ';
}

}  // namespace perch::listening
