#pragma once

#include <string_view>

#include "audio/generic_music_player.h"

namespace perch {

class BirdDialogue;
class SpeechEffects;
enum class TextEffect;

// The bird's beak and voice. It opens the beak and chirps once for each syllable of a word, and
// lets a sentence's effect make the body yell or turn shy. Singing, eating and a good tickle move
// the beak through it too.
class BirdTalking : public GenericMusicPlayer {
public:
  // One half of the beak: its local Euler angles, and how far it is from where it is when closed.
  struct Half {
    Vec3 rotation{0};
    Vec3 offset{0};
  };
  struct BeakShape {
    Half top;
    Half bottom;
  };
  struct Settings {
    BeakShape open;
    BeakShape shout;
    // Seconds for each letter, in ordinary and in slow text.
    float animSpeed = 0.02f;
    float animSpeedOld = 0.06f;
    float shoutingPitch = 1.335f;
    float whisperPitch = 1.498f;
    float whisperVolume = 0.22f;
    float agapeSpeed = 30;
    float agapeBackSpeed = 12;
  };

  static constexpr float AGAPE_THRESHOLD = 1;

  BirdTalking(Settings settings, SceneObject& beakTop, SceneObject& beakBottom);

  // Hands the speech view this voice and the face effects.
  void InitSpeech(BirdDialogue& dialogue);
  void SetLastDay() { _lastDay = true; }
  void SetMutedTones(bool muted) { _mutedTones = muted; }
  // The voice goes on, but the beak keeps still.
  void SetNoWordMouth(bool noWordMouth) { _noWordMouth = noWordMouth; }

  // Resolves when the word has been spoken, and never if it is cut short.
  Promise<> WordStart(std::string_view word, bool bold, bool shake, bool wavey, bool whisper,
                      bool old);
  void WordStop();
  void SentenceStart(TextEffect effect, bool rainbow, bool bold);
  void SentenceEnded();

  void OpenBeak(float timeBetween, bool shout);
  void CloseBeak(float timeBetween);
  // Each call moves the agape level by one frame's worth.
  void SetMouthAgape(bool agape);

  Ref<SpeechEffects> FaceEffects;
  // While set, the start of a sentence changes nothing.
  bool PauseEffect = false;
  // Switched on, it sets the bird chattering for ever, for tuning the beak and the voice.
  bool DebugTalking = false;

private:
  struct Word {
    int syllables;
    int letters;
    float secondsPerLetter;
    bool shout;
    bool whisper;
  };

  void Update() override;
  Routine Chatter();
  Routine Speak(Word word);
  void Chirp(const Word& word);
  void MoveBeak(const BeakShape& shape, float seconds);
  void ResetAgape();

  Settings _settings;
  Ref<SceneObject> _beakTop;
  Ref<SceneObject> _beakBottom;
  BeakShape _closed;
  Vec3 _closedPositionTop;
  Vec3 _closedPositionBottom;
  Routine _talkingRoutine;
  Routine _chatter;
  bool _lastDebugTalking = false;
  AudioClips _playingSounds;
  float _agapeStartTimer = 0;
  float _agapeState = 0;
  bool _mouthAgape = false;
  bool _mutedTones = false;
  bool _lastDay = false;
  bool _noWordMouth = false;
};

}  // namespace perch
