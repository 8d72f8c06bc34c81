#include "audio/bird_song.h"
#include "bench/measure.h"
#include "body/bird_feeder.h"
#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "dialogue/command_processor.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "playtest/player/player.h"
#include "pond/lilipad_simple.h"
#include "support/test_game.h"

namespace perch::bench {
namespace {

using Measure = void (*)(benchmark::State&, const std::function<void()>&);

// Plays until a screen of the main scene is at rest, with every fruit on the tree.
void GoTo(TestGame& game, ScreenPosition screen) {
  game.SetAge(5);
  game.Start();
  playtest::Player player;
  player.Settle();
  Find<BirdFeeder>()->GrowAllFruits();
  player.GoTo(screen);
  game.RunFor(2);
}

void MainScene(benchmark::State& state, ScreenPosition screen, Measure measure) {
  TestGame game({.draws = true});
  GoTo(game, screen);
  measure(state, {});
}

// The first screen of all: the bird speaks from behind the shut iris.
void FirstWords(benchmark::State& state, Measure measure) {
  TestGame game({.draws = true});
  game.Start();
  game.RunFor(6);
  measure(state, {});
}

// A finger that never lifts scribbles fast all over the paper.
void Scribbling(benchmark::State& state, Measure measure) {
  TestGame game({.draws = true});
  GoTo(game, ScreenPosition::Right);
  CommandProcessor::DispatchCommand("drawing scribble");
  game.RunFor(2);
  const Vec2 centre{270, 630};
  Input::Press(0, centre);
  measure(state, [&] { Input::Move(0, centre + 200.0f * glm::sin(Vec2(11, 7) * Time::Now())); });
}

// Every pad plays, a finger drops dots all over the water, and the bird sings.
void BusyPond(benchmark::State& state, Measure measure) {
  TestGame game({.draws = true});
  GoTo(game, ScreenPosition::Left);
  for (LilipadSimple* pad : FindAll<LilipadSimple>()) pad->Open();
  Find<BirdSong>()->StartSinging(true, true, false, false);
  const auto stir = [] { Input::Move(0, Vec2(270 + 160 * std::sin(Time::Now() * 3), 240)); };
  Input::Press(0, {270, 240});
  playtest::Hand().Trace([](float t) { return Vec2(270 + 160 * std::sin(t * 12), 240); }, 4);
  measure(state, stir);
}

// Any other scene, as it is when opened by name on the fifth day.
void OtherScene(benchmark::State& state, const char* name, Measure measure) {
  TestGame game({.draws = true});
  if (!World::Current().HasScene(name)) return state.SkipWithError("There is no such scene.");
  GoTo(game, ScreenPosition::Default);
  BirdCore::Get().GetCameraCore().Unload();
  World::Current().LoadOnlyScene(name);
  game.RunFor(2);
  measure(state, {});
}

// Each scene is measured twice: its steps alone, and its steps with their frames.
void Register(const std::string& scene, auto run, auto... arguments) {
  const std::pair<const char*, Measure> kinds[] = {{"Step/", MeasureSteps},
                                                   {"Frame/", MeasureFrames}};
  for (const auto& [kind, measure] : kinds) {
    benchmark::RegisterBenchmark((kind + scene).c_str(), run, arguments..., measure)
        ->Iterations(240)
        ->UseRealTime()
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
  }
}

[[maybe_unused]] const bool REGISTERED = [] {
  Register("FirstWords", FirstWords);
  Register("Waterfall", MainScene, ScreenPosition::Left);
  Register("BusyPond", BusyPond);
  Register("Branch", MainScene, ScreenPosition::Default);
  Register("Weather", MainScene, ScreenPosition::Right);
  Register("Drawing", Scribbling);
  for (const char* name : {"Garden", "GardenMusicGrown2", "Galleries", "Poetry"})
    Register(name, OtherScene, name);
  return true;
}();

}  // namespace
}  // namespace perch::bench
