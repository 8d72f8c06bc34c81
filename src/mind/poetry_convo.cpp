/*
 * Runs the writing of a poem as a chain of coroutines. PoemSequence plays the introduction, has
 * WriteLine show the draft and AskForLine collect the player's line, then hands the finished poem
 * to ReciteCompletedPoem, which sings it and shows the text in time. The first, ordinary and final
 * poems all go through it and differ in their dialogue nodes. InPoem and _inputOption record how
 * far a poem has come, so that Clear can break it off at an await.
 */
#include "mind/poetry_convo.h"

#include "activities/poetry/bird_poetry.h"
#include "audio/audio_core.h"
#include "audio/bird_song.h"
#include "audio/main_ui_audio.h"
#include "core/bird_config.h"
#include "core/bird_core.h"
#include "core/save/save_load.h"
#include "dialogue/dialogue_runner.h"
#include "dialogue/dialogue_scene_display.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/text/rich_text.h"
#include "mind/bird_memory.h"
#include "mind/memory_save_load.h"
#include "screens/game_view_manager.h"
#include "speech/bird_dialogue.h"
#include "speech/bird_words.h"
#include "speech/dialogue_config.h"
#include "speech/input_option.h"

namespace perch {
namespace {

constexpr const char* PLACEHOLDER = "{???????????????? /w}";
// The chords lead the song by so many seconds.
constexpr float CHORD_LEAD = 2;
// Long enough for the last sparkle to die out.
constexpr float EFFECTS_LINGER = 20;

}  // namespace

void PoetryConvo::Init(Template poetryEffects, MainUIAudio* audio, BirdSong* birdSong) {
  _poetryEffects = std::move(poetryEffects);
  _audio = audio;
  _birdSong = birdSong;
}

std::string PoetryConvo::GetNextPoemNode() const {
  return SaveLoad::GetNextPoem(_memory->AgeStage());
}

Promise<> PoetryConvo::IntroDialogue() { return PlayDialogueNode(DialogueConfig::POETRY_INTRO); }

// Does nothing once a poem has been completed. A name that is empty or that BirdPoetry doesn't
// know is replaced by the next poem for the bird's stage of life.
Promise<> PoetryConvo::StartFirstPoemIfNotAlready(std::string poem) {
  if (!SaveLoad::GetCompletedPoems().empty()) co_return;
  if (poem.empty() || !BirdPoetry::Exists(poem)) poem = GetNextPoemNode();
  co_await FullPoetrySequence(poem, DialogueConfig::FIRST_POEM);
  co_await PlayDialogueNode(DialogueConfig::FIRST_POEM_COMPLETE);
}

Promise<> PoetryConvo::FullPoetrySequence(std::string poem, std::string introduction) {
  if (introduction.empty()) introduction = GetNextShuffledNode({DialogueConfig::POEM_START_TAG});
  return PoemSequence(std::move(poem), std::move(introduction), false);
}

Promise<> PoetryConvo::FinalPoetrySequence() {
  return PoemSequence(GetNextPoemNode(), DialogueConfig::FINAL_POEM_START_NODE, true);
}

Promise<> PoetryConvo::PoemSequence(std::string poem, std::string introduction, bool finalPoem) {
  // Set before the first await, as Clear may run during one and looks at this to decide whether
  // the poem's audio must be ended.
  InPoem = true;
  co_await PlayDialogueNode(introduction);
  const std::string line = co_await WriteLine(poem, finalPoem);

  co_await _viewManager->FadeDialogueOut();
  co_await Seconds(1);
  _birdDialogue->ForceClearImmediate();
  _viewManager->TogglePoetryText(false);
  co_await (finalPoem ? PlayDialogueNode(DialogueConfig::FINAL_POEM_DONE_NODE)
                      : PlaySomeBirdWords(BirdWords::PoemPositive));

  _viewManager->TogglePoetryText(true);
  // The saved line is the raw text, so Literal is applied again for display. The recital counts
  // stages from 0, hence the subtraction: stage 3 sings as age 2.
  co_await ReciteCompletedPoem(
      BirdPoetry::CreatePoem(BirdCore::Language(), poem, RichText::Literal(line)),
      _memory->AgeStage() - 1, false);
  co_await Seconds(1);
  _viewManager->TogglePoetryText(false);
  // This flight isn't awaited, unlike the one in WriteLine, so the closing words don't wait for
  // the landing.
  _viewManager->FlyToBranch(false).Succeeded();
  InPoem = false;
  co_await (finalPoem ? PlayDialogueNode(DialogueConfig::FINAL_POEM_END_NODE)
                      : PlaySomeBirdWords(BirdWords::PoemAfterReading));
}

Promise<std::string> PoetryConvo::WriteLine(std::string poem, bool finalPoem) {
  BirdCore::Get().GetAudioCore().ScreenChanged(ScreenPosition::PoemReading);
  PlayEffects();
  co_await _viewManager->FlyToBranch(true).Succeeded();

  const Poem draft = BirdPoetry::CreatePoem(BirdCore::Language(), poem, PLACEHOLDER);
  _viewManager->TogglePoetryText(true);
  _birdDialogue->SetTonesMuted(true);
  Find<DialogueSceneDisplay>()->ShowCanvas();
  _birdDialogue->MarkPlayersLine(draft.BlankLineIndex);
  co_await _birdDialogue->PlayLine(draft.FullText, false);
  _birdDialogue->SetTonesMuted(false);

  const std::string line = co_await AskForLine(draft, finalPoem);
  if (finalPoem) MemorySaveLoad::SetSeenFinalPoem(true);
  // Saved before the recital, so breaking that off doesn't lose the line. The count of completed
  // poems is taken afterwards to include this one.
  SaveLoad::SavePoemLine(poem, line);
  if (std::ssize(SaveLoad::GetCompletedPoems()) >= BirdConfig::POEMS_BEFORE_POETRY_UNLOCKED) {
    SaveLoad::SetPoetryUnlocked(true);
  }
  co_return line;
}

// What the player types shows in the poem as it is typed.
Promise<std::string> PoetryConvo::AskForLine(Poem draft, bool finalPoem) {
  // Copies of a Promise share one state: the lambda below resolves its own copy, and that wakes
  // the co_await on this one.
  const Promise<std::string> answer;
  _inputOption = Find<InputOption>();
  _inputOption->EventInputChanged.Subscribe(*this, [=, this](auto&, auto&,
                                                             const std::string& text) {
    // With nothing typed, a space stands in for the line. Literal keeps typed markup from being
    // read as markup.
    _birdDialogue->ReplaceText(draft.TextWithLine(text.empty() ? " " : RichText::Literal(text)));
    if (finalPoem) _birdDialogue->SetShakeyEffectOnAll();
  });
  _inputOption->EventInputComplete.Subscribe(
      *this, [answer](auto&, auto&, const std::string& text) { answer.Resolve(text); });
  _inputOption->StartInputOption(draft.Name, true);

  const std::string line = co_await answer;
  _inputOption->EventInputChanged.Unsubscribe(*this);
  _inputOption->EventInputComplete.Unsubscribe(*this);
  _inputOption = nullptr;
  co_return line;
}

Promise<> PoetryConvo::ReciteCompletedPoem(Poem poem, int age, bool inPoetryScene) {
  AudioCore& audio = BirdCore::Get().GetAudioCore();
  audio.StartPoem();
  co_await Seconds(CHORD_LEAD);

  float songLength = 0;
  _birdSong->SingATune(age, songLength, [speech = _birdDialogue] { speech->HandleLineBreak(); });
  // SingATune has filled songLength by now, and the end is fixed as a point in time because the
  // text below takes a while of its own.
  const double songEnd = Time::Precise() + songLength;
  _birdDialogue->SetNoWordMouth(true);
  _birdDialogue->SetPauseWordSounds(true);
  Find<DialogueSceneDisplay>()->ShowCanvas();
  _birdDialogue->MarkPlayersLine(poem.BlankLineIndex);
  co_await _birdDialogue->PlayTextOfLength(poem.FullText, _birdSong->LineTimes(age));
  // With a song of 12 seconds and text that took 10, this waits 2 + 3 = 5. Had the text taken 14,
  // max stops the rest from going negative and 3 remain.
  co_await Seconds(std::max(0.0, songEnd - Time::Precise()) + POEM_APPRECIATION_TIME);

  _birdSong->StopSinging(false);
  _birdDialogue->SetPauseWordSounds(false);
  _birdDialogue->SetNoWordMouth(false);
  audio.EndPoem(inPoetryScene ? ScreenPosition::Poetry : ScreenPosition::Default);
  StopEffects();
  co_await _dialogueRunner->FadeTextOut();
  _dialogueRunner->OnRestart();
}

void PoetryConvo::PlayEffects(std::optional<Vec3> position) {
  _activePoetryEffects = Object().Root().Instantiate("Poetry Effects", _poetryEffects);
  if (position) _activePoetryEffects->SetPosition(*position);
  if (_audio) _audio->SetPoetrySparkleLoop(true);
}

void PoetryConvo::StopEffects() {
  if (_audio) _audio->SetPoetrySparkleLoop(false);
  if (!_activePoetryEffects) return;
  for (auto* sparkles : _activePoetryEffects->GetAllInChildren<ParticleSystem>()) sparkles->Stop();
  _activePoetryEffects->Destroy(EFFECTS_LINGER);
}

void PoetryConvo::Clear() {
  // A line that was half typed is kept.
  if (_inputOption) _inputOption->DoneEditing();
  // Comes after DoneEditing, because WriteLine, which saves the typed line, is itself one of the
  // coroutines that this ends.
  StopAllCoroutines();
  // The chords outlive the scene, and would be heard again in the book of poems.
  if (InPoem) BirdCore::Get().GetAudioCore().EndPoem(ScreenPosition::Default);
  if (!_viewManager) return;
  _viewManager->TogglePoetryText(false);
  _viewManager->FadeDialogueOut();
}

}  // namespace perch
