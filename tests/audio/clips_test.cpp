/*
 * Measures the audio assets themselves, not the code that plays them. The first test decodes every
 * catalogued clip and checks its length, level, ends and pitch. The second asks the pond lookups
 * for each stage's sounds while capturing the log, so that a lookup which only warns still fails.
 */
#include <gtest/gtest.h>

#include "audio/pond_notes.h"
#include "engine/app.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound_file.h"
#include "engine/log.h"
#include "support/listening.h"

namespace perch {
namespace {

using namespace listening;

constexpr size_t NEAR = 3200;

// Where the end meets the beginning, the wave must be no sharper than it is close by.
void ExpectNoSeam(Samples sound, size_t seam) {
  // Sharpness is taken from NEAR samples on each side, so the sound must reach that far both
  // before and after the seam.
  const float nearby =
      std::max(Sharpest(sound.subspan(seam - NEAR, NEAR)), Sharpest(sound.subspan(seam, NEAR)));
  // Six samples straddle the join. The small constant lets a silent stretch pass, where both sides
  // would be zero.
  EXPECT_LT(Sharpest(sound.subspan(seam - 3, 6)), 1.25f * nearby + 1e-5f);
}

TEST(Clips, EachIsAudibleUnclippedInTuneAndFreeOfClicksAtItsEnds) {
  App app;
  const AudioClips clips = AudioClip::All();
  ASSERT_FALSE(clips.empty());
  size_t bytes = 0;
  double worstCents = 0;
  for (const AudioClip* clip : clips) {
    SCOPED_TRACE(clip->Name);
    bytes += std::filesystem::file_size(Assets::Path(clip->File));
    SoundFile file(*clip);
    // The extra NEAR frames give a seamless clip something to compare beyond its end.
    const auto stereo = file.Read(file.Frames() + NEAR, clip->Seamless);
    const auto sound = LeftChannel(stereo);
    ASSERT_NEAR(file.Frames(), clip->Length * file.Rate(), 1);
    EXPECT_GT(PeakDb(stereo), -36);
    EXPECT_LT(PeakDb(stereo), -3);

    if (clip->Seamless) {
      ExpectNoSeam(sound, file.Frames());
    } else {
      EXPECT_LT(PeakDb(std::array{sound.front(), sound.back()}), -60);
    }
    if (clip->Note == "-") continue;
    const double pitch = Pitch(sound, file.Rate());
    // Pitch counts semitones, so 60.2 is 20 cents off. The worst figure is recorded, not limited.
    worstCents = std::max(worstCents, 100 * std::abs(pitch - std::round(pitch)));
    EXPECT_TRUE(IsWhiteKey(pitch)) << pitch;
    // The strongest partial of a low note may be its octave.
    if (clip->Note != "*") EXPECT_EQ((std::lround(pitch) - KeyOf(clip->Note)) % 12, 0) << pitch;
  }
  EXPECT_LT(bytes, 25'000'000u);
  RecordProperty("worst_cents", std::to_string(worstCents));
}

TEST(Clips, ThePondHasAllItsNotesAndEachStagesPadsShareOneLength) {
  App app;
  LogCapture log;
  pond_notes::Water();
  pond_notes::EndGame();
  for (int age = 1; age <= 4; ++age) {
    pond_notes::Lotus(age);
    pond_notes::WaterfallClean(age);
    pond_notes::WaterfallVibrato(age);
    for (int pad = 1; pad < 5; ++pad) {
      EXPECT_EQ(pond_notes::PadLoop(age, pad)->Length, pond_notes::PadLoop(age, 0)->Length);
    }
  }
  EXPECT_EQ(log.Warnings, std::vector<std::string>{});
}

}  // namespace
}  // namespace perch
