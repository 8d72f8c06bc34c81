#include "bake/sound/instruments.h"

#include <fluidsynth.h>

#include <algorithm>
#include <complex>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace perch::bake {
namespace {

struct Instrument {
  std::string_view name;
  int program;
};

// Each has the channel of its place in this table.
constexpr Instrument INSTRUMENTS[] = {
    {"piano", 0}, {"celesta", 8}, {"vibes", 11}, {"marimba", 12},
    {"bass", 32}, {"harp", 46},   {"flute", 73}, {"kalimba", 108},
};
constexpr float RELEASE = 0.9f;

int ChannelOf(std::string_view name) {
  const auto found = std::ranges::find(INSTRUMENTS, name, &Instrument::name);
  return found == std::end(INSTRUMENTS) ? -1 : found - INSTRUMENTS;
}

double PowerAt(const Samples& note, double hertz) {
  const auto turn = std::polar(1.0, TURN * hertz / RATE);
  std::complex<double> phase = 1, sum = 0;
  for (const float sample : note) sum += double(sample) * (phase *= turn);
  return std::norm(sum);
}

// How many cents above `hertz` the note lies. Its octave has a say too, since in some samples that
// is the stronger, and not quite true.
float CentsOff(const Samples& note, float hertz) {
  double sum = 0, weight = 0;
  for (const double partial : {hertz, 2 * hertz}) {
    std::pair<double, double> strongest;
    for (double cents = -40; cents <= 40; cents += 2) {
      strongest = std::max(strongest, {PowerAt(note, partial * std::exp2(cents / 1200)), cents});
    }
    weight += strongest.first;
    sum += strongest.first * strongest.second;
  }
  return weight > 0 ? sum / weight : 0;
}

// The instrument bank. Its samples take a while to unpack, so all jobs share one, a note at a time.
class Bank {
public:
  Bank() {
    fluid_settings_setnum(_settings.get(), "synth.sample-rate", RATE);
    fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
    for (const char* unwanted :
         {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
      fluid_settings_setint(_settings.get(), unwanted, 0);
    }
    _synth.reset(new_fluid_synth(_settings.get()));
    _font = fluid_synth_sfload(_synth.get(), INSTRUMENT_BANK, 0);
    if (_font == FLUID_FAILED) throw std::runtime_error("cannot load " INSTRUMENT_BANK);
    fluid_synth_set_interp_method(_synth.get(), -1, FLUID_INTERP_HIGHEST);
  }

  Samples Play(int channel, int key, int force, float seconds) {
    const std::lock_guard lock(_mutex);
    fluid_synth_program_select(_synth.get(), channel, _font, 0, INSTRUMENTS[channel].program);
    // Recorded instruments are a little out of tune, each sample in its own way.
    const auto [error, isNew] = _errors.try_emplace({channel, key, force});
    if (isNew) error->second = CentsOff(Render(channel, key, force, 0, 0.8f, 0), Hertz(key));
    return Render(channel, key, force, -error->second, seconds, RELEASE);
  }

private:
  Samples Render(int channel, int key, int force, float cents, float held, float released) {
    // The synthesiser works in blocks. Whole ones leave nothing over for the next note.
    constexpr int BLOCK = 64;
    const int down = (Frames(held) / BLOCK + 1) * BLOCK, up = Frames(released) / BLOCK * BLOCK;
    Samples left(down + up), right(down + up);
    fluid_synth_t* synth = _synth.get();
    fluid_synth_set_gen(synth, channel, GEN_FINETUNE, cents);
    fluid_synth_noteon(synth, channel, key, force);
    fluid_synth_write_float(synth, down, left.data(), 0, 1, right.data(), 0, 1);
    fluid_synth_noteoff(synth, channel, key);
    fluid_synth_write_float(synth, up, left.data(), down, 1, right.data(), down, 1);
    MixInto(left, right, 0, 1);
    fluid_synth_all_sounds_off(synth, channel);
    fluid_synth_write_float(synth, BLOCK, right.data(), 0, 1, right.data(), 0, 1);
    return left;
  }

  std::mutex _mutex;
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{
      new_fluid_settings(), delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, delete_fluid_synth};
  int _font = 0;
  std::map<std::tuple<int, int, int>, float> _errors;
};

// Our one instrument that is not in the bank: a slow, round swell like a bowed glass, whose
// overtones drift in and out.
Samples Glow(int key, float seconds) {
  const float attack = std::min(1.4f, seconds / 2), release = 2 * attack;
  Samples note(Frames(seconds + release));
  Dice dice(key);
  int overtone = 0;
  for (const float strength : {1.0f, 0.32f, 0.12f, 0.05f}) {
    const auto turn = std::polar(1.0, TURN * Hertz(key) * ++overtone / RATE);
    const auto drift = std::polar(1.0, TURN * dice.Between(0.12f, 0.4f) * overtone / RATE);
    std::complex<double> phase = 1, swell = std::polar(1.0, TURN * dice.Unit());
    for (float& sample : note) {
      sample += strength * (phase *= turn).imag() * (1 + 0.18 * overtone * (swell *= drift).imag());
    }
  }
  FadeEnds(note, attack, release);
  return note;
}

}  // namespace

bool IsInstrument(std::string_view name) { return name == "glow" || ChannelOf(name) >= 0; }

Samples PlayNote(std::string_view instrument, int key, int force, float seconds) {
  Sound note(1);
  if (instrument == "glow") {
    note[0] = Glow(key, seconds);
  } else {
    static Bank bank;
    note[0] = bank.Play(ChannelOf(instrument), key, force, seconds);
    FadeEnds(note[0], 0.001f, RELEASE);
  }
  // High notes are eased off, as a player would, since the ear finds them sharper.
  const float loudness = Loudness(note);
  if (loudness > 0) Amplify(note, Gain(-0.2f * std::max(0, key - 76)) / loudness);
  return std::move(note[0]);
}

}  // namespace perch::bake
