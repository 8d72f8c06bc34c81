/*
 * Stages a shot in three steps: what must be in place before the capture page closes, the closing,
 * and then the part that belongs to the shot's kind. Rows with a node pass through
 * InEveryLanguage, which switches the language, plays the node and holds, while the methods around
 * it set up and undo the staging once for the whole run. Fruit, waterfall and planting rows have
 * no node and finish without touching free mode.
 */
#include "modes/trailer_runner.h"

#include "audio/audio_core.h"
#include "body/bird_behaviour.h"
#include "body/bird_feeder.h"
#include "body/bird_talking.h"
#include "core/bird_core.h"
#include "core/save/settings_save_load.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "mind/bird_brain.h"
#include "modes/capture_convo.h"
#include "speech/dialogue_config.h"
#include "speech/dialogue_options.h"
#include "speech/speech_effects.h"

namespace perch {
namespace {

using Kind = Shot::Kind;
using enum WeatherType;

constexpr Shot::Text WIDER{.rightMargin = -93.54663f};
constexpr Shot::Text HIGHER{.position = Vec3(0, 253, 0), .margins = Margins{0, -100, 0, -100}};

// clang-format off
constexpr Shot SHOTS[] = {
    {.name = "Intro",             .kind = Kind::Talk,    .node = "Trailer_BestFriend", .hold = 3, .age = 2},
    {.name = "FeelLonely",        .kind = Kind::Sky,     .node = "Trailer_Lonely",     .hold = 2, .sky = {false, ClearSky}, .text = WIDER},
    {.name = "FavColour",         .kind = Kind::Sky,     .node = "Trailer_Colour",     .hold = 2, .sky = {true, Snowing}, .text = HIGHER},
    {.name = "WorriedAboutDeath", .kind = Kind::Sky,     .node = "Trailer_Death",      .hold = 2, .sky = {false, Raining, 0.65f}, .text = HIGHER},
    {.name = "MakesYouHappy",     .kind = Kind::Drawing, .node = "Trailer_Happiness",  .sky = {true, Raining}},
    {.name = "BFFs",              .kind = Kind::Talk,    .node = "Trailer_BFFs",       .age = 1, .stillOnlyAtFirst = true},
    {.name = "ArentWe",           .kind = Kind::CloseUp, .node = "Trailer_ArentWe",    .hold = 8, .age = 6},
    {.name = "EatOrange",         .kind = Kind::Fruit,     .age = 9},
    {.name = "Waterfall",         .kind = Kind::Waterfall, .age = 6},
    {.name = "Planting",          .kind = Kind::Planting},
};
// clang-format on

void ApplyLanguage(Language language) {
  BirdCore::SetLanguage(language);
  BirdCore::Get().GetLocalisationManager().LanguageUpdated();
  // Runs on each pass, so the settings end up with the last language of the loop.
  SettingsSaveLoad::SetLanguage(language);
}

void PauseEffects(bool paused) {
  Find<BirdTalking>()->PauseEffect = paused;
  Find<SpeechEffects>()->PauseEffects = paused;
}

}  // namespace

std::span<const Shot> TrailerRunner::Shots() const { return SHOTS; }

Promise<> TrailerRunner::Play(const Shot* shot) {
  // The waterfall's age of 6 is set without touching the leaves, while the Intro's 2 sets them up
  // as well.
  if (shot->age) SetAge(*shot->age, shot->kind != Kind::Waterfall);
  if (shot->kind == Kind::Drawing) StageDrawing(shot->sky);
  if (shot->kind == Kind::CloseUp) {
    // Paused before the page closes, and resumed in PlayCloseUp after the last language.
    PauseEffects(true);
    Audio().SetVoiceOnly();
  }
  co_await CloseMenu();
  switch (shot->kind) {
    case Kind::Talk: co_await PlayTalk(shot); break;
    case Kind::CloseUp: co_await PlayCloseUp(shot); break;
    case Kind::Sky: co_await PlayUnderTheSky(shot); break;
    case Kind::Drawing: co_await PlayDrawing(shot); break;
    case Kind::Fruit:
      Audio().SetVoiceOnly();
      Find<BirdFeeder>()->GrowAllFruits();
      break;
    // Too faint to film, and yet there to be touched: a group of no alpha at all lets touches by.
    case Kind::Waterfall: _parts.waterfallControls->Alpha = 0.002f; break;
    case Kind::Planting: CaptureConvo::CutTo(CaptureConvo::TRAILER_GARDEN_SCENE); break;
    default: break;
  }
  // GoToTheSky turned free mode off for the pan, and this is where it comes back.
  if (shot->node) _parts.brain->SetFreeMode(true);
}

Promise<> TrailerRunner::PlayTalk(const Shot* shot) {
  Audio().SetVoiceOnly();
  HoldBirdStill();
  co_await InEveryLanguage(shot);
  _parts.bird->SetDefaultIdle(false);
}

Promise<> TrailerRunner::PlayCloseUp(const Shot* shot) {
  HoldBirdStill();
  co_await InEveryLanguage(shot);
  ReleaseBird();
  PauseEffects(false);
}

Promise<> TrailerRunner::PlayUnderTheSky(const Shot* shot) {
  co_await GoToTheSky(shot->sky);
  // Placed once the bird has arrived and put back after the last language, so the words stay moved
  // for the whole run.
  const auto restoreText = PlaceText(shot->text);
  Find<SpeechEffects>()->SetMutedTones(true);
  // With nine languages and a hold of 2, FeelLonely has 18 seconds of holds within the run,
  // besides the 5 at either end.
  co_await Seconds(5);
  co_await InEveryLanguage(shot);
  co_await Seconds(5);
  restoreText();
  Find<SpeechEffects>()->SetMutedTones(false);
}

Promise<> TrailerRunner::PlayDrawing(const Shot* shot) {
  CanvasGroup& options = *Find<DialogueOptions>()->Object().Get<CanvasGroup>();
  options.Alpha = 0;
  // Not awaited: the talk begins at once, and one change of material serves all the languages.
  After(*this, 6, [this] { _parts.backLayer->SetMaterial(_parts.drawingMat); });
  co_await InEveryLanguage(shot);
  // StageDrawing set this block before the page closed, and it has to last through the final
  // language.
  Audio().ToggleBlockSnapUpdates(false);
  options.Alpha = 1;
}

Promise<> TrailerRunner::InEveryLanguage(const Shot* shot) {
  for (size_t i = 0; i < DialogueConfig::LANGUAGES.size(); ++i) {
    // The index is the language, so the enum has to count up from 0 without gaps over LANGUAGES.
    ApplyLanguage(static_cast<Language>(i));
    if (shot->kind == Kind::CloseUp) {
      Audio().SetVoiceOnly();
      // Cuts back to the face on each pass, and is not awaited, so the camera moves while the bird
      // talks.
      PullBack(10);
    }
    if (shot->kind == Kind::Drawing) {
      co_await _parts.brain->HaveDrawingConvo(shot->node);
    } else {
      co_await _parts.brain->HaveTrailerConvo(shot->node, false);
    }
    if (shot->stillOnlyAtFirst) _parts.bird->SetDefaultIdle(false);
    co_await Seconds(shot->hold);
  }
}

}  // namespace perch
