#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace perch {

// The bird faces its own +z, so a turn about x is a nod: positive dips the beak.
enum class Joint { Root, Spine, Chest, Neck, Head, Tail };

inline constexpr std::array JOINTS = {Joint::Root, Joint::Spine, Joint::Chest,
                                      Joint::Neck, Joint::Head,  Joint::Tail};
// As the tables under assets/data/bird write them.
inline constexpr std::array JOINT_NAMES = {"root", "spine", "chest", "neck", "head", "tail"};

// One value for each joint.
template <class T>
struct PerJoint : std::array<T, JOINTS.size()> {
  T& operator[](Joint joint) { return this->at(static_cast<size_t>(joint)); }
  const T& operator[](Joint joint) const { return this->at(static_cast<size_t>(joint)); }
};

// A swing about one axis.
struct Motion {
  float Magnitude = 0;  // Degrees.
  float Frequency = 0;  // Radians a second.
};

struct AllAxisMotion {
  perch::Joint Joint = Joint::Root;
  Motion XMotion, YMotion, ZMotion;
};

// One motion of the whole body. A joint with no entry is left alone, and a joint with several
// settles between them, which makes for a less regular swing.
struct BirdAnimData {
  // A motion of assets/data/bird/motions.json, kept for the life of the game.
  static const BirdAnimData* Named(std::string_view name);

  std::vector<AllAxisMotion> Motions;
};

// A joint's place under its parent.
struct TransformInfo {
  Vec3 Position{0};
  Quat Rotation{1, 0, 0, 0};
};

struct BirdPoseData {
  std::string Pose;
  PerJoint<TransformInfo> Joints{};
};

struct BirdPoseLibrary {
  // The last pose of that name, or null.
  const BirdPoseData* Find(std::string_view name) const;

  std::vector<BirdPoseData> PoseData;
};

}  // namespace perch
