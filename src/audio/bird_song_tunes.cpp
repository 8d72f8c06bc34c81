#include "audio/bird_song.h"
#include "audio/bird_song_state.h"
#include "audio/game_mixer.h"

namespace perch {
namespace {

// The silence that parts one note from the next.
constexpr float TONGUE = 0.01f;
// What a fade ends on: the mixer's silence.
constexpr float SILENT_GAIN = 0.0001f;

float Gain(float decibels) { return std::max(std::pow(10.0f, decibels / 20), SILENT_GAIN); }

}  // namespace

Promise<> BirdSong::SingATune(int age, float& lineLengths, std::function<void()> onLineBreak) {
  lineLengths = 0;
  if (_settings.tunes.empty()) return Promise<>::Resolved();
  const BirdTune& tune = TuneOf(age);

  std::vector<BirdTune::Note> notes;
  std::set<size_t> lineBreaks;
  for (const auto& line : tune.Lines) {
    if (&line != &tune.Lines.front()) lineBreaks.insert(notes.size());
    notes.insert(notes.end(), line.begin(), line.end());
  }
  for (const auto& note : notes) lineLengths += note.Duration;

  Promise<> sung;
  SingNotes(std::move(notes), std::move(lineBreaks), std::move(onLineBreak), sung);
  return sung;
}

const BirdTune& BirdSong::TuneOf(int age) const {
  return _settings.tunes[std::clamp<int>(age, 0, _settings.tunes.size() - 1)];
}

std::vector<Vec2> BirdSong::LineTimes(int age) const {
  std::vector<Vec2> times;
  if (_settings.tunes.empty()) return times;
  float now = 0;
  for (const auto& line : TuneOf(age).Lines) {
    Vec2& time = times.emplace_back(now);
    for (const BirdTune::Note& note : line) {
      if (!note.IsRest()) time.y = now;
      now += note.Duration;
    }
  }
  return times;
}

Routine BirdSong::SingNotes(std::vector<BirdTune::Note> notes, std::set<size_t> lineBreaks,
                            std::function<void()> onLineBreak, Promise<> sung) {
  StopSound();
  // Every wait ends on a step. Counting from the start keeps the tune from falling behind its text.
  double noteEnd = Time::Precise();
  for (size_t i = 0; i < notes.size(); ++i) {
    const BirdTune::Note& note = notes[i];
    CloseEyes();
    _fadeRoutine.Stop();
    if (note.IsRest()) {
      CloseBeak(note.Duration - TONGUE);
      FadeOutSound(0.7f * note.Duration);
    } else {
      OpenBeak();
      SingSpecificNote(note.NoteName, i > 0 && notes[i - 1].IsRest());
    }
    noteEnd += note.Duration;
    co_await Seconds(noteEnd - Time::Precise() - Time::STEP - TONGUE);

    const size_t next = i + 1;
    if (next < notes.size()) {
      StopSound();
      // A rest within the tune closes the beak slowly by itself.
      const bool restFollows = notes[next].IsRest() && next + 1 < notes.size();
      if (!note.IsRest() && !restFollows) CloseBeak(TONGUE);
    }
    co_await Seconds(TONGUE);
    if (lineBreaks.contains(next) && onLineBreak) onLineBreak();
  }
  // After a closing rest the voice has faded already: the last fade goes on from where it is, or it
  // would sound the last note again.
  const bool endsOnRest = !notes.empty() && notes.back().IsRest();
  FadeOutSound(1, endsOnRest ? Gain(GameMixer::Current().GetFloat("BirdVibratoVolume")) : 1);
  CloseBeak(1);
  sung.Resolve();
}

void BirdSong::SingSpecificNote(std::string_view note, bool instant) {
  MovePitch(note, true, 0.1f, instant);
  BirdSongState::UpdateVibrato(1, _settings.volumeRange, true, false);
  MusicNoteEffectIfDue();
}

void BirdSong::FadeOutSound(float duration, float fromGain) {
  _fadeRoutine.Stop();
  _fadeRoutine = Fade(duration, fromGain);
}

Routine BirdSong::Fade(float duration, float fromGain) {
  for (float time = 0; time <= duration; co_await NextFrame()) {
    time += Time::Delta();
    const float gain = std::lerp(fromGain, SILENT_GAIN, std::min(time / duration, 1.0f));
    GameMixer::Current().SetFloat("BirdVibratoVolume", 20 * std::log10(gain));
  }
}

}  // namespace perch
