#include "bake/sound/clip.h"

#include <sndfile.h>

#include <algorithm>
#include <memory>

#include "bake/common/hash.h"
#include "bake/sound/generators.h"

namespace perch::bake {
namespace {

// A loop is rendered past its end, and what rings on there is added to its beginning.
constexpr float LOOP_TAIL = 7;
constexpr float LOOP_OVERLAP = 1;
// Frames of its beginning follow its end, for the game to blend over the seam.
constexpr int LOOP_OVERHANG = 1024;
constexpr float CEILING = -5;

struct Generator {
  std::string_view name;
  Samples (*make)(Take&);
  // A texture that lasts the whole of a loop is overlapped with itself at the seam, and in stereo
  // each ear gets its own.
  bool texture = false;
};

constexpr Generator GENERATORS[] = {
    {"play", Play},
    {"chirp", Chirp},
    {"tone", Tone},
    {"knock", Knock},
    {"noise", Noise, true},
    {"grains", Grains, true},
    {"bubbles", Bubbles, true},
};

Curve MakeWind(float seconds, Dice& dice) {
  Curve wind;
  const int count = std::max(4, int(seconds / 1.3f));
  float strength = dice.Unit();
  for (int i = 0; i < count; ++i) {
    // It wanders, and now and then a gust comes through.
    strength = dice.Unit() < 0.14f ? dice.Between(0.8f, 1)
                                   : std::lerp(strength, dice.Between(0.2f, 0.75f), 0.6f);
    wind.points.push_back(strength);
  }
  wind.points.push_back(wind.points[0]);
  return wind;
}

// Two unrelated noises keep their power when they cross along a quarter of a circle.
void OverlapEnds(Samples& samples) {
  const int count = std::min<int>(Frames(LOOP_OVERLAP), samples.size());
  for (int i = 0; i < count; ++i) {
    const float gain = std::sin(TURN / 4 * i / count);
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
}

void Shape(Samples& samples, Options& options) {
  if (options.Has("shape")) {
    const Curve shape = options.Values("shape", {});
    for (std::size_t i = 0; i < samples.size(); ++i)
      samples[i] *= shape.At(float(i) / samples.size());
  }
  if (options.Has("soft")) {
    Filter filter(options.Positive("soft", 0), 0.6f);
    for (float& sample : samples) sample = filter.Step(sample).low;
  }
}

// Adds every sounding of one layer to `out`, which is silent.
void RenderLayer(const Line& line, Options& options, const Heading& clip, const Curve& wind,
                 Dice& dice, Sound& out) {
  const auto generator = std::ranges::find(GENERATORS, line.words[0], &Generator::name);
  if (generator == std::end(GENERATORS)) line.Fail("there is no layer called " + line.words[0]);
  const bool bed = generator->texture && !options.Has("for");
  const bool overlapped = bed && clip.loop;

  const auto sound = [&] {
    const float seconds = options.Positive("for", clip.seconds + (overlapped ? LOOP_OVERLAP : 0));
    Take take{options, dice, seconds, clip.seconds, clip.beat, wind};
    Samples samples = generator->make(take);
    Shape(samples, options);
    if (overlapped) OverlapEnds(samples);
    return samples;
  };

  // Scattered soundings each fall somewhere in their own share of the time, so they never bunch.
  const int scatter = options.Positive("scatter", 1);
  const float over = options.Number("over", options.Has("scatter") ? clip.seconds / clip.beat : 0);
  for (int i = 0; i < scatter; ++i) {
    float at = options.Number("at", 0) + over * (i + dice.Unit()) / scatter;
    const float side = TURN / 8 * (1 + options.Number("pan", 0));
    const float gain = Gain(options.Number("vary", 0));
    for (int times = options.Positive("times", 1); times > 0; --times) {
      Samples samples = sound();
      MixInto(out[0], samples, Frames(at * clip.beat), gain * (clip.stereo ? std::cos(side) : 1));
      if (clip.stereo)
        MixInto(out[1], bed ? sound() : samples, Frames(at * clip.beat), gain * std::sin(side));
      at += options.Number("every", 0);
    }
  }
}

}  // namespace

Heading::Heading(const Recipe& recipe) {
  Dice dice(0);
  Options options(recipe.heading, dice);
  for (std::size_t i = 1; i < options.Plain().size(); ++i) {
    const std::string& word = options.Plain()[i];
    if (word != "loop" && word != "stereo") options.Fail("a clip cannot be " + word);
    (word == "loop" ? loop : stereo) = true;
  }
  beat = 60 / options.Positive("tempo", 60);
  seconds = double(Frames(options.Positive("length", 0) * beat)) / RATE;
  loudness = options.Number("loudness", -24);
  reverb = options.Number("reverb", 0);
  room = options.Positive("room", 1.6f);
  note = options.Text("note").value_or(recipe.layers[0].words[0] == "play" ? "*" : "-");
  if (note.size() > 1) options.Key(note);
  file = "Audio/" + recipe.name + ".ogg";
  options.CheckAllRead();
}

Sound Render(const Recipe& recipe) {
  const Heading clip(recipe);
  const int frames = Frames(clip.seconds);
  const Sound silence(clip.stereo ? 2 : 1, Samples(frames + (clip.loop ? Frames(LOOP_TAIL) : 0)));
  Dice weather(Hash().Add(recipe.name).Value());
  const Curve wind = MakeWind(clip.seconds, weather);

  Sound mix = silence;
  int index = 0;
  for (const Line& line : recipe.layers) {
    // Each layer has dice of its own, so tuning one leaves the others as they were.
    Dice dice(Hash().Add(std::to_string(index++)).Add(recipe.name).Value());
    Options options(line, dice);
    Sound layer = silence;
    RenderLayer(line, options, clip, wind, dice, layer);
    const float loudness = Loudness(layer);
    if (!(loudness > 0)) line.Fail("this layer makes no sound");
    const float gain = Gain(options.Number("level", 0)) / loudness;
    options.CheckAllRead();
    for (std::size_t c = 0; c < mix.size(); ++c) MixInto(mix[c], layer[c], 0, gain);
  }
  if (clip.reverb > 0) AddReverb(mix, clip.reverb, clip.room);

  for (Samples& channel : mix) {
    Filter rumble(35);
    for (float& sample : channel) sample = rumble.Step(sample).high;
    if (clip.loop) FadeEnds(channel, 0, 1);
    for (std::size_t i = frames; i < channel.size(); ++i) channel[i % frames] += channel[i];
    channel.resize(frames);
    if (clip.loop) {
      for (int i = 0; i < LOOP_OVERHANG; ++i) channel.push_back(channel[i]);
    } else {
      FadeEnds(channel, 0.001f, clip.seconds * 0.3f);
    }
  }
  Amplify(mix, std::min(Gain(clip.loudness) / Loudness(mix), Gain(CEILING) / Peak(mix)));
  return mix;
}

void Encode(const Sound& sound, const Path& file) {
  std::filesystem::create_directories(file.parent_path());
  SF_INFO info{.samplerate = RATE,
               .channels = int(sound.size()),
               .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> out(sf_open(file.c_str(), SFM_WRITE, &info),
                                                          sf_close);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  double quality = 0.4;
  sf_command(out.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

  // The encoder keeps what it is given on the stack, so it is given a little at a time.
  constexpr std::size_t BLOCK = 4096;
  Samples block;
  for (std::size_t at = 0; at < sound[0].size(); at += BLOCK) {
    block.clear();
    for (std::size_t i = at; i < std::min(at + BLOCK, sound[0].size()); ++i) {
      for (const Samples& channel : sound) block.push_back(channel[i]);
    }
    if (sf_write_float(out.get(), block.data(), block.size()) != std::ssize(block)) {
      throw std::runtime_error("cannot write " + file.string());
    }
  }
}

}  // namespace perch::bake
