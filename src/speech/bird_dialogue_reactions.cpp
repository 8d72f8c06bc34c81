// The half of BirdDialogue that turns a line's reveal into the bird's beak, voice and face.

#include <utility>

#include "audio/audio_core.h"
#include "body/bird_talking.h"
#include "core/bird_core.h"
#include "mind/memory_save_load.h"
#include "speech/bird_dialogue.h"
#include "speech/speech_effects.h"
#include "speech/text_effects_player.h"

namespace perch {

// The pointers are stored first, since ToggleBirdInverted below needs _speechEffects to be set.
// Steps that wait in _waitingSteps are not run here: RunWaitingSteps looks for the two pointers at
// the end of a frame and runs them then.
void BirdDialogue::Init(BirdTalking* birdTalking, SpeechEffects* speechEffects) {
  _beakTalker = birdTalking;
  _speechEffects = speechEffects;
  SettingsUpdated();
  // The kept value is taken out before the call, because ToggleBirdInverted stores it again if
  // speechEffects came in as null.
  if (_pendingInverted) ToggleBirdInverted(*std::exchange(_pendingInverted, {}));
}

void BirdDialogue::SetTonesMuted(bool muted) {
  if (_speechEffects) _speechEffects->SetMutedTones(muted);
}

void BirdDialogue::SetNoWordMouth(bool noWordMouth) {
  if (_beakTalker) _beakTalker->SetNoWordMouth(noWordMouth);
}

void BirdDialogue::ToggleBirdInverted(bool inverted) {
  if (_speechEffects) return _speechEffects->ToggleInverted(inverted);
  _pendingInverted = inverted;
}

void BirdDialogue::ShockExpression(float duration) {
  if (!CanReact() || MemorySaveLoad::LastDay()) return;
  _speechEffects->StartHeadEffect(HeadEffect::ShockLines);
  // The callback holds this face by itself, because _speechEffects may point to another bird by
  // the time it runs.
  After(*_speechEffects, duration, [face = _speechEffects] { face->StopShocked(); });
}

void BirdDialogue::HandleLineBreak() { BirdCore::Get().GetAudioCore().IncrementPoemLine(); }

bool BirdDialogue::Initialised() const { return _beakTalker && _speechEffects; }

bool BirdDialogue::CanReact() const { return Initialised() && !MemorySaveLoad::BirdIsDead(); }

void BirdDialogue::OnceInitialised(Step step) {
  if (Initialised()) return step.Run();
  // A cancel makes the earlier steps pointless, but it still waits itself, so that the bird starts
  // from a reset face.
  if (step.Cancel) _waitingSteps.clear();
  // A sentence and two words that come before the bird leave two steps, the sentence and the
  // second word.
  if (step.Word) std::erase_if(_waitingSteps, [](const Step& waiting) { return waiting.Word; });
  _waitingSteps.push_back(std::move(step));
  if (!_initialisationWait.Running()) _initialisationWait = RunWaitingSteps();
}

Routine BirdDialogue::RunWaitingSteps() {
  while (!Initialised()) co_await EndOfFrame();
  for (const Step& step : std::exchange(_waitingSteps, {})) step.Run();
}

void BirdDialogue::HandleWordStarted(const std::string& word, TextEffect effect, TextSpeed speed) {
  if (_pauseWordSounds || MemorySaveLoad::BirdIsDead()) return;
  // Read now, since _activeText may have moved to the other label before a waiting step runs.
  const bool bold = _activeText == _textBold;
  OnceInitialised({.Run =
                       [this, word, bold, effect, speed] {
                         _beakTalker->WordStart(
                             word, bold, effect == TextEffect::Shake, effect == TextEffect::Wavey,
                             effect == TextEffect::Tiny, speed == TextSpeed::Slow);
                       },
                   .Word = true});
}

void BirdDialogue::HandleSentenceStarted(TextEffect effect, bool bold, bool rainbow) {
  if (MemorySaveLoad::BirdIsDead()) return;
  // A relaxing still under way from the last sentence would otherwise wipe this one's expression.
  _effectsStopRoutine.Stop();
  OnceInitialised({.Run = [this, effect, bold, rainbow] {
    _beakTalker->SentenceStart(effect, rainbow, bold);
    // The order of the tests settles mixed cases: bold Tiny text gets shock lines and no shyness,
    // and a rainbow Wavey gets the big note before the plain Wavey test is reached.
    if (effect == TextEffect::Shake || bold) {
      _speechEffects->StartHeadEffect(rainbow ? HeadEffect::ShockLinesColour
                                              : HeadEffect::ShockLines);
    } else if (effect == TextEffect::Tiny) {
      _speechEffects->SetShy(true);
    } else if (effect == TextEffect::Wavey && rainbow) {
      _speechEffects->PlayBigMusicNote(false, true);
    } else if (effect == TextEffect::Wavey) {
      _speechEffects->PlayMusicNote(false, true);
    }
  }});
}

void BirdDialogue::HandleSentenceEnded() {
  if (MemorySaveLoad::BirdIsDead()) return;
  // A line that was followed at once by the next ends after that one has begun, and its face is
  // no longer the one to relax.
  if (_activeText && _activeText->GetState() == TextEffectsPlayer::State::FadingIn) return;
  _effectsStopRoutine.Stop();
  _effectsStopRoutine = RelaxFace();
}

// With the bird present throughout, the eyes open at once, the shock lines and the beak stop after
// 1.2 seconds, and the shyness ends at 2.2. A new sentence or a cancel stops the routine at
// whichever wait it has reached.
Routine BirdDialogue::RelaxFace() {
  co_await Until([this] { return Initialised(); });
  _speechEffects->OpenMusicEyes();
  co_await Seconds(1.2f);
  // The view outlives the scenes, so the bird may be gone after any wait.
  co_await Until([this] { return Initialised(); });
  _speechEffects->StopShocked();
  _beakTalker->SentenceEnded();
  co_await Seconds(1);
  if (_speechEffects) _speechEffects->SetShy(false);
}

void BirdDialogue::HandleTextCancelled() {
  // Comes before the check for a dead bird, so the timed reveal ends in either case.
  EndTimedReveal();
  if (MemorySaveLoad::BirdIsDead()) return;
  OnceInitialised({.Run =
                       [this] {
                         _beakTalker->SentenceEnded();
                         _beakTalker->WordStop();
                         _speechEffects->StopShocked();
                         _speechEffects->OpenMusicEyes();
                         _speechEffects->StopBlushing(true);
                         _speechEffects->SetShy(false);
                       },
                   .Cancel = true});
  _effectsStopRoutine.Stop();
}

}  // namespace perch
