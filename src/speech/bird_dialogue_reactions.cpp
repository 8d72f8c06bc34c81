// The half of BirdDialogue that turns a line's reveal into the bird's beak, voice and face.

#include <utility>

#include "audio/audio_core.h"
#include "body/bird_talking.h"
#include "core/bird_core.h"
#include "mind/memory_save_load.h"
#include "speech/bird_dialogue.h"
#include "speech/speech_effects.h"

namespace perch {

void BirdDialogue::Init(BirdTalking* birdTalking, SpeechEffects* speechEffects) {
  _beakTalker = birdTalking;
  _speechEffects = speechEffects;
  SettingsUpdated();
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
  After(*_speechEffects, duration, [face = _speechEffects] { face->StopShocked(); });
}

void BirdDialogue::HandleLineBreak() { BirdCore::Get().GetAudioCore().IncrementPoemLine(); }

bool BirdDialogue::CanReact() const {
  return _beakTalker && _speechEffects && !MemorySaveLoad::BirdIsDead();
}

void BirdDialogue::HandleWordStarted(const std::string& word, TextEffect effect, TextSpeed speed) {
  if (_pauseWordSounds || !CanReact()) return;
  _beakTalker->WordStart(word, _activeText == _textBold, effect == TextEffect::Shake,
                         effect == TextEffect::Wavey, effect == TextEffect::Tiny,
                         speed == TextSpeed::Slow);
}

void BirdDialogue::HandleSentenceStarted(TextEffect effect, bool bold, bool rainbow) {
  if (!CanReact()) return;
  _effectsStopRoutine.Stop();
  _beakTalker->SentenceStart(effect, rainbow, bold);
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
}

void BirdDialogue::HandleSentenceEnded() {
  if (!CanReact()) return;
  _effectsStopRoutine.Stop();
  _effectsStopRoutine = RelaxFace();
}

Routine BirdDialogue::RelaxFace() {
  _speechEffects->OpenMusicEyes();
  co_await Seconds(1.2f);
  // The view outlives the scenes, so the bird may be gone after any wait.
  if (!CanReact()) co_return;
  _speechEffects->StopShocked();
  _beakTalker->SentenceEnded();
  co_await Seconds(1);
  if (_speechEffects) _speechEffects->SetShy(false);
}

void BirdDialogue::HandleTextCancelled() {
  EndTimedReveal();
  if (!CanReact()) return;
  _beakTalker->SentenceEnded();
  _beakTalker->WordStop();
  _speechEffects->StopShocked();
  _speechEffects->OpenMusicEyes();
  _speechEffects->StopBlushing(true);
  _speechEffects->SetShy(false);
  _effectsStopRoutine.Stop();
}

}  // namespace perch
