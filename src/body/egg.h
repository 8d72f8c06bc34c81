#pragma once

#include "engine/tween/ease.h"
#include "mind/abstract_convo.h"

namespace perch {

class Camera;
class CameraMove;
class Collider;
class EggAudio;

// The egg of a new bird. It wobbles until it is touched; the scene's core then has it rise and
// talk, and afterwards either cracks it or sets it back down. Its first child is the crack.
class Egg : public AbstractConvo {
public:
  struct Settings {
    Ease ease = Ease::InOutSine;
    // Seconds for each half of the wobble, and its two ends, added to the rest rotation.
    float moveSpeed = 1.4f;
    Vec3 rotationOne{0, 0, 6};
    Vec3 rotationTwo{0, 0, -6};
    float selectedHeight = 0.2f;
  };

  Egg(Settings settings, EggAudio& audio);

  void InitEgg(Camera& camera, CameraMove& cameraMove);
  void Select();
  // Puts the egg back to rest.
  void SetActive();
  void Crack();

  Event<> EggSelected;
  Event<> EggTalkOver;

protected:
  void Start() override;
  void Update() override;

private:
  Routine Settle();
  void Wobble(bool first = true);
  Routine Talk();

  Settings _settings;
  Ref<EggAudio> _eggAudio;
  Ref<Camera> _camera;
  Ref<CameraMove> _cameraMove;
  Ref<Collider> _collider;
  Ref<SceneObject> _crack;
  Vec3 _startRot{0};
  Vec3 _startPos{0};
  bool _selected = false;
};

}  // namespace perch
