/*
 * Each frame puts all bones of a group at one shared local position, its start point plus a sine
 * offset for each axis.
 */
#include "pond/waterfall_foam_deform.h"

#include "core/util/wave_utils.h"

namespace perch {

void WaterfallFoamDeform::SetupStats() {
  // A group needs at least one bone, since at() throws on an empty vector.
  for (WaveStats& wave : _waves) wave.startPos = wave.bones.at(0)->LocalPosition();
}

void WaterfallFoamDeform::Update() {
  for (const WaveStats& wave : _waves) {
    Vec3 position = wave.startPos;
    for (int axis = 0; axis < 3; ++axis) {
      position[axis] +=
          WaveUtils::SmoothSineWave(wave.offset[axis], wave.frequency[axis], wave.magnitude[axis]);
    }
    for (const auto& bone : wave.bones) bone->SetLocalPosition(position);
  }
}

}  // namespace perch
