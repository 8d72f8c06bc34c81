/*
 * Plays a visit as a patient person would, seeing the game only through what is showing and acting
 * only through Hands. Visit walks through the screens and rooms, and calls Settle between them,
 * which keeps calling Attend to deal with whatever the game asks until it has been at rest for a
 * second. Each step of the hand also runs Watch and LookAround, so lines are heard and sights
 * noticed in the middle of any gesture. Shown lines and loaded scenes count as news, and without
 * news for too long BePatient throws Stuck.
 */
#include "playtest/player/player.h"

#include <utility>

#include "body/bird_tickler.h"
#include "body/egg.h"
#include "body/fruit.h"
#include "core/flow/demo_manager.h"
#include "dialogue/dialogue_runner.h"
#include "dialogue/dialogue_scene_display.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/screen.h"
#include "engine/ui/pointer_target.h"
#include "mind/bird_brain.h"
#include "mind/poetry_convo.h"
#include "pond/iris_wipe_blend_shape.h"
#include "screens/game_view_manager.h"
#include "screens/menus/pause_menu.h"

namespace perch::playtest {
namespace {

// A quarter adds up without rounding in a float, which LookAround needs for its exact comparison.
// Times in SIGHTS must be multiples of it.
constexpr float GLANCE = 0.25f;
// How long a player waits with nothing new before giving up, and the longest that anything lasts.
constexpr float PATIENCE = 100;
constexpr float LONGEST_VISIT = 3600;

// Ties a scene to the button that leads there and to the way it is played, for both FollowTheWay
// and VisitOpenRoom.
struct Room {
  const char* Scene;
  const char* Button;
  void (*Visit)(Player&);
};
constexpr Room ROOMS[] = {{DemoManager::POETRY_SCENE, "Poetry", VisitBook},
                          {DemoManager::ART_GALLERY_SCENE, "Gallery", VisitGallery},
                          {DemoManager::GARDEN_SCENE, "Garden", VisitGarden}};

// The one scene that is open; null in the middle of a change.
const SceneObject* OpenScene() {
  // The open scene is the last of exactly two roots. Any other number is taken for a change under
  // way.
  const auto& roots = World::Current().Roots();
  return roots.size() == 2 ? roots.back().get() : nullptr;
}

bool InScene(std::string_view name) { return OpenScene() && OpenScene()->Name == name; }

// The lowest part of the bird that can be touched, in the world.
Bounds Belly() {
  // Needs a BirdTickler in the world and at least one collider among the bird's parts.
  const auto parts = Find<BirdTickler>()->Object().Parent()->GetAllInChildren<Collider>();
  return (*std::ranges::min_element(parts, {}, [](Collider* c) { return c->WorldCentre().y; }))
      ->WorldBounds();
}

bool InNode(std::string_view prefix) {
  const auto* runner = Find<DialogueRunner>();
  return runner && runner->DialogueRunning && runner->CurrentNodeName().starts_with(prefix);
}

bool SingingPoem() {
  const PoetryConvo* convo = Find<PoetryConvo>();
  return convo && convo->InPoem && !Talking();
}

bool TalkingAt(ScreenPosition screen) {
  const GameViewManager* view = Find<GameViewManager>();
  return view && view->CurrentScreenPos() == screen && Talking();
}

// The wipe is only a little way open: neither shut nor on its way to full.
bool Peeking() {
  const auto* iris = Find<IrisWipeBlendShape>();
  return iris && iris->Weight() > 1 && iris->Weight() < 25;
}

// What goes by without the player's doing, and how many seconds into it to look.
struct Sight {
  // Subject also keys the time counted so far, so two sights must not share one.
  const char* Subject;
  bool (*Showing)();
  float After;
};
constexpr Sight SIGHTS[] = {
    {"loader", [] { return InScene(DemoManager::LOADER_SCENE); }, 2},
    {"iris", Peeking, 0.75f},
    {"peek", Peeking, 4},
    {"growing", [] { return InNode("EndOf"); }, 9},
    {"last-day", [] { return InNode("Penultimate"); }, 20},
    {"poem", [] { return InScene(DemoManager::MAIN_SCENE) && SingingPoem(); }, 17},
    {"garden-talk", [] { return InScene(DemoManager::GARDEN_SCENE) && Talking(); }, 2.5f},
    {"weather-talk", [] { return TalkingAt(ScreenPosition::Right); }, 2.5f},
    {"hatching", [] { return Find<Egg>() && !Talking() && !Hand::Reach("Pause"); }, 5.5f},
    {"credits", [] { return InScene(DemoManager::CREDITS_SCENE); }, 3},
    {"farewell", [] { return InScene(DemoManager::CREDITS_SCENE); }, 24}};

}  // namespace

bool Talking() {
  const DialogueRunner* runner = Find<DialogueRunner>();
  return runner &&
         (runner->DialogueRunning || runner->OptionsRunning() || Input::TextEntryActive());
}

// Watch runs once right away, in case the dialogue display is already there, and then after every
// step until it is found.
Player::Player(uint64_t seed, Habits habits) : Whim(seed), Ways(habits) {
  Watch();
  Hands.EventStepped.Subscribe(*this, &Player::Watch);
  Hands.EventStepped.Subscribe(*this, &Player::LookAround);
  World::Current().EventSceneLoaded.Subscribe(
      *this, [this](const std::string&) { _lastNews = Time::UnscaledNow(); });
}

void Player::Watch() {
  // Subscribes just once. When _display is already set, or still cannot be found, there is nothing
  // to do.
  if (_display ||
      !(_display = World::Current().Persistent().GetInChildren<DialogueSceneDisplay>())) {
    return;
  }
  _display->EventLineShown.Subscribe(*this,
                                     [this](const std::string& key, const std::string& text) {
                                       _lastNews = Time::UnscaledNow();
                                       EventLine.Raise(key, text);
                                     });
}

void Player::LookAround() {
  // The steps are counted only while sightseeing, and a look is taken once per GLANCE rather than
  // at every step.
  if (!Sightseeing || ++_steps % std::lround(GLANCE / Time::STEP) != 0) return;
  for (const Sight& sight : SIGHTS) {
    // Falls back to zero as soon as the sight is gone, so it can be admired again the next time.
    // While it lasts, the sum meets After only once: "peek" is admired at the sixteenth look, 16 *
    // 0.25 = 4 seconds in.
    float& seen = _secondsSeen[sight.Subject];
    seen = sight.Showing() ? seen + GLANCE : 0;
    if (seen == sight.After) Admire(sight.Subject);
  }
}

// Settles first, because everything after it expects a bird that leaves the player free to roam.
// The side screens are visited only if their arrows can be touched, and each ends with a return to
// the middle.
void Player::Visit() {
  Settle();
  GoTo(ScreenPosition::Default);
  Admire("branch");
  Feed();
  if (Find<BirdTickler>()) Tickle(2);
  Settle();
  Enter("Poetry");

  if (Hand::Reach("Right Arrow")) {
    GoTo(ScreenPosition::Right);
    Admire("weather");
    Enter("Gallery");
    GoTo(ScreenPosition::Default);
  }
  if (Hand::Reach("Left Arrow")) {
    GoTo(ScreenPosition::Left);
    // The pond is played once per Player. FollowTheWay shares the flag, so a pond already played
    // on the game's own lead is not played again here.
    if (!std::exchange(_playedPond, true)) PlayPond(*this);
    Settle();
    if (Ways.gardens) Enter("Garden");
    GoTo(ScreenPosition::Default);
  }
  // Stays a little, in case the bird has something on its mind.
  Hands.Wait(12);
  Settle();
}

// Four quiet glances in a row are needed, and anything attended to starts the count again. A short
// gap between two lines therefore does not pass for rest.
void Player::Settle() {
  _lastNews = Time::UnscaledNow();
  for (float quiet = 0; quiet < 1;) {
    BePatient("waiting to be free to roam");
    quiet = Attend() || !AtRest() ? 0 : quiet + GLANCE;
    Hands.Wait(GLANCE);
  }
}

// Unlike Settle, this answers but goes nowhere, so a room can call it without being entered a
// second time through Attend.
void Player::Listen(float quietSeconds) {
  _lastNews = Time::UnscaledNow();
  for (float quiet = 0; quiet < quietSeconds;) {
    BePatient("listening");
    quiet = Answer() || Talking() ? 0 : quiet + GLANCE;
    Hands.Wait(GLANCE);
  }
}

// Measures from the last news rather than from the start of the wait, so a long talk is fine as
// long as lines keep coming. The message lists the controls that could still be touched, to show
// where the game stands.
void Player::BePatient(const char* doing) const {
  if (Time::UnscaledNow() - _lastNews < PATIENCE && Time::UnscaledNow() < LONGEST_VISIT) return;
  const DialogueRunner* runner = Find<DialogueRunner>();
  std::string controls;
  for (const PointerTarget* target : FindAll<PointerTarget>()) {
    if (Hand::Reach(target->Object())) controls += " " + target->Object().Name;
  }
  throw Stuck(fmt::format("Stuck {} with controls [{} ] in scene \"{}\", node \"{}\"", doing,
                          controls, OpenScene() ? OpenScene()->Name : "",
                          runner ? runner->CurrentNodeName() : ""));
}

// Does at most one thing per call, in order of what stands in the way: an open menu, then a room,
// which handles its own talk, then a question. The bird and the way on come last, and only on the
// main scene with no talk going on.
bool Player::Attend() {
  if (LeaveMenus() || VisitOpenRoom() || Answer()) return true;
  return InScene(DemoManager::MAIN_SCENE) && !Talking() && (AttendToBird() || FollowTheWay());
}

// Free mode alone is not enough: some control must also answer a touch, which none does while
// something covers them.
bool Player::AtRest() const {
  const GameViewManager* view =
      InScene(DemoManager::MAIN_SCENE) ? Find<GameViewManager>() : nullptr;
  return view && view->FreeMode() && !Talking() &&
         (Hand::Reach("Pause") || Hand::Reach("Left Arrow") || Hand::Reach("Right Arrow"));
}

// True if the bird or the egg wanted something. Nothing is tried while the view is moving, when a
// point worked out now would soon be wrong.
bool Player::AttendToBird() {
  const GameViewManager& view = *Find<GameViewManager>();
  if (view.CurrentScreenPos() == ScreenPosition::Transitioning) return false;
  if (const BirdBrain* brain = Find<BirdBrain>(); brain && brain->Sad()) {
    Admire("sad");
    Tickle(4);
  } else if (brain && brain->WaitingForTouch()) {
    Hands.Wait(brain->Sleeping() ? 3 : 1);
    Admire("waiting");
    if (Find<BirdTickler>()) Hands.Tap(Hand::OnScreen(Belly().Centre()));
  } else if (const Ref<Egg> egg = Find<Egg>(); egg && Hand::Reach("Pause")) {
    Hands.Wait(2);
    Admire("egg");
    // Counted before the tap, since Choose reads the count once the touch has led to a question.
    ++_eggTouches;
    // The egg may have gone during the wait, so it is tested again.
    if (egg) Hands.Tap(Hand::OnScreen(egg->Object().Get<Collider>()->WorldCentre()));
  } else {
    return false;
  }
  return true;
}

// Outside free mode, the one control that is offered is the way on.
bool Player::FollowTheWay() {
  const GameViewManager& view = *Find<GameViewManager>();
  if (view.FreeMode()) return false;
  if (view.CurrentScreenPos() == ScreenPosition::Left && !std::exchange(_playedPond, true)) {
    PlayPond(*this);
    return true;
  }
  // Stops at the first button that takes the tap, rooms before arrows.
  return std::ranges::any_of(ROOMS, [&](const Room& room) { return Hands.Tap(room.Button); }) ||
         Hands.Tap("Left Arrow") || Hands.Tap("Right Arrow");
}

// True whenever the menu is open, even if no button could be tapped, so that Settle does not count
// a paused game as quiet. One button is tapped per call, and nested menus take several.
bool Player::LeaveMenus() {
  const PauseMenu* menu = Find<PauseMenu>();
  if (!menu || !menu->Paused()) return false;
  for (const char* way : {"UI_NonBinary", "UI_Back", "PauseMenu_Resume"}) {
    if (Hands.Tap(way)) break;
  }
  return true;
}

bool Player::VisitOpenRoom() {
  for (const Room& room : ROOMS) {
    if (!InScene(room.Scene)) continue;
    room.Visit(*this);
    return true;
  }
  return false;
}

// Does not play the room itself: Settle finds it open through Attend, plays it and comes back.
// Without a reachable button nothing happens.
void Player::Enter(const char* roomButton) {
  if (!Hands.Tap(roomButton)) return;
  Hands.Wait(1);
  Settle();
}

void Player::GoBack() {
  // The condition does the work: each time it is asked it answers any talk, or else tries the
  // button, until the main scene is open.
  const auto left = [this] {
    if (!Answer()) Hands.Tap("Back");
    return InScene(DemoManager::MAIN_SCENE);
  };
  if (!Hands.WaitUntil(left, PATIENCE)) throw Stuck("Stuck with no way back to the branch");
}

// Relies on the screens being numbered from left to right. Settling after each pan may move the
// view, so the direction is chosen afresh every time, and after 13 tries it gives up.
void Player::GoTo(ScreenPosition screen) {
  // The bird may have its own ideas on the way, and lead somewhere else first.
  for (int pans = 0; Find<GameViewManager>()->CurrentScreenPos() != screen; ++pans) {
    if (pans > 12) throw Stuck("Stuck on the way to another screen");
    Hands.Tap(Find<GameViewManager>()->CurrentScreenPos() < screen ? "Right Arrow" : "Left Arrow");
    Hands.Wait(GameViewManager::MOVE_SPEED + 1);
    Settle();
  }
}

// t * seconds is the time gone by, so the rubbing is equally fast however long it lasts: 15
// radians a second, or about 2.4 strokes back and forth. It swings by 0.3 of the distance from the
// belly's middle to its top.
void Player::Tickle(float seconds) {
  const Bounds belly = Belly();
  const Vec2 middle = Hand::OnScreen(belly.Centre());
  const float reach = 0.3f * (Hand::OnScreen(belly.Max).y - middle.y);
  Hands.Press(middle);
  Hands.Trace([&](float t) { return middle + Vec2(reach * std::sin(t * seconds * 15), 0); },
              seconds);
  Hands.Lift();
}

// Does nothing without a ripe fruit on the tree or a bird to give it to.
void Player::Feed() {
  const auto ripe = [](const Fruit* fruit) { return fruit->State() == Fruit::FruitState::OnTree; };
  const std::vector<Fruit*> fruits = FindAll<Fruit>();
  const auto found = std::ranges::find_if(fruits, ripe);
  if (found == fruits.end() || !Find<BirdTickler>()) return;

  const Ref<Fruit> fruit = *found;
  const Vec2 stalk = Hand::OnScreen(fruit->Object().Position());
  Hands.Press(stalk);
  // Pulls the fruit down, by 162 pixels in a window 540 wide.
  Hands.Slide(stalk - Vec2(0, Screen::Size().x * 0.3f), 0.5f);
  const Ref<SceneObject> beak = Find<BirdTickler>()->Object().Parent()->FindChild("beak-tip");
  // Asks for the beak's place before each slide, as the bird moves. It ends when the fruit is
  // gone, or after 24 offers of 0.4 seconds, and the finger is lifted either way.
  for (int offers = 0; fruit && beak && offers < 24; ++offers) {
    Hands.Slide(Hand::OnScreen(beak->Position()), 0.4f);
    if (offers == 2) Admire("fruit");
  }
  Hands.Lift();
  Settle();
}

}  // namespace perch::playtest
