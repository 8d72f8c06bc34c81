#pragma once

#include <string>
#include <vector>

#include "engine/math/random.h"
#include "engine/render/renderer.h"

namespace perch {

// Sprites that are born, drift and fade, always facing the camera. A particle's whole path follows
// from its birth, so a step that is not drawn only counts births and deaths.
class ParticleSystem : public MaterialRenderer {
public:
  // Each particle takes a value between the two.
  struct Between {
    Between(float value = 0) : min(value), max(value) {}
    Between(float min, float max) : min(min), max(max) {}
    float min, max;
  };

  // Places and directions are in the object's space, but gravity is in the world's. Angles are in
  // degrees.
  struct Settings {
    // Each particle takes one of these. With none it is a soft dot.
    std::vector<std::string> sprites;
    // "Unlit/Transparent" when empty.
    MaterialPtr material;
    int sortingOrder = 0;

    bool playOnAwake = true;
    bool loop = true;
    // Starts as though it had long been running.
    bool prewarm = false;
    // Plays on after being disabled and enabled again.
    bool resumes = false;
    bool destroyWhenDone = false;
    // Whether particles stay behind when the object moves on.
    bool worldSpace = true;
    float duration = 1;
    float rate = 10;
    float rateOverDistance = 0;
    // How many are born at the start of each cycle.
    int burst = 0;
    int maxParticles = 500;

    // They are born anywhere in a box of this size, plus a disc of this radius in the xy plane.
    Vec3 box{0};
    float radius = 0;
    Between lifetime = 1;
    Vec3 direction{0, 1, 0};
    // How far a particle's direction may be turned about z, either way: 180 is all round.
    float spread = 0;
    Between speed = 0;
    Vec3 gravity{0};
    // How quickly the starting speed dies away, per second.
    float drag = 0;
    // A particle swings this far to each side, this many times a second.
    Vec3 sway{0};
    Between swayRate = 0.5f;

    // The longer side of the sprite.
    Between size = 0.1f;
    Between rotation = 0;
    Between spin = 0;
    // Turns the top of the sprite the way that the particle is going.
    bool alignToVelocity = false;
    // Each particle takes one of these.
    std::vector<Color> colours{{1, 1, 1, 1}};
    // Evenly spaced values from birth to death.
    std::vector<float> sizeOverLife{1};
    std::vector<float> alphaOverLife{0, 1, 1, 1, 1, 0};
    // How much of its alpha a particle loses at the bottom of each swing.
    float twinkle = 0;
  };

  explicit ParticleSystem(Settings settings);

  // Starts a cycle, unless one is running.
  void Play();
  // Stops the births. The living live on.
  void Stop();
  void Clear();
  void Emit(int count);
  void EmitAt(Vec3 worldPosition, int count);

  bool IsPlaying() const { return _emitting; }
  bool IsAlive() const { return _emitting || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  // Without the loop, the births end with the current cycle.
  void SetLoop(bool loop) { Tuning.loop = loop; }
  void SetEmissionRate(float perSecond) { Tuning.rate = perSecond; }

  void Draw(DrawList& list, const Camera& camera) override;

  // All but the sprites, the material and the sorting order may be changed at any time.
  Settings Tuning;

protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

private:
  struct Particle {
    double birth;
    float lifetime, size, rotation, spin, swayRate, phase;
    Vec3 origin, velocity;
    Color colour;
    const Sprite* sprite;
  };

  void Spawn(Vec3 offset, float age);
  float Pick(Between range);

  std::vector<SpritePtr> _sprites;
  std::vector<Particle> _particles;
  // Its own source, so that decoration never changes what the game's dice roll.
  RandomSource _random;
  double _clock = 0;
  float _cycleTime = 0;
  float _owed = 0;
  Vec3 _lastPosition{0};
  bool _emitting = false;
  bool _fresh = false;
  bool _used = false;
};

}  // namespace perch
