#pragma once

#include <string>

#include "audio/generic_music_player.h"

namespace perch {

// A tear that wells up at the eye and falls, over and over until it is allowed to go. The animator
// on its object moves it, and tells it of each moment by name; its parent follows the eye.
class TearDrop : public GenericMusicPlayer {
public:
  // Where the tear wells up, from the eye.
  explicit TearDrop(Vec3 tearsOffset = Vec3(0))
      : GenericMusicPlayer(Bus::Effects, {}, 4), _tearsOffset(tearsOffset) {}

  void Init(SceneObject& eye) { _eye = eye; }

  bool AllowedToDestroy = false;

protected:
  void Awake() override;
  void LateUpdate() override;

private:
  void OnMoment(const std::string& name);

  Vec3 _tearsOffset;
  Ref<SceneObject> _eye;
  bool _followingEye = true;
};

}  // namespace perch
