#pragma once

#include <functional>
#include <set>

#include "audio/bird_tune.h"
#include "audio/pitch_table.h"
#include "engine/scene/component.h"

namespace perch {

class BirdHalo;
class BirdTalking;
class CharacterBlink;
class SpeechEffects;

// The bird's singing: melodies of its own beside the waterfall, and the composed tunes of poems. It
// sings with its eyes shut and its beak in time, and now and then a note floats up from its head.
class BirdSong : public Component {
public:
  static constexpr float MIN_NOTE_TIME = 1;
  static constexpr float MAX_NOTE_TIME = 3;

  // The bird sings without any part of its body that is left out.
  struct Settings {
    std::vector<Ref<CharacterBlink>> blinks;
    Ref<BirdHalo> halo;
    Ref<BirdTalking> birdTalking;

    std::vector<float> noteIntervals{0.2f, 0.2f, 0.45f, 0.45f, 0.45f, 0.7f, 0.95f, 1.45f};
    Vec2 volumeRange{-13, 0};
    Vec2 shiftSpeedRange{0.04f, 0.11f};
    // The loops sound A5, which the melodies call "A2".
    PitchTable pitches = PitchesAround("A2");
    PitchTable poetryPitches = PitchesAround("A2");
    std::vector<BirdTune> tunes = BirdTune::LoadAll();
    // Too low for so small a bird, or too shrill; and F, which rubs against the pads' E.
    std::set<std::string, std::less<>> toSkip{"C1", "D1", "E1", "F1", "G1", "F2", "F3", "A3",
                                              "B3", "C4", "D4", "E4", "F4", "G4", "A4", "B4"};
  };

  explicit BirdSong(Settings settings) : _settings(std::move(settings)) {}

  void StartSinging(bool beginRoutine, bool showHalo, bool forceMode, bool poetry);
  // Ends any singing at once. A tune that is stopped never resolves.
  void StopSinging(bool fast);
  bool Singing() const { return _singing; }

  // Sings the tune of a life stage counted from 0, and gives its length in `lineLengths`. Calls
  // back as the second, third and fourth lines begin.
  Promise<> SingATune(int age, float& lineLengths, std::function<void()> onLineBreak);
  // The second at which each line of that tune begins (x), and at which it reaches its last note
  // (y).
  std::vector<Vec2> LineTimes(int age) const;

  // For stepping through a melody by hand, and for hearing one pitch.
  void StartSingingSingularNote() { StartSinging(false, false, true, false); }
  Routine AdvanceSongNote();
  void Test(std::string_view note, bool poetry);

private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override { StopSound(); }

  Routine SingMelody(bool poetry);
  void MakeNewSound(bool poetry);
  std::string_view DrawNote() const;

  const BirdTune& TuneOf(int age) const;
  Routine SingNotes(std::vector<BirdTune::Note> notes, std::set<size_t> lineBreaks,
                    std::function<void()> onLineBreak, Promise<> sung);
  void SingSpecificNote(std::string_view note, bool instant);
  // Down to silence, from a gain of `fromGain`.
  void FadeOutSound(float duration, float fromGain = 1);
  Routine Fade(float duration, float fromGain);

  void MovePitch(std::string_view note, bool poetry, float seconds, bool instant);
  void StopSound();
  void MusicNoteEffect();
  void MusicNoteEffectIfDue();
  void OpenBeak();
  void CloseBeak(float seconds);
  void CloseEyes();

  Settings _settings;
  Ref<SpeechEffects> _speechEffects;
  Routine _melody;
  Routine _fadeRoutine;
  bool _singing = false;
  double _nextNoteEffectAt = 0;
};

}  // namespace perch
