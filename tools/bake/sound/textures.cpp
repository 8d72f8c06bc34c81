#include "bake/sound/generators.h"

namespace perch::bake {
namespace {

// How much of a layer is left at a time, when it follows the wind by `gust` (0 to 1).
float Blown(const Take& take, float gust, float seconds) {
  const float wind = take.wind.At(std::fmod(seconds / take.clipSeconds, 1.0f));
  return 1 - gust + gust * wind * wind;
}

// Fills a layer with small events at random times, `rate=` a second, each at a frequency between
// `low=` and `high=`. As in nature, most are faint and a few stand out.
template <class Event>
Samples Shower(Take& take, Event event) {
  const float rate = take.options.Positive("rate", 0);
  const float low = take.options.Positive("low", 0), high = take.options.Positive("high", 0);
  const float gust = take.options.Number("gust", 0);
  const float spread = take.options.Number("spread", 24);
  Samples out(Frames(take.seconds));
  for (double at = 0; at < take.seconds; at -= std::log(1 - take.dice.Unit()) / rate) {
    const float blown = Blown(take, gust, at);
    if (take.dice.Unit() > blown) continue;
    const float hertz = low * std::pow(high / low, take.dice.Unit());
    const float gain = std::sqrt(blown) * Gain(-spread * std::sqrt(take.dice.Unit()));
    MixInto(out, event(hertz), Frames(at), gain * std::pow(low / hertz, 0.35f));
  }
  FadeEnds(out, 0, 0.005f);
  return out;
}

}  // namespace

// Moving air or far water: a band of noise that rises in pitch as the wind gets up.
Samples Noise(Take& take) {
  const Curve centre = take.options.Values("hz", {});
  const float q = take.options.Positive("q", 0.7f);
  const float gust = take.options.Number("gust", 0), rough = take.options.Number("rough", 0);
  Samples out(Frames(take.seconds));
  Filter band, top, tumble(24);
  float gain = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i % 32 == 0) {
      gain = Blown(take, gust, float(i) / RATE);
      const float hertz = centre.At(float(i) / out.size()) * (0.55f + 0.45f * gain);
      band.Tune(hertz, q);
      top.Tune(hertz * 3, 0.6f);
    }
    const float churn = 1 + rough * 18 * tumble.Step(take.dice.Signed()).low;
    out[i] = gain * churn * top.Step(band.Step(take.dice.Signed()).band).low;
  }
  FadeEnds(out, 0.002f, 0.005f);
  return out;
}

// Tiny bursts of ringing noise: leaves, paper, crumbs, raindrops.
Samples Grains(Take& take) {
  const float size = take.options.Positive("size", 0.008f), q = take.options.Positive("q", 2);
  return Shower(take, [&](float hertz) {
    Samples grain(Frames(size * take.dice.Between(0.5f, 1.5f)) + 1);
    Filter ring(hertz, q), soften(hertz * 2);
    for (std::size_t i = 0; i < grain.size(); ++i) {
      const float left = 1 - float(i) / grain.size();
      grain[i] = soften.Step(ring.Step(take.dice.Signed() * left * left * left).band).low * left;
    }
    return grain;
  });
}

// The sound of water is the ringing of the bubbles that it traps. A small one rings higher and dies
// sooner, and each rises in pitch as it nears the surface.
Samples Bubbles(Take& take) {
  const float rise = take.options.Number("rise", 0.1f), ring = take.options.Positive("ring", 1);
  return Shower(take, [&](float hertz) {
    const float damping = (0.043f * hertz + 0.0014f * hertz * std::sqrt(hertz)) / ring / RATE;
    const float climb = rise * damping * take.dice.Between(0.4f, 1.6f);
    const float keep = std::exp(-damping);
    Samples bubble(6 / damping);
    float phase = 0, strength = 1;
    for (std::size_t i = 0; i < bubble.size(); ++i) {
      phase += float(TURN) * hertz * (1 + climb * i) / RATE;
      bubble[i] = std::sin(phase) * (strength *= keep);
    }
    FadeEnds(bubble, 1.2f / hertz, 0.002f);
    return bubble;
  });
}

}  // namespace perch::bake
