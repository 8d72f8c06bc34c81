/*
 * Checks the lenient reading of data tables, the reporting of missing assets, and the binary atlas
 * format, whole and cut short. A missing value or asset gives a fallback or an empty result,
 * whereas malformed or truncated input throws.
 */
#include "engine/assets/assets.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/app.h"
#include "engine/assets/atlas_file.h"
#include "engine/log.h"

namespace perch {
namespace {

TEST(Tables, KeepTheirOrderAndFallBackWhereTheyAreSilent) {
  const Data table = Data::Parse(R"({"z": [1, 2], "a": "#ff000080", /* all three */ "m": 2})");
  std::string keys;
  for (const Data& member : table) keys += member.Key();
  EXPECT_EQ(keys, "zam");
  // The array has only two numbers, so the third comes from the fallback. A single number, as in
  // "m", fills all three.
  EXPECT_EQ(table["z"].AsVec3({0, 0, 9}), Vec3(1, 2, 9));
  EXPECT_EQ(table["m"].AsVec3(), Vec3(2));
  EXPECT_EQ(table["a"].AsColor(), Color(1, 0, 0, 128 / 255.0f));
  // Looking inside a missing member gives another missing one, so a whole path can be followed
  // without checks and only the last call needs a fallback.
  EXPECT_EQ(table["none"][3]["deeper"].AsFloat(7), 7);
  EXPECT_EQ(table["a"].AsInt(4), 4);
  EXPECT_THROW(Data::Parse("{\"a\": }"), std::runtime_error);
}

TEST(AssetStore, ReportsWhatIsMissingAndGoesOn) {
  App app;
  LogCapture log;
  // Asking whether a sprite exists logs nothing. The three failed fetches below log one error
  // each.
  EXPECT_FALSE(Assets::HasSprite("nowhere/nothing"));
  EXPECT_TRUE(log.Errors.empty());
  EXPECT_FALSE(Assets::GetSprite("bird/nothing"));
  EXPECT_FALSE(Assets::GetData("nothing").Exists());
  Assets::GetPaint("summer", "nothing");
  EXPECT_EQ(log.Errors.size(), 3u);
}

TEST(AssetStore, RefusesAnIndexThatIsCutShort) {
  const std::string index = Assets::Read("art/bird.atlas").value();
  EXPECT_FALSE(atlas_file::Read<atlas_file::Index>(index).entries.empty());
  EXPECT_THROW(atlas_file::Read<atlas_file::Index>(index.substr(0, index.size() / 2)),
               std::runtime_error);
}

TEST(AssetStore, StreamsLevelsOneByOneUpToWhereTheFileIsCutShort) {
  const std::vector<atlas_file::Level> levels{{2, 1, {2}, {0xff0000ff}}, {1, 1, {1}, {0xff00ff00}}};
  const std::string bytes = atlas_file::Write(levels);
  // The stream has no random access: the count comes first, then the levels in the order they were
  // written.
  const auto read = [](std::string bytes) {
    std::istringstream from(bytes);
    atlas_file::Stream stream(from, bytes.size());
    std::vector<atlas_file::Level> given(stream.Next<std::uint32_t>());
    for (atlas_file::Level& level : given) level = stream.Next<atlas_file::Level>();
    return given;
  };
  const auto whole = read(bytes);
  ASSERT_EQ(whole.size(), 2u);
  EXPECT_EQ(whole[1].width, 1);
  EXPECT_EQ(whole[1].colours, levels[1].colours);
  // The loss of two bytes at the end falls within the last level, so the count and the first level
  // are still read before the throw.
  EXPECT_THROW(read(bytes.substr(0, bytes.size() - 2)), std::runtime_error);
}

}  // namespace
}  // namespace perch
