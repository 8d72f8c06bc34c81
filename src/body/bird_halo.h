#pragma once

#include "engine/scene/component.h"

namespace perch {

class MaterialRenderer;

// The glow behind the singing bird's head. Its renderer's material has a "_Fade".
class BirdHalo : public Component {
public:
  BirdHalo(MaterialRenderer& halo, SceneObject& headJoint, Vec3 headOffset = {});

  void Toggle(bool enabled, bool fast);

protected:
  void LateUpdate() override;

private:
  Ref<MaterialRenderer> _halo;
  Ref<SceneObject> _headJoint;
  Vec3 _headOffset;
};

}  // namespace perch
