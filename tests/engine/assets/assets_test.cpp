#include "engine/assets/assets.h"

#include <gmock/gmock.h>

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
  EXPECT_EQ(table["z"].AsVec3({0, 0, 9}), Vec3(1, 2, 9));
  EXPECT_EQ(table["m"].AsVec3(), Vec3(2));
  EXPECT_EQ(table["a"].AsColor(), Color(1, 0, 0, 128 / 255.0f));
  EXPECT_EQ(table["none"][3]["deeper"].AsFloat(7), 7);
  EXPECT_EQ(table["a"].AsInt(4), 4);
  EXPECT_THROW(Data::Parse("{\"a\": }"), std::runtime_error);
}

TEST(AssetStore, ReportsWhatIsMissingAndGoesOn) {
  App app;
  LogCapture log;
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

}  // namespace
}  // namespace perch
