#include <utility>

#include "body/tap_sway.h"
#include "core/bird_config.h"
#include "engine/physics/collider.h"
#include "engine/platform/manual_clock.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/screen.h"
#include "engine/ui/pointer_target.h"
#include "playtest/run.h"

namespace perch::playtest {
namespace {

// What a seed reaches that plays hardest on the game's flow, so that one can be chosen to reach it.
struct Tally {
  int ClockChanges = 0;
  int ReloadingAbsences = 0;
  int Quits = 0;
};

// Does one thing after another with no regard for the bird, and now and then something sensible,
// so as to get deep into the game.
class Monkey {
public:
  Monkey(Player& player, Tally& tally)
      : _player(player), _hands(player.Hands), _whim(player.Whim), _tally(tally) {}

  void Play(float seconds) {
    static constexpr std::pair<int, void (Monkey::*)()> ANTICS[] = {
        {20, &Monkey::Answer},    {18, &Monkey::TouchControl}, {6, &Monkey::TouchAnywhere},
        {14, &Monkey::GrabThing}, {8, &Monkey::Scribble},      {18, &Monkey::Dawdle},
        {10, &Monkey::PressKey},  {3, &Monkey::Resize},        {2, &Monkey::GoAway},
        {1, &Monkey::ChangeClock}};
    while (Time::UnscaledNow() < seconds && !App::Current().Quitting()) {
      int roll = _whim.Range(0, 100);
      for (const auto& [percent, antic] : ANTICS) {
        if ((roll -= percent) >= 0) continue;
        (this->*antic)();
        break;
      }
    }
    _hands.Lift(GRABBING_FINGER);
  }

private:
  static constexpr int GRABBING_FINGER = 4;

  Vec2 Anywhere() { return Screen::Size() * Vec2{_whim.Value(), _whim.Value()}; }

  void Answer() { _player.Answer(); }
  void Dawdle() { _hands.Wait(_whim.Range(0.0f, 3.0f)); }

  void TouchControl() {
    std::vector<Vec2> points;
    for (const PointerTarget* target : FindAll<PointerTarget>()) {
      if (const auto point = Hand::Reach(target->Object())) points.push_back(*point);
    }
    for (int taps = _whim.Range(1, 3); taps > 0 && !points.empty(); --taps) {
      _hands.Press(points[_whim.Range(0, static_cast<int>(points.size()))]);
      _hands.Lift();
    }
  }

  // The bird is mostly near the middle.
  void TouchAnywhere() { _hands.Tap(Lerp(Screen::Size() / 2.0f, Anywhere(), 2 * _whim.Value())); }

  // Pulls at a fruit, a leaf, the egg or the bird. The finger may stay down through what follows.
  void GrabThing() {
    _hands.Lift(GRABBING_FINGER);
    std::vector<Collider*> things = FindAll<Collider>();
    // Leaves are many, and would hide the rest.
    if (_whim.Value() < 0.8f)
      std::erase_if(things, [](const Collider* c) { return c->Object().Get<TapSway>(); });
    if (things.empty() || !Camera::Main()) return;
    const Collider& thing = *things[_whim.Range(0, static_cast<int>(things.size()))];
    _hands.Press(Hand::OnScreen(thing.WorldCentre()), GRABBING_FINGER);
    _hands.Slide(Lerp(Screen::Size() / 2.0f, Anywhere(), _whim.Value()), 0.4f, GRABBING_FINGER);
    if (_whim.Value() < 0.6f) _hands.Lift(GRABBING_FINGER);
  }

  void Scribble() {
    const int fingers = _whim.Range(1, 4);
    for (int finger = 0; finger < fingers; ++finger) _hands.Press(Anywhere(), finger);
    for (int strokes = _whim.Range(1, 6); strokes > 0; --strokes) {
      const Vec2 to = Anywhere();
      const float seconds = _whim.Range(0.0f, 0.5f);
      _hands.Slide(to, seconds, _whim.Range(0, fingers));
    }
    for (int finger = 0; finger < fingers; ++finger) _hands.Lift(finger);
  }

  void PressKey() {
    const bool arrow = _whim.Value() < 0.5f;
    _hands.PressKey(arrow ? (_whim.Value() < 0.5f ? Key::Left : Key::Right)
                          : Key(_whim.Range(0, static_cast<int>(Key::Period) + 1)));
  }

  void Resize() {
    static constexpr glm::ivec2 SHAPES[] = {
        {540, 960}, {540, 1170}, {768, 1024}, {1280, 720}, {180, 320}};
    const glm::ivec2 shape = SHAPES[_whim.Range(0, static_cast<int>(std::size(SHAPES)))];
    App::Current().Get<Window>().Resize(shape.x, shape.y);
    _hands.DrawNext = true;
    _hands.Step();
  }

  // Long enough, half the time, for the game to reload.
  void GoAway() {
    const float seconds = _whim.Range(0.0f, 1200.0f);
    _tally.ReloadingAbsences += seconds > BirdConfig::MIN_RESET_TIME_FROM_MINIMISE;
    App::Current().SetPaused(true);
    Clock::Manual().Advance(TimeSpan::FromSeconds(seconds));
    App::Current().SetPaused(false);
    _hands.Step();
  }

  void ChangeClock() {
    ++_tally.ClockChanges;
    Clock::Manual().Set(Clock::Now().AddHours(_whim.Range(-30.0f, 30.0f)));
  }

  Player& _player;
  Hand& _hands;
  RandomSource& _whim;
  Tally& _tally;
};

}  // namespace

int PlayMonkey(const Options& options, int visits) {
  Run run(options);
  RandomSource calendar(options.Seed);
  DateTime time = TimeOfVisit(0);
  Tally tally;
  for (int visit = 0; visit < visits; ++visit) {
    const DateTime before = std::exchange(time, time.AddHours(calendar.Range(-6.0f, 36.0f)));
    run.Days += visit == 0 || before.Date() != time.Date();

    // The orderly player takes over where the monkey leaves off, or else after it has quit.
    bool quit = false;
    const bool fine = run.Visit(time, {.awkward = true}, [&](Player& player) {
      Monkey(player, tally).Play(player.Whim.Range(1.0f, 70.0f));
      quit = App::Current().Quitting() || player.Whim.Value() < 0.4f;
      tally.Quits += quit;
      if (quit) return;
      // The monkey's last touch may have been on the way into a room, or out of one.
      player.Hands.Wait(1.5f);
      player.Whim.Value() < 0.2f ? player.Visit() : player.Settle();
    });
    if (!fine || (quit && !run.Visit(time.AddMinutes(5), {.awkward = true}, &Player::Settle)))
      break;
  }
  fmt::print(
      "The monkey changed the clock {} times, was away long enough to reload {} times and "
      "quit {} times.\n",
      tally.ClockChanges, tally.ReloadingAbsences, tally.Quits);
  return run.Finish();
}

}  // namespace perch::playtest
