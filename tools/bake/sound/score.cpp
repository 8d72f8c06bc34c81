/*
 * Plays a line of written notes on an instrument and returns the mixed samples. Play works in two
 * passes: the first reads each word into a score with its start in steps and checks the bars, and
 * the second renders the notes. The swell needs this, as it is placed by a note's share of the
 * total steps.
 */
#include <fmt/core.h>

#include "bake/sound/generators.h"
#include "bake/sound/instruments.h"

namespace perch::bake {
namespace {

// A written note: `C4+E4:2!` is a chord of two steps, accented.
struct Written {
  std::vector<std::string> notes;
  float steps = 1;
  float gain = 1;
};

Written Read(std::string word, Options& options) {
  Written written;
  if (word.ends_with('!') || word.ends_with('?')) {
    written.gain = word.back() == '!' ? 1.35f : 0.55f;
    word.pop_back();
  }
  const auto halves = Split(word, ':');
  if (halves.empty() || halves.size() > 2) options.Fail("cannot read the note " + word);
  if (halves.size() == 2) written.steps = options.Evaluate(halves[1]);
  // A rest has no notes but still takes its steps, so `-:2` is two steps of silence.
  if (halves[0] != "-") written.notes = Split(halves[0], '+');
  return written;
}

}  // namespace

Samples Play(Take& take) {
  Options& options = take.options;
  const auto& plain = options.Plain();
  if (plain.size() < 2 || !IsInstrument(plain[0])) options.Fail("expected an instrument and notes");
  const float step = options.Positive("step", 1) * take.beat;
  const float ring = options.Number("ring", 0);
  const float strum = options.Number("strum", 0.012f);
  const float bar = options.Number("bar", 0);
  const int force = options.Positive("force", 64);
  const int shift = 12 * int(options.Number("octave", 0));
  const Curve swell = options.Values("swell", {1});

  std::vector<std::pair<float, Written>> score;
  float steps = 0;
  const auto checkBar = [&] {
    // The total is compared with the nearest whole bar, so short and long bars both fail: with
    // bar=4, 7 steps leave -1 and bar 2 is named. The tolerance allows for rounding in fractional
    // steps.
    if (bar > 0 && std::abs(std::remainder(steps, bar)) > 0.01f) {
      options.Fail(fmt::format("bar {} does not have {} steps", std::lround(steps / bar), bar));
    }
  };
  for (std::size_t i = 1; i < plain.size(); ++i) {
    // Commas let one variable hold a whole phrase.
    for (const std::string& word : Split(plain[i], ',')) {
      if (word == "/") {
        checkBar();
        continue;
      }
      // The entry stores the total from before its own steps are added: lengths 1, 2, 1 start at
      // 0, 1, 3.
      steps += score.emplace_back(steps, Read(word, options)).second.steps;
    }
  }
  checkBar();

  Samples out;
  for (const auto& [start, written] : score) {
    // No hand is quite even, in time or in weight.
    float at = start * step + (start > 0 ? take.dice.Between(0, std::min(0.012f, step / 12)) : 0);
    for (const std::string& name : written.notes) {
      const int key = options.Key(options.Choose(name)) + shift;
      const Samples note = PlayNote(plain[0], key, force, std::max(ring, written.steps * step));
      // MixInto drops what does not fit, so the room must be made first.
      out.resize(std::max(out.size(), Frames(at) + note.size()));
      MixInto(out, note, Frames(at),
              written.gain * swell.At(start / steps) * take.dice.Between(0.85f, 1));
      at += strum;
    }
  }
  return out;
}

}  // namespace perch::bake
