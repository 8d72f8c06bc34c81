#pragma once

#include "engine/scene/component.h"

namespace perch {

struct BirdAnimData;
class CharacterBlink;
class MainUIAudio;
class ParticleSystem;

// The sleeping bird: closed eyes, a slow motion and snores that rise from its head. It wakes with a
// start.
class BirdSleeping : public Component {
public:
  struct Settings {
    const BirdAnimData* sleepingMotion = nullptr;
    const BirdAnimData* wakingMotion = nullptr;
    Vec3 sleepingEffectHeadOffset{0};
  };
  struct Parts {
    Ref<SceneObject> head;
    Ref<ParticleSystem> particles;
    Ref<CharacterBlink> blink;
    Ref<MainUIAudio> audio;  // May be empty.
  };

  BirdSleeping(Settings settings, Parts parts) : _settings(settings), _parts(std::move(parts)) {}

  void SetAsleep(bool asleep);
  // Resolves when the bird has got over its fright, or at once if it was awake.
  Promise<> WakeUp();
  bool Asleep() const { return _sleeping; }
  void ChangeAnim(const BirdAnimData* motion) { EventAnimChanged.Raise(motion); }

  // No motion means back to idle.
  Event<const BirdAnimData*> EventAnimChanged;

protected:
  void Update() override;

private:
  Settings _settings;
  Parts _parts;
  bool _sleeping = false;
  float _sleepTimer = 0;
};

}  // namespace perch
