/*
 * Voices the bird's words and moves its beak to match. WordStart strips the markup, sets the pitch
 * and starts Speak, which goes through the syllables, sounding them with Chirp and moving the beak
 * with OpenBeak and CloseBeak. A new word stops the one before it. SentenceStart and SentenceEnded
 * add the longer tones and the yelling or shy manner around the words. Apart from speech,
 * SetMouthAgape lets the beak hang open, and each word starts that count afresh.
 */
#include "body/bird_talking.h"

#include <utility>

#include "audio/rainbow_audio_handler.h"
#include "body/bird_behaviour.h"
#include "core/util/parse_utils.h"
#include "core/util/text_utils.h"
#include "engine/math/random.h"
#include "engine/text/unicode.h"
#include "engine/tween/tween.h"
#include "speech/bird_dialogue.h"
#include "speech/text_effect.h"
#include "speech/text_effects_player.h"

namespace perch {
namespace {

constexpr float SYLLABLE_VOLUME = 0.6f;
// The agape level from which the beak hangs open.
constexpr float AGAPE = 0.9f;

// An empty word counts as silent too, so "..." makes no sound once its full stops are stripped.
bool IsSilent(std::string_view word) {
  return std::ranges::all_of(unicode::Decode(word), [](char32_t c) {
    return unicode::IsPunctuation(c) || unicode::IsSpace(c);
  });
}

}  // namespace

// The beak must be shut at this moment: the rotations and positions read here are what CloseBeak
// returns to, and the open shapes are offset from the same positions.
BirdTalking::BirdTalking(Settings settings, SceneObject& beakTop, SceneObject& beakBottom)
    : GenericMusicPlayer(Bus::Talking, Sounds("voice/syllable")),
      _settings(settings),
      _beakTop(beakTop),
      _beakBottom(beakBottom),
      _closed{{.rotation = beakTop.LocalEuler()}, {.rotation = beakBottom.LocalEuler()}},
      _closedPositionTop(beakTop.LocalPosition()),
      _closedPositionBottom(beakBottom.LocalPosition()) {}

void BirdTalking::Update() {
  // Goes on only in the frame in which DebugTalking turns from false to true, so the chatter is
  // not restarted on every frame.
  if (std::exchange(_lastDebugTalking, DebugTalking) || !DebugTalking) return;
  _chatter.Stop();
  _chatter = Chatter();
}

Routine BirdTalking::Chatter() {
  static constexpr std::array WORDS = {"Hello", "Bird",      "Fantastic", "Magnificent",
                                       "Leaf",  "Waterfall", "Oh"};
  while (true) {
    WordStart(Random::Pick(WORDS), Random::Range(0, 3) == 0, false, false, false, false);
    co_await Seconds(Random::Range(0.6f, 2.0f));
  }
}

void BirdTalking::InitSpeech(BirdDialogue& dialogue) { dialogue.Init(this, FaceEffects.Get()); }

Promise<> BirdTalking::WordStart(std::string_view word, bool bold, bool shake, bool /*wavey*/,
                                 bool whisper, bool old) {
  ResetAgape();
  _talkingRoutine.Stop();
  std::string spoken(word);
  for (const char* mark : {".", "<size=70>", "</size>"}) {
    spoken = TextUtils::Replace(spoken, mark, "");
  }
  // By now the previous word has been stopped, so even a silent word cuts it off.
  if (IsSilent(spoken)) return Promise<>::Resolved();

  // Shouting wins over whispering when a word is marked as both.
  const float pitch = bold || shake ? _settings.shoutingPitch
                      : whisper     ? _settings.whisperPitch
                                    : 1;
  GameMixer::Current().SetFloat("BirdPitch", pitch);

  // Softens the effect of the language: an offset of 1 leaves the pace at 1, while 0.5 gives 0.6
  // and 2 gives 1.8.
  const float languagePace = 0.8f * TextEffectsPlayer::GetLanguageSpeedOffset() + 0.2f;
  // The syllable count is raised to at least 1, because Speak divides by it.
  _talkingRoutine = Speak(
      {.syllables = std::max(1, ParseUtils::SyllableCount(spoken)),
       .letters = static_cast<int>(unicode::Length(spoken)),
       .secondsPerLetter = (old ? _settings.animSpeedOld : _settings.animSpeed) * languagePace,
       .shout = bold,
       .whisper = whisper});
  return _talkingRoutine.Completion();
}

Routine BirdTalking::Speak(Word word) {
  // Rounded up, with the remainder left to the last syllable: 7 letters in 3 syllables are held
  // for 3, 3 and 1 steps. With one closing step after each, the word takes 10 steps.
  const int lettersEach = (word.letters + word.syllables - 1) / word.syllables;
  const int leftover = word.letters % word.syllables;
  const float step = word.secondsPerLetter;
  for (int syllable = 0; syllable < word.syllables; ++syllable) {
    // A shouted word is one cry; its other syllables pass in silence.
    const bool voiced = !word.shout || syllable == 0;
    if (voiced) Chirp(word);
    if (voiced && !_noWordMouth) OpenBeak(step, word.shout);
    const bool last = syllable == word.syllables - 1;
    // Silent syllables wait as well, so a shouted word lasts as long as a spoken one of the same
    // length and pace.
    co_await Seconds(step * static_cast<float>(last && leftover ? leftover : lettersEach));
    if (voiced && !_noWordMouth) CloseBeak(step);
    co_await Seconds(step);
  }
  // Makes the wait before the beak hangs open begin again after the word.
  ResetAgape();
}

void BirdTalking::Chirp(const Word& word) {
  if (!word.shout) {
    return PlaySound(GetRandomClip(), word.whisper ? _settings.whisperVolume : SYLLABLE_VOLUME);
  }
  PlayOneOf("voice/yell");
  if (!_mutedTones) PlaySound(Sound("voice/shouty_tone"));
}

void BirdTalking::WordStop() {
  _talkingRoutine.Stop();
  // A stopped Speak never gets to its own CloseBeak, so the beak is shut here.
  CloseBeak(_settings.animSpeed);
}

void BirdTalking::SentenceStart(TextEffect effect, bool rainbow, bool bold) {
  if (PauseEffect) return;
  if (effect == TextEffect::Wavey && !_mutedTones && rainbow && bold) {
    Object().Get<RainbowAudioHandler>()->PlayBigWaveyRainbow();
  } else if (effect == TextEffect::Shake && !_lastDay) {
    // The clip is remembered so that SentenceEnded can stop it.
    PlaySound(_playingSounds.emplace_back(GetRandomClip(Sounds("voice/shakey_tone"))));
  }
  auto& behaviour = *Object().Get<BirdBehaviour>();
  if (bold || effect == TextEffect::Shake) behaviour.SetYelling(true);
  if (effect == TextEffect::Tiny) behaviour.SetShy(true);
}

void BirdTalking::SentenceEnded() {
  // Empties the list as it is read, so no clip is stopped again by a later sentence.
  for (const AudioClip* clip : std::exchange(_playingSounds, {})) StopSound(clip, 2);
  auto& behaviour = *Object().Get<BirdBehaviour>();
  behaviour.SetYelling(false);
  behaviour.SetShy(false);
}

void BirdTalking::OpenBeak(float timeBetween, bool shout) {
  MoveBeak(shout ? _settings.shout : _settings.open, timeBetween);
}

void BirdTalking::CloseBeak(float timeBetween) { MoveBeak(_closed, timeBetween); }

void BirdTalking::MoveBeak(const BeakShape& shape, float seconds) {
  const auto move = [&](SceneObject& joint, const Half& half, Vec3 closedPosition) {
    // Ends the move still under way, so that two tweens don't pull at the same joint. The target
    // is measured from the closed position, not the present one, so repeated moves never add up.
    tween::Kill(joint);
    tween::LocalRotate(*this, joint, half.rotation, seconds).SetEase(Ease::OutExpo);
    tween::LocalMove(*this, joint, closedPosition + half.offset, seconds).SetEase(Ease::OutExpo);
  };
  move(*_beakTop, shape.top, _closedPositionTop);
  move(*_beakBottom, shape.bottom, _closedPositionBottom);
}

// Meant to be called every frame, since it counts by the frame time. The start timer must first
// reach its threshold; from then on it stays put until ResetAgape, and only _agapeState rises and
// falls.
void BirdTalking::SetMouthAgape(bool agape) {
  const float change = Time::Delta() * (agape ? _settings.agapeSpeed : -_settings.agapeBackSpeed);
  if (_agapeStartTimer < AGAPE_THRESHOLD) {
    _agapeStartTimer = std::clamp(_agapeStartTimer + change, 0.0f, 2.0f);
    return;
  }
  _agapeState = Clamp01(_agapeState + change);
  // Acts only when the level crosses 0.9. At an agapeSpeed of 0.5 the beak opens after 1.8 seconds
  // of climbing from 0, and it shuts as soon as the level drops below 0.9 again.
  if (_mouthAgape == (_agapeState >= AGAPE)) return;
  _mouthAgape = !_mouthAgape;
  _mouthAgape ? OpenBeak(3, false) : CloseBeak(0.2f);
}

// Resets the counts only; the beak itself is not moved.
void BirdTalking::ResetAgape() {
  _agapeStartTimer = 0;
  _agapeState = 0;
  _mouthAgape = false;
}

}  // namespace perch
