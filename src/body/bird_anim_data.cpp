/*
 * Reads the bird's motions from a data table once per app, and looks up motions and poses by name.
 */
#include "body/bird_anim_data.h"

#include <map>

#include "engine/app.h"
#include "engine/assets/assets.h"
#include "engine/log.h"

namespace perch {
namespace {

Motion ReadMotion(const Data& swing) {
  // The table writes each swing as a pair: magnitude first, then frequency.
  const Vec2 values = swing.AsVec2();
  return {values.x, values.y};
}

struct MotionTable {
  MotionTable() {
    for (const Data& row : Assets::GetData("bird/motions")) {
      // Rows that share a key add to one motion.
      auto& motions = ByName[row.Key()].Motions;
      for (size_t i = 0; i < JOINTS.size(); ++i) {
        for (const Data& swing : row[JOINT_NAMES[i]]) {
          motions.push_back(
              {JOINTS[i], ReadMotion(swing["x"]), ReadMotion(swing["y"]), ReadMotion(swing["z"])});
        }
      }
    }
  }

  // A std::map never moves its entries, so pointers from Named stay valid as others are added.
  std::map<std::string, BirdAnimData, std::less<>> ByName;
};

}  // namespace

const BirdAnimData* BirdAnimData::Named(std::string_view name) {
  auto& table = App::Current().Get<MotionTable>().ByName;
  if (!table.contains(name)) Log::Error("The bird has no motion named {}", name);
  // An unknown name gains an empty entry here, so the caller gets a motion that moves no joint,
  // not null, and the error is logged once per name.
  return &table[std::string(name)];
}

const BirdPoseData* BirdPoseLibrary::Find(std::string_view name) const {
  // Searches from the back, so a later pose overrides an earlier one of the same name.
  const auto pose = std::find_if(PoseData.rbegin(), PoseData.rend(),
                                 [&](const BirdPoseData& data) { return data.Pose == name; });
  return pose == PoseData.rend() ? nullptr : &*pose;
}

}  // namespace perch
