/*
 * Follows the bird's song from the choice of notes to the sound that comes out. The early tests
 * check the musical walk and the tuning of both voices; the later ones sing whole tunes and
 * compare the recording, the line breaks and the returned promise with the written notes. Mode and
 * last note are shared global state, so the tests set them before relying on them. The fixture
 * holds the mixer in the voice-only mix, which keeps other sounds out of the pitch readings.
 */
#include "audio/bird_song.h"
#include "audio/musical_tables.h"
#include "audio/sound_fixture.h"

namespace perch {
namespace {

using namespace listening;
using music::Mode;
using music::Note;
using music::NoteData;
using testing::ElementsAre;

// The song's "C2" sounds as C5.
constexpr int SONG_TO_SOUND = 36;

struct Song : SoundFixture {
  // A transition of zero seconds puts the mix in place before the first note.
  Song() { mixer.TransitionTo(Snapshot::VoiceOnly, 0); }

  // Reads the two volume settings, not the recording. Both must sit exactly on the floor, so a
  // fade still under way does not count as silent.
  bool Silent() {
    return mixer.GetFloat("BirdCleanVolume") == SILENCE &&
           mixer.GetFloat("BirdVibratoVolume") == SILENCE;
  }
};

TEST_F(Song, TheWalkGoesOnFromItsLastNoteInANewModeOrStartsAgain) {
  const auto nextNotes = [](int mode, std::string_view last) {
    Mode::Change(mode);
    std::set<std::string_view> notes;
    // The next note is drawn at random, so many draws are gathered into a set. The last note is
    // put back before each one, or the walk would wander off from its start.
    for (int i = 0; i < 200; ++i) {
      NoteData::SetLastRecorded(last);
      notes.insert(Note::GetNextNote());
    }
    return notes;
  };
  EXPECT_THAT(nextNotes(Mode::AEOLIAN, ""), ElementsAre("A1", "A2", "A3"));
  EXPECT_THAT(nextNotes(Mode::AEOLIAN, "E2"),
              ElementsAre("A2", "B2", "C2", "C3", "D3", "E3", "F2", "G2"));
  EXPECT_THAT(nextNotes(Mode::IONAN, "A4"), ElementsAre("C2", "C3"));

  std::set<int> modes;
  for (int i = 0; i < 100; ++i) {
    Mode::Change(Mode::LYDIAN);
    Mode::Change(Mode::RANDOM);
    modes.insert(Mode::Index());
  }
  // Every draw sets out from LYDIAN, and index 2 must not come up in a hundred of them.
  EXPECT_THAT(modes, ElementsAre(0, 1, 3, 4));

  // A change to the mode in use takes it up afresh.
  Mode::Change(Mode::MIXOLYDIAN);
  Mode::Change(Mode::MIXOLYDIAN);
  EXPECT_TRUE(music::Intervals::Updated());
  EXPECT_EQ(music::Intervals::Loadout("one1"), "G1");
  EXPECT_EQ(music::Intervals::Loadout("one4"), "G4");
}

TEST_F(Song, EveryPitchOfBothVoicesIsInTune) {
  AudioRecorder& recorder = AudioRecorder::Install();
  auto& song = Add<BirdSong>(BirdSong::Settings{});
  for (const char* voice : {"BirdCleanVolume", "BirdVibratoVolume"}) {
    // Stopping comes before the volume is raised, so that the voice from the previous round is
    // quiet and only the one under test is heard.
    song.StopSinging(true);
    mixer.SetFloat(voice, 0);
    for (const auto& [note, pitch] : BirdSong::Settings{}.pitches) {
      song.Test(note, false);
      app.RunFor(0.25f);
      // The first quarter of a second, with the start of the note, is dropped from the pitch
      // reading.
      recorder.Take();
      app.RunFor(0.7f);
      EXPECT_NEAR(Pitch(LeftChannel(recorder.Take()), AudioRecorder::RATE),
                  KeyOf(note) + SONG_TO_SOUND, TEN_CENTS)
          << voice << note;
    }
  }
}

TEST_F(Song, EachTuneIsSungAsWrittenAndInTime) {
  AudioRecorder& recorder = AudioRecorder::Install();
  auto& song = Add<BirdSong>(BirdSong::Settings{});
  const auto tunes = BirdTune::LoadAll();
  ASSERT_EQ(tunes.size(), 4u);
  for (int age = 0; age < 4; ++age) {
    recorder.Take();
    const double start = Time::Precise();
    std::vector<double> lineEnds;
    float length = 0;
    const auto sung =
        song.SingATune(age, length, [&] { lineEnds.push_back(Time::Precise() - start); });
    while (sung.Pending() && Time::Precise() < start + 60) app.Step();
    // The callback marks only the breaks between lines. The end of the fourth line is the moment
    // the promise settles, which brings the count to four.
    lineEnds.push_back(Time::Precise() - start);
    ASSERT_EQ(lineEnds.size(), 4u);
    EXPECT_TRUE(Silent());

    const auto sound = LeftChannel(recorder.Take());
    double at = 0;
    for (int line = 0; line < 4; ++line) {
      for (const auto& note : tunes[age].Lines[line]) {
        // The glide into the note is passed over.
        const auto held = std::span(sound).subspan((at + 0.11) * AudioRecorder::RATE,
                                                   (note.Duration - 0.13) * AudioRecorder::RATE);
        at += note.Duration;
        // Time has already moved on by the rest's length; skipping it sooner would make every
        // later note be measured too early.
        if (note.IsRest()) continue;
        EXPECT_NEAR(Pitch(held, AudioRecorder::RATE), KeyOf(note.NoteName) + SONG_TO_SOUND,
                    TEN_CENTS)
            << "tune " << age << " at " << at;
      }
      EXPECT_NEAR(lineEnds[line], at, 0.03);
    }
    EXPECT_NEAR(length, at, 1e-3);
  }
}

TEST_F(Song, ATuneFadesOutOverASecondAndAClosingRestSoundsNoNoteAgain) {
  AudioRecorder& recorder = AudioRecorder::Install();
  for (const bool endsOnRest : {false, true}) {
    BirdTune tune;
    tune.Lines[0] = {{"C2", 1}};
    if (endsOnRest) tune.Lines[3] = {{"Gap", 1}};
    auto& song = Add<BirdSong>(BirdSong::Settings{.tunes = {tune}});
    float length = 0;
    const auto sung = song.SingATune(0, length, {});
    while (sung.Pending()) app.Step();
    recorder.Take();
    app.RunFor(0.5f);
    const float halfway = RmsDb(LeftChannel(recorder.Take()));
    // Together with the half second before it this makes 1.05 seconds, just past the end of the
    // fade.
    app.RunFor(0.55f);
    EXPECT_TRUE(Silent()) << endsOnRest;
    // After a closing rest the bird is already quiet, so a loud reading here would mean that the
    // last note had been struck again.
    if (endsOnRest) {
      EXPECT_LT(halfway, -70);
    } else {
      EXPECT_GT(halfway, -40);
      EXPECT_LT(RmsDb(LeftChannel(recorder.Take())), halfway - 5);
    }
    song.StopSinging(false);
    song.Object().Destroy();
    app.Step();
  }
}

TEST_F(Song, AnEmptyLineBreaksOnceAndAStoppedTuneNeverResolves) {
  BirdTune tune;
  // Going by the written lengths, C2 fills the first second and H9 the next, so the stop at 2.5
  // falls within E2. The empty line adds no break of its own, which leaves two.
  tune.Lines = {{{{"C2", 1}}, {}, {{"H9", 1}}, {{"E2", 1}}}};
  auto& song = Add<BirdSong>(BirdSong::Settings{.tunes = {tune}});
  LogCapture log;
  int breaks = 0;
  float length = 0;
  const auto sung = song.SingATune(0, length, [&] { ++breaks; });
  app.RunFor(2.5f);
  song.StopSinging(false);
  app.RunFor(3);
  EXPECT_EQ(breaks, 2);
  EXPECT_TRUE(log.Contains("Did not have key H9 in the database!!"));
  EXPECT_TRUE(sung.Pending());
  EXPECT_TRUE(Silent());
}

TEST_F(Song, AMelodyKeepsToTheNotesThatAreNotSkipped) {
  // Notes are 0.2 seconds apart and the loop below runs 0.25 at a time, so each check has a fresh
  // note to look at.
  BirdSong::Settings settings{.noteIntervals = {0.2f}, .shiftSpeedRange = {0, 0}};
  auto& song = Add<BirdSong>(settings);
  song.StartSinging(true, true, true, false);
  EXPECT_EQ(Mode::Index(), Mode::MIXOLYDIAN);
  std::set<std::string> notes;
  for (int i = 0; i < 200; ++i) {
    app.RunFor(0.25f);
    notes.emplace(NoteData::LastRecorded());
    EXPECT_FALSE(settings.toSkip.contains(NoteData::LastRecorded()));
  }
  // Guards against a melody that passes the check above by repeating a few allowed notes.
  EXPECT_GT(notes.size(), 8u);
  song.StopSinging(true);
  app.RunFor(1);
  EXPECT_TRUE(Silent());
}

TEST_F(Song, WithEveryNoteSkippedTheBirdKeepsQuiet) {
  BirdSong::Settings settings;
  // With nothing left to choose, a search that kept drawing until it found an allowed note would
  // never return.
  for (const auto& [note, pitch] : settings.pitches) settings.toSkip.insert(note);
  Add<BirdSong>(settings).StartSinging(true, false, false, false);
  app.RunFor(2);
  EXPECT_TRUE(Silent());
}

}  // namespace
}  // namespace perch
