/*
 * Loads the finished poems into _poems and lets _index choose the one that is shown and recited.
 * Awake fills the book, and Open, begun from Start, then brings in the speech, the introduction
 * and the controls. After that the arrows go through Cycle and a tickle goes through RecitePoem.
 * Cycle does nothing while _transitioning or _reciting is set. UpdateArrows works out both arrows
 * from the index, the front page and the reciting flag, so it has to run after a change to any of
 * them.
 */
#include "activities/poetry/poetry_scene.h"

#include "activities/poetry/bird_poetry.h"
#include "activities/poetry/poetry_book.h"
#include "activities/poetry/poetry_scene_recital.h"
#include "audio/audio_core.h"
#include "audio/bird_song.h"
#include "audio/poetry_audio.h"
#include "body/bird_tickler.h"
#include "core/bird_core.h"
#include "core/flow/demo_manager.h"
#include "core/localisation/localisation_tools.h"
#include "core/save/save_load.h"
#include "dialogue/dialogue_runner.h"
#include "dialogue/dialogue_scene_display.h"
#include "engine/log.h"
#include "engine/scene/world.h"
#include "engine/text/rich_text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_tweens.h"
#include "mind/bird_memory.h"
#include "mind/memory_save_load.h"
#include "mind/poetry_convo.h"
#include "pond/screen_vertical_wipe.h"
#include "screens/button_fade_in.h"
#include "screens/dialogue_layouts.h"
#include "speech/bird_dialogue.h"

namespace perch {

void PoetryScene::Awake() {
  // Sets _birdIsDead, which the next lines depend on.
  Room::Awake();
  _onFrontPage = _birdIsDead;
  _settings.poetryBook->Init(_birdIsDead);
  if (BirdCore::Get().TrailerMode) {
    SetTrailerPoem();
  } else {
    BirdCore::Get().GetAudioCore().ScreenChanged(ScreenPosition::Poetry);
    GetPoems();
  }
  if (!_poems.empty()) _settings.poetryBook->ShowPoem(_poems.front(), 0);
  UpdateArrows();
}

void PoetryScene::OnEnable() {
  if (!_settings.tickler) return;
  _settings.tickler->EventSlightTickle.Subscribe(*this, &PoetryScene::RecitePoem);
}

void PoetryScene::OnDisable() {
  if (_settings.tickler) _settings.tickler->EventSlightTickle.Unsubscribe(*this);
}

void PoetryScene::GetPoems() {
  const std::vector<std::string> names = SaveLoad::GetCompletedPoems();
  for (const std::string& name : names) {
    if (!BirdPoetry::Exists(name)) {
      Log::Warning("The finished poem {} is not in the script, and is left out of the book", name);
      continue;
    }
    const std::string line = SaveLoad::GetPoemLine(name);
    const Language language = SaveLoad::GetPoemLanguage(name);
    Log::Info("<color=orange>We got line {} for poem {} in language {}!!</color>", line, name,
              LocalisationTools::GetReadableLanguageName(language));
    Poem& poem =
        _poems.emplace_back(BirdPoetry::CreatePoem(language, name, RichText::Literal(line)));
    poem.FullText = poem.TextWithLine(RichText::Literal(line));
    // Kept as typed, while the text on the page has gone through RichText::Literal.
    poem.CompletedLine = line;
  }
  // Those left out count too, or the badge on the book's button would never clear.
  MemorySaveLoad::SetNumPoemsSeen(static_cast<int>(names.size()));
}

void PoetryScene::SetTrailerPoem() {
  _poems = {BirdPoetry::CreatePoem(BirdCore::Language(), "TrailerDonePoem", "")};
}

Routine PoetryScene::Open() {
  BirdCore& core = BirdCore::Get();
  PoetryConvo& convo = *_settings.poetryConvo;
  co_await PrepareSpeech(ScreenPosition::Poetry);
  convo.Init(_settings.poetryEffects, nullptr, _settings.birdSong.Get());
  _room.screenWipe->WipeOut(false);
  // The memory has to be there before convo and SeenPoetry use it.
  core.EnsureMemory();
  co_await Seconds(1);
  tween::Fade(*this, *_room.allFade, 1, 0.3f).SetEase(Ease::InOutQuad);
  co_await Seconds(1);

  if (!_birdIsDead) convo.Initialise(*_dialogueRunner, core.Memory, _speech.Get());
  // The trailer's flow ends in this branch: it offers the way back, but sets neither of the seen
  // flags and doesn't arm the tickler.
  if (core.TrailerMode) {
    if (!_birdIsDead) co_await convo.TrailerConvo();
    _room.backButton->FadeIn();
    co_return;
  }
  core.Memory->SeenPoetry = true;
  if (!_birdIsDead && !MemorySaveLoad::GetSeenPoetry()) {
    co_await convo.IntroDialogue();
    // Set only once the introduction is over, so a visit cut short before that plays it again next
    // time.
    MemorySaveLoad::SetSeenPoetry(true);
  }
  OfferControls(true);
}

void PoetryScene::Cycle(int step) {
  if (_transitioning || _reciting) return;
  const int target = _index + step;
  // On the front page a step either way opens the book. A step left from the first poem closes it,
  // but only when the bird is dead; otherwise a target of -1 does nothing.
  if (_onFrontPage || (target < 0 && _birdIsDead)) {
    SwingCover(_onFrontPage);
  } else if (target >= 0 && target < std::ssize(_poems)) {
    _settings.poetryBook->TurnPage(_poems, _index, target);
    // The index moves on at once, while the leaf still swings, so a quick second step counts from
    // the new poem.
    _index = target;
    _settings.audio->TurnPage();
    BirdCore::Haptics().Trigger(HapticKind::ImpactMedium);
    UpdateArrows();
  }
}

Routine PoetryScene::SwingCover(bool open) {
  // Holds Cycle back until the cover has come to rest, as _onFrontPage takes its new value before
  // the swing.
  _transitioning = true;
  _onFrontPage = !open;
  _settings.audio->TurnPage();
  co_await _settings.poetryBook->ChangeOpenState(open);
  _transitioning = false;
  UpdateArrows();
}

void PoetryScene::UpdateArrows() {
  const bool left = !_onFrontPage && (_index > 0 || _birdIsDead);
  // With three poems, index 2 gives 3 < 3 and no right arrow. With no poems, 1 < 0 hides it too,
  // unless the book is closed and can still be opened.
  const bool right = _onFrontPage || _index + 1 < std::ssize(_poems);
  ShowArrows(left && !_reciting, right && !_reciting);
}

void PoetryScene::OfferControls(bool offered) {
  if (_settings.tickler) _settings.tickler->TryingForTinyTickle = offered;
  offered ? _room.backButton->FadeIn() : _room.backButton->FadeOut();
  UpdateArrows();
}

Routine PoetryScene::RecitePoem() {
  if (_reciting || _loadingScene || _poems.empty()) co_return;
  // Set before OfferControls, because UpdateArrows hides both arrows by this flag; it is cleared
  // before the second call for the same reason.
  _reciting = true;
  OfferControls(false);
  // A poem may be in another language than the game's present one, so the label takes the poem's
  // font for the recital and the current language's font afterwards.
  SetSpeechLabel(ScreenPosition::PoemReading, _poems[_index].Language);
  Find<DialogueSceneDisplay>()->ShowCanvas();
  co_await _settings.recital->RecitePoem(_poems[_index]);
  SetSpeechLabel(ScreenPosition::Poetry, BirdCore::Language());
  _reciting = false;
  OfferControls(true);
}

void PoetryScene::SetSpeechLabel(ScreenPosition layout, Language language) {
  const TextLayout label(_speech->GetBirdText());
  DialogueLayouts::SetBirdTextLayout(layout, label, false);
  label.Text->SetFont(LocalisationManager::GetFonts(language).RegularFont);
}

void PoetryScene::LoadMainScene() {
  // Leave sets _loadingScene, so a second press does nothing.
  if (_loadingScene || _reciting) return;
  _settings.audio->BackButton();
  Leave(&DemoManager::LoadMainSceneFromPoetry);
}

}  // namespace perch
