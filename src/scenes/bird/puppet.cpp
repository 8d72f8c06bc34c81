/*
 * Builds the bird's tree of bones from a data table and looks bones up by name for everything
 * else. The table gives places in pixels of the whole drawing, and the constructor turns them into
 * offsets from each bone's parent. Joints and Poses then walk JOINTS and JOINT_NAMES side by side,
 * so the two lists must keep the same order.
 */
#include "scenes/bird/puppet.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"

namespace perch {
namespace {

constexpr Vec2 STANDING_POINT{236, 378};
// The fledgling is small, and the old bird has shrunk a little.
constexpr std::array SIZE_BY_AGE = {0.88f, 1.0f, 1.02f, 0.97f};
constexpr int OLD = 4;

// Pixel y points down and pixel x towards the beak: a step of (25, 50) becomes (0, -0.2, 0.1).
Vec3 FromPixels(Vec2 step) { return Vec3(0, -step.y, step.x) / Puppet::PIXELS; }

}  // namespace

Puppet::Puppet(SceneObject& bird, MaterialPtr material, int sortingOrder)
    : _figure(bird.AddChild("Figure")),
      _material(std::move(material)),
      _sortingOrder(sortingOrder) {
  std::map<const SceneObject*, Vec2> places{{&_figure, STANDING_POINT}};
  // A parent's row must come before its children's, because the lookup throws for a bone not yet
  // made. A row without "at" takes its parent's place, an offset of zero.
  for (const Data& row : Assets::GetData("bird/puppet")) {
    SceneObject& parent = row.Has("parent") ? (*this)[row["parent"].AsString()] : _figure;
    const Vec2 place = row["at"].AsVec2(places[&parent]);
    SceneObject& bone = parent.AddChild(row.Key(), FromPixels(place - places[&parent]));
    places[&bone] = place;
    bone.SetLocalEuler({row["turn"].AsFloat(), 0, 0});
    bone.SetLocalScale({1, row["height"].AsFloat(1), row["width"].AsFloat(1)});
    if (!row.Has("art")) continue;
    Draw(bone, row["art"].AsString(), row["layer"].AsInt())
        .SetColor({Vec3(row["shade"].AsFloat(1)), 1});
  }
}

void Puppet::ShowAge(int ageStage) const {
  const bool old = ageStage == OLD;
  // Stages count from 1, and `at` throws for one outside 1 to 4.
  _figure.SetLocalScale(SIZE_BY_AGE.at(ageStage - 1));
  (*this)["brow"].GetInChildren<SpriteRenderer>()->SetSprite(old ? "bird/brow-bushy" : "bird/brow");
  (*this)["lids-age"].SetLocalScale({1, old, 1});
  (*this)["crest-age"].SetLocalEuler({old ? -16 : 0, 0, 0});
  (*this)["plume-age"].SetLocalEuler({old ? -14 : 0, 0, 0});
}

SceneObject& Puppet::operator[](std::string_view bone) const {
  if (SceneObject* found = _figure.FindChild(bone)) return *found;
  throw std::invalid_argument(fmt::format("The bird has no bone named {}", bone));
}

PerJoint<Ref<SceneObject>> Puppet::Joints() const {
  PerJoint<Ref<SceneObject>> joints;
  for (size_t i = 0; i < JOINTS.size(); ++i) joints[JOINTS[i]] = (*this)[JOINT_NAMES[i]];
  return joints;
}

SpriteRenderer& Puppet::Draw(SceneObject& bone, std::string_view art, int layer) const {
  return bone.AddChild("Drawing")
      .SetLocalEuler({0, -90, 0})
      .Add<SpriteRenderer>(fmt::format("bird/{}", art), _material, _sortingOrder + layer);
}

BirdPoseLibrary Puppet::Poses() const {
  BirdPoseLibrary library;
  for (const Data& row : Assets::GetData("bird/poses")) {
    BirdPoseData& pose = library.PoseData.emplace_back(BirdPoseData{row.Key()});
    for (size_t i = 0; i < JOINTS.size(); ++i) {
      const Data& change = row[JOINT_NAMES[i]];
      const Vec3 shift = FromPixels({change["right"].AsFloat(), change["down"].AsFloat()});
      // Shifts are added to where the joint is now, so a moved joint would skew the pose.
      pose.Joints[JOINTS[i]] = {(*this)[JOINT_NAMES[i]].LocalPosition() + shift,
                                Euler({change["turn"].AsFloat(), 0, 0})};
    }
  }
  return library;
}

}  // namespace perch
