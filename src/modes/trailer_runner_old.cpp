/*
 * Plays one shot from the table, in an order that Play fixes: it records the name, sets up what
 * must be ready while the capture page is still up, closes the menu, and hands over to the method
 * for the shot's kind. Plain talk, the iris and the end go through Say, which sets the voice mix,
 * plays the node and holds. Free mode comes back at the end, except after a marker or the
 * waterfall, which return early. The last name lives with the App and not with a runner, so State
 * can be static.
 */
#include "modes/trailer_runner_old.h"

#include "activities/garden/garden_save_load.h"
#include "audio/audio_core.h"
#include "body/bird_behaviour.h"
#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "engine/app.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "mind/bird_brain.h"
#include "mind/bird_memory.h"
#include "mind/memory_save_load.h"
#include "pond/iris_wipe_blend_shape.h"
#include "services/clouds.h"

namespace perch {
namespace {

using Kind = Shot::Kind;
using enum WeatherType;

// This and the next are local positions, measured from the parent.
constexpr Vec3 HIGH{46, 773, 0};
constexpr Vec3 LIFTED_CLOUDS{0, 2.2f, 0};

// clang-format off
constexpr Shot SHOTS[] = {
    {.name = "Intro",             .kind = Kind::Iris,    .node = "IntroMaskedTrailer",     .hold = 3, .age = 1},
    {.name = "Happiness",         .kind = Kind::Drawing, .node = "TrailerDrawing",         .sky = {true, Cloudy}},
    {.name = "PlantIt",           .kind = Kind::Marker},
    {.name = "GardenMusic",       .kind = Kind::Marker},
    {.name = "Waterfall",         .kind = Kind::Waterfall, .age = 6},
    {.name = "WritingPoem",       .kind = Kind::Poem,    .node = "TrailerPoem",            .age = 1},
    {.name = "IsThisNotForever",  .kind = Kind::CloseUp, .node = "TrailerEnd",             .hold = 2, .age = 6},

    {.name = "Raining",           .kind = Kind::Sky,     .node = "TrailerRaining",         .hold = 8, .sky = {true, Raining}, .text = {.position = HIGH, .backBeforeHold = true}, .liftsClouds = true},
    {.name = "Moon",              .kind = Kind::Sky,     .node = "TrailerMoon",            .hold = 8, .sky = {false, ClearSky, 0.65f}},
    {.name = "Snowing",           .kind = Kind::Sky,     .node = "TrailerSnow",            .hold = 8, .sky = {true, Snowing}},
    {.name = "Change",            .kind = Kind::Sky,     .node = "TrailerScaredChange",    .hold = 8, .sky = {true, Cloudy}},
    {.name = "Lonely",            .kind = Kind::Sky,     .node = "TrailerLonely",          .hold = 8, .sky = {true, Raining}, .text = {.position = HIGH}},
    {.name = "LoveOfLife",        .kind = Kind::Sky,     .node = "TrailerLoveOfLife",      .hold = 8, .sky = {false, Raining, 0.9f}, .text = {.position = HIGH}},
    {.name = "Secret",            .kind = Kind::Sky,     .node = "TrailerDeepSecret",      .hold = 8, .sky = {false, Cloudy, 0.1f}},
    {.name = "Unnecessary",       .kind = Kind::Sky,     .node = "TrailerUnnecessary",     .hold = 8, .sky = {true, Snowing}},
    {.name = "ICantSleep",        .kind = Kind::Sky,     .node = "TrailerICantSleep",      .hold = 8, .sky = {false, ClearSky, 0.45f}, .text = {.position = Vec3(46, 466.9f, 0), .bold = true, .backBeforeHold = true}},

    {.name = "BestFriends",       .kind = Kind::Talk,    .node = "TrailerBFFS",            .hold = 6, .age = 1},
    {.name = "HowsMyBestFriend",  .kind = Kind::Talk,    .node = "TrailerHowFeelingToday", .hold = 10, .age = 1},
    {.name = "GoodDaysOrBadDays", .kind = Kind::Talk,    .node = "TrailerGoodDaysBadDays", .hold = 6, .age = 1},
    {.name = "SoMuchToAsk",       .kind = Kind::Talk,    .node = "TrailerSoMuchToAsk",     .hold = 6, .age = 1, .forgetsVisits = true},
    {.name = "HangOutEveryDay",   .kind = Kind::Talk,    .node = "TrailerHangOutEveryDay", .hold = 6, .age = 1},
    {.name = "MakeMusic",         .kind = Kind::Talk,    .node = "TrailerMakeMusic",       .hold = 6, .age = 1},
    {.name = "YouAndMe",          .kind = Kind::Talk,    .node = "TrailerYouAndMe",        .hold = 10, .age = 1},
};
// clang-format on

struct LastShot {
  // What State gives before a shot has been started. The view is later pointed at a literal in the
  // table, so it stays valid.
  std::string_view name = "PlantIt";
};

}  // namespace

std::span<const Shot> TrailerRunnerOld::Shots() const { return SHOTS; }

std::string_view TrailerRunnerOld::State() { return App::Current().Get<LastShot>().name; }

Promise<> TrailerRunnerOld::Play(const Shot* shot) {
  App::Current().Get<LastShot>().name = shot->name;
  // Choosing a marker changes what State gives, and the menu is not closed for it.
  if (shot->kind == Kind::Marker) co_return;
  // Comes before the age is set: the reset covers the age too, and in the other order SoMuchToAsk
  // would lose its age of 1.
  if (shot->forgetsVisits) BirdCore::Get().EnsureMemory().ResetAgeAndVisits();
  // The waterfall's age waits for PlayWaterfall, which sets it once the menu has closed and does
  // not touch the leaves.
  if (shot->age && shot->kind != Kind::Waterfall) SetAge(*shot->age);
  switch (shot->kind) {
    case Kind::Drawing: StageDrawing(shot->sky); break;
    // Off before the page closes, so that the view is not free between the menu and the poem.
    case Kind::Poem: _parts.brain->SetFreeMode(false); break;
    case Kind::CloseUp:
      // The bird is as old as it gets, among the leaves of the shot's age.
      SetAge(MemorySaveLoad::GetDeathDay() - 1, false);
      HoldBirdStill();
      break;
    default: break;
  }
  co_await CloseMenu();
  switch (shot->kind) {
    case Kind::Iris: co_await PlayBehindTheIris(shot); break;
    case Kind::CloseUp: co_await PlayTheEnd(shot); break;
    case Kind::Sky: co_await PlayUnderTheSky(shot); break;
    case Kind::Drawing:
    case Kind::Poem: co_await PlayMakingSomething(shot); break;
    // Returns past the line that frees the view, so the free mode that PlayWaterfall turns off
    // stays off. The row must have an age, because it is dereferenced here.
    case Kind::Waterfall: co_return co_await PlayWaterfall(*shot->age);
    // Talk ends up here, and so would a kind without a case of its own, which would then need a
    // node.
    default: co_await Say(shot->node, shot->hold);
  }
  _parts.brain->SetFreeMode(true);
}

Promise<> TrailerRunnerOld::Say(const char* node, float hold) {
  Audio().SetVoiceOnly();
  co_await _parts.brain->HaveTrailerConvo(node, false);
  co_await Seconds(hold);
}

Promise<> TrailerRunnerOld::PlayBehindTheIris(const Shot* shot) {
  BirdCore::Get().GetCameraCore().GetIrisWipe().SetState(true);
  HoldBirdStill();
  // No hold here, so that the default idle ends between the last word and the Intro's 3 seconds of
  // waiting.
  co_await Say(shot->node, 0);
  _parts.bird->SetDefaultIdle(false);
  co_await Seconds(shot->hold);
}

Promise<> TrailerRunnerOld::PlayTheEnd(const Shot* shot) {
  _parts.zoomQuad->SetActive(true);
  // Not awaited: 3 seconds on the face and 14 of drawing back, 17 in all, run beneath the talk.
  PullBack(14);
  co_await Say(shot->node, shot->hold);
  co_await Say("TrailerEnd2", 6);
  _parts.zoomQuad->SetActive(false);
  // The other half of the HoldBirdStill in Play.
  ReleaseBird();
}

Promise<> TrailerRunnerOld::PlayUnderTheSky(const Shot* shot) {
  co_await GoToTheSky(shot->sky);
  const auto restoreText = PlaceText(shot->text);
  if (shot->liftsClouds) {
    // The bank is still on its way down.
    tween::Kill(*_parts.rainingCloudParent);
    _parts.rainingCloudParent->SetLocalPosition(LIFTED_CLOUDS);
  }
  co_await _parts.brain->HaveTrailerConvo(shot->node, false);
  if (shot->liftsClouds) Find<Clouds>()->BlockUpdates = false;
  // Raining has its words back in place before its 8 seconds of stillness, Lonely only after them.
  // When both calls run, the second puts the same saved values back and changes nothing.
  if (shot->text.backBeforeHold) restoreText();
  co_await Seconds(shot->hold);
  restoreText();
}

// A drawing has its mix from before the page closed, and a poem takes it now.
Promise<> TrailerRunnerOld::PlayMakingSomething(const Shot* shot) {
  if (shot->kind == Kind::Drawing) {
    co_await _parts.brain->HaveDrawingConvo(shot->node);
  } else {
    Audio().SetVoiceOnly();
    // Follows the mix, as in StageDrawing: the block is there to keep a mix that is already on.
    Audio().ToggleBlockSnapUpdates(true);
    co_await _parts.brain->PlayPoemForTrailer(shot->node);
  }
  // Lifts the block for both kinds, whether StageDrawing set it or the branch above did.
  Audio().ToggleBlockSnapUpdates(false);
}

// With no seeds in the garden, the pond has one to give.
Promise<> TrailerRunnerOld::PlayWaterfall(int age) {
  SetAge(age, false);
  GardenSaveLoad::ClearSavedSeeds();
  // First: in free mode, a pan made while the bird is still inviting it would cut off the
  // invitation, and the shot with it.
  _parts.brain->SetFreeMode(false);
  co_await _parts.brain->MoveToScreenForTrailer(ScreenPosition::Left);
}

}  // namespace perch
