/*
 * Spawns a leaf whenever the timer runs out, and splits its path over two objects: the holder
 * sinks while the leaf drifts sideways within it.
 */
#include "prototypes/motion/lotus_spawner.h"

namespace perch {

void LotusSpawner::Update() {
  _timer += Time::Delta();
  if (_timer < _settings.timeBetweenSpawns) return;
  _timer = 0;
  Spawn();
}

void LotusSpawner::Spawn() {
  // The first leaf goes to 0.7 radians and the next to 1.4, so nine steps make about one full
  // turn.
  _currentAngle += _settings.distBetween;
  const Vec3 target =
      _settings.maxWidth * Vec3(std::cos(_currentAngle), 0, std::sin(_currentAngle));

  SceneObject& holder = Object().AddChild("Holder", {0, DROP_HEIGHT, 0});
  tween::LocalMoveY(holder, holder, 0, _settings.ySpeed).SetEase(Ease::InOutQuad);
  // Takes the leaf along, as its child.
  holder.Destroy(_settings.lifetime);

  SceneObject& lotus = holder.Instantiate("Lotus", _settings.lotus);
  lotus.SetLocalPosition({}).SetLocalScale(lotus.LocalScale().x / 2);
  tween::LocalMove(lotus, lotus, target, _settings.moveSpeed).SetEase(_settings.ease);
}

}  // namespace perch
