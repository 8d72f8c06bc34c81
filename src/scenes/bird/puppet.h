#pragma once

#include <string_view>

#include "body/bird_anim_data.h"
#include "engine/animation/animator.h"
#include "engine/render/forward.h"

namespace perch {

class BirdFlight;

// The cut-out bird of assets/data/bird: its bones with their drawings, the poses of its joints, and
// its animation controller. The bird faces its own +z, with its drawings in the yz plane.
class Puppet {
public:
  // Pixels of the drawings to a unit.
  static constexpr float PIXELS = 250;

  // The sorting orders from `sortingOrder` up to 40 above it are the bird's.
  Puppet(SceneObject& bird, MaterialPtr material, int sortingOrder);

  // Gives it the build of an age stage, from 1 to 4. Its colours come with the atlas.
  void ShowAge(int ageStage) const;

  SceneObject& operator[](std::string_view bone) const;
  PerJoint<Ref<SceneObject>> Joints() const;
  // Puts a drawing on a bone.
  SpriteRenderer& Draw(SceneObject& bone, std::string_view art, int layer) const;

  BirdPoseLibrary Poses() const;
  std::vector<Animator::Layer> AnimatorLayers(BirdFlight& flight) const;

private:
  SceneObject& _figure;
  MaterialPtr _material;
  int _sortingOrder;
};

}  // namespace perch
