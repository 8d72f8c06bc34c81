/*
 * Pins the stored form of lists and dates in the preferences and how damaged values are read. Most
 * checks write through PrefsCodec, compare the raw text in Prefs and read it back, so a change
 * made to writer and reader alike would still show. The corrupt values go in through Prefs
 * directly, past the codec's own checks.
 */
#include "core/save/prefs_codec.h"

#include <gmock/gmock.h>

#include "engine/platform/manual_clock.h"
#include "support/test_game.h"

namespace perch {
namespace {

using Texts = std::vector<std::string>;
using testing::ElementsAre;

TEST(PrefsCodec, ListsAreStoredToTheByte) {
  TestGame game;
  const std::pair<std::vector<int>, const char*> ints[] = {
      {{}, "AQ=="}, {{5}, "AQUAAAA="}, {{-1, 258}, "Af////8CAQAA"}};
  for (const auto& [list, stored] : ints) {
    PrefsCodec::SetIntArray("k", list);
    EXPECT_EQ(Prefs::GetString("k"), stored);
    EXPECT_EQ(PrefsCodec::GetIntArray("k"), list);
  }
  // The texts follow the first | joined without separators, so a | inside a text or an empty text
  // needs no escape: the third list ends in ||a|.
  const std::pair<Texts, const char*> texts[] = {{{}, "Aw==|"},
                                                 {{"ab", "c"}, "AwIB|abc"},
                                                 {{"|", "", "a|"}, "AwEAAg==||a|"},
                                                 {{"é새", "🐦"}, "AwIC|é새🐦"}};
  for (const auto& [list, stored] : texts) {
    PrefsCodec::SetStringArray("k", list);
    EXPECT_EQ(Prefs::GetString("k"), stored);
    EXPECT_EQ(PrefsCodec::GetStringArray("k"), list);
  }
}

TEST(PrefsCodec, ATextMayBe255Utf16UnitsLong) {
  TestGame game;
  std::string longest;
  for (int i = 0; i < 255; ++i) longest += "새";
  EXPECT_TRUE(PrefsCodec::SetStringArray("k", {longest}));
  // Dropping one 새, three bytes of UTF-8, leaves 254 units, and the bird adds two for 256. It is
  // still 255 code points, so the limit counts UTF-16 units. The refused list leaves the earlier
  // one stored.
  EXPECT_FALSE(PrefsCodec::SetStringArray("k", {longest.substr(3) + "🐦"}));
  EXPECT_THAT(PrefsCodec::GetStringArray("k"), ElementsAre(longest));
}

TEST(PrefsCodec, ACorruptValueIsLoggedAndReadsAsEmpty) {
  TestGame game;
  const auto ints = [] { return PrefsCodec::GetIntArray("k").empty(); };
  const auto texts = [] { return PrefsCodec::GetStringArray("k").empty(); };
  const auto date = [] { return !PrefsCodec::GetDateTime("k"); };
  const char* corrupt = "Corrupt preference file for k";
  // Some of these are valid values slightly damaged: AwIB|ab is the stored form of ab and c with
  // its last letter gone. Of the dates, the first is no number, the second is too large for a
  // signed 64-bit integer, and the third fits into one but is refused all the same.
  const std::tuple<std::function<bool()>, const char*, const char*> cases[] = {
      {ints, "", corrupt},
      {ints, "AQUAAAAA", corrupt},
      {ints, "A?U!AAA=", corrupt},
      {ints, "AwUAAAA=", "k is not a Int32 array"},
      {texts, "Aw|", corrupt},
      {texts, "====|a", corrupt},
      {texts, "AwIB|ab", corrupt},
      {texts, "AwE=|🐦", corrupt},
      {texts, "AQ==|", "k is not a string array"},
      {date, "yesterday", corrupt},
      {date, "99999999999999999999", corrupt},
      {date, "4000000000000000000", corrupt}};
  for (const auto& [readsEmpty, stored, message] : cases) {
    // A fresh capture for each case, so that exactly one error must come from that one read.
    LogCapture log;
    Prefs::SetString("k", stored);
    EXPECT_TRUE(readsEmpty()) << stored;
    EXPECT_THAT(log.Errors, ElementsAre(message)) << stored;
  }
}

TEST(PrefsCodec, ALocalTimeReadsBackAsTheSameInstant) {
  TestGame game;
  ManualClock& clock = Clock::Manual();
  clock.SetUtcOffset(TimeSpan::FromHours(2));
  // Two o'clock at +2 is midnight UTC, which at -5 is 19:00 on the day before. The stored value
  // therefore fixes the instant, and the reader applies the offset of the moment.
  PrefsCodec::SetDateTime("k", {1970, 1, 1, 2});
  EXPECT_EQ(Prefs::GetString("k"), "-8602016068854775808");
  clock.SetUtcOffset(TimeSpan::FromHours(-5));
  EXPECT_EQ(PrefsCodec::GetDateTime("k"), DateTime(1969, 12, 31, 19));

  // Through the night on which the hour from one to two comes twice.
  clock.Set({2024, 11, 3, 0, 15});
  clock.ChangeUtcOffsetAt({2024, 11, 3, 2}, TimeSpan::FromHours(-6));
  // The clock shows 00:15, 00:45, 01:15, 01:45, then 01:15 and 01:45 again, 02:15 and 02:45. The
  // local time alone cannot tell the two 01:15 apart, which is why the universal time is compared
  // as well.
  for (int i = 0; i < 8; ++i, clock.Advance(TimeSpan::FromMinutes(30))) {
    PrefsCodec::SetDateTime("k", Clock::Now());
    EXPECT_EQ(PrefsCodec::GetDateTime("k"), Clock::Now());
    EXPECT_EQ(PrefsCodec::GetDateTime("k")->ToUniversalTime(), Clock::UtcNow());
  }
}

}  // namespace
}  // namespace perch
