#include <utility>

#include "bake/sound/generators.h"

namespace perch::bake {
namespace {

// One sample of a wave with the given strength of each harmonic.
float Wave(double phase, float hertz, const Curve& harmonics) {
  // The sine of each multiple of an angle follows from the two before it.
  const float angle = TURN * (phase - std::floor(phase));
  const float twiceCosine = 2 * std::cos(angle);
  float before = 0, sine = std::sin(angle), sum = 0, frequency = hertz;
  for (const float strength : harmonics.points) {
    if (frequency > RATE * 0.45f) break;
    sum += strength * sine;
    before = std::exchange(sine, twiceCosine * sine - before);
    frequency += hertz;
  }
  return sum;
}

}  // namespace

// A small throat: a whistle that slides along its contour, never quite steadily, with some air in
// it. It grows brighter as it grows louder.
Samples Chirp(Take& take) {
  Options& options = take.options;
  const Curve contour = options.Values("hz", {});
  const Curve bend = options.Values("bend", {0});
  const Curve harmonics = options.Values("harmonics", {1, 0.16f, 0.05f});
  const float trill = options.Number("trill", 0), depth = options.Number("depth", 0);
  const float flutter = options.Number("flutter", 0), breath = options.Number("breath", 0.1f);

  Samples out(Frames(take.seconds));
  Filter air, waver(70);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / out.size();
    const float shake = std::sin(TURN * trill * i / RATE);
    const float unsteady = 2.2f * waver.Step(take.dice.Signed()).low;
    const float hertz = contour.At(t) * std::exp2((bend.At(t) + depth * shake + unsteady) / 12);
    phase += hertz / RATE;
    if (i % 16 == 0) air.Tune(hertz * 2, 2.5f);
    const float swell = Smooth(t / 0.18f) * Smooth((1 - t) / 0.55f);
    const float voice =
        std::lerp(float(std::sin(TURN * phase)), Wave(phase, hertz, harmonics), swell);
    out[i] = swell * (1 - flutter * (0.5f + 0.5f * shake)) *
             (voice + breath * air.Step(take.dice.Signed()).band);
  }
  return out;
}

// A held note for a loop. Its pitch and its vibrato are nudged to whole cycles of the clip, so the
// end meets the beginning.
Samples Tone(Take& take) {
  Options& options = take.options;
  const auto whole = [&](float hertz) {
    return std::round(hertz * take.clipSeconds) / double(take.clipSeconds);
  };
  const double hertz = whole(options.Positive("hz", 0));
  const double trill = whole(options.Positive("trill", 5.5f));
  const float depth = options.Number("depth", 0), flutter = options.Number("flutter", 0);
  const float breath = options.Number("breath", 0.05f);
  const Curve harmonics = options.Values("harmonics", {1});
  const double sway = (std::exp2(depth / 12) - 1) * hertz / (TURN * trill);

  Samples out(Frames(take.seconds));
  Filter near(hertz, 14), above(hertz * 3, 1.5f);
  // The same breath is drawn twice, so that the filters begin as they will end.
  for (Dice dice : {take.dice, take.dice}) {
    for (float& sample : out) {
      sample = breath * (2 * near.Step(dice.Signed()).band + 0.3f * above.Step(dice.Signed()).band);
    }
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double time = double(i) / RATE;
    const float life = take.wind.At(time / take.clipSeconds) - 0.5f;
    const double shake = std::sin(TURN * trill * time) * (1 + 0.4f * life);
    out[i] +=
        (1 + flutter * shake + 0.1f * life) * Wave(hertz * time + sway * shake, hertz, harmonics);
  }
  return out;
}

// Something small and hollow, struck: a few modes that lie on no scale, the higher dying sooner.
Samples Knock(Take& take) {
  const float hertz = take.options.Positive("hz", 0);
  const float hardness = take.options.Number("hard", 0.5f);
  Samples out(Frames(take.seconds));
  float strength = 1;
  for (const float mode : {1.0f, 1.59f, 2.31f, 3.47f, 5.2f}) {
    const float frequency = hertz * mode * (mode > 1 ? take.dice.Between(0.95f, 1.05f) : 1);
    for (std::size_t i = 0; i < out.size() && frequency < RATE * 0.45f; ++i) {
      out[i] += strength * std::sin(TURN * frequency * i / RATE) *
                std::exp(-7 * std::sqrt(mode) * i / out.size());
    }
    strength *= hardness;
  }
  FadeEnds(out, 0.001f, 0.005f);
  return out;
}

}  // namespace perch::bake
