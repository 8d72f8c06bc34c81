/*
 * Gives birth to particles, retires them and draws them as sprites that face the camera. A
 * particle stores only how it was born, and Draw works out its place, angle and colour from its
 * age, so nothing is moved step by step. LateUpdate advances the clock, drops the dead and then
 * adds births, both steady ones and bursts. Play only marks the system as fresh, and the next
 * LateUpdate does the starting work.
 */
#include "engine/render/particle_system.h"

#include <utility>

#include "engine/app.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace perch {
namespace {

SpritePtr MakeDot() {
  constexpr int SIZE = 32;
  Image dot(SIZE, SIZE);
  for (int i = 0; i < SIZE * SIZE; ++i) {
    // Distance from the middle, where 1 is the edge of the picture. The dot is solid up to 0.55
    // and gone by 0.97, so it isn't cut off at the border.
    const float distance = glm::length((Vec2(i % SIZE, i / SIZE) + 0.5f) / (SIZE / 2.0f) - 1.0f);
    dot.SetPixel(i % SIZE, i / SIZE, {1, 1, 1, 1 - glm::smoothstep(0.55f, 0.97f, distance)});
  }
  return Sprite::Create(Texture::FromImage(std::move(dot)));
}

struct ParticleStock {
  SpritePtr Dot = MakeDot();
  // Goes up by one for each system, so that two with the same settings don't move alike.
  uint64_t Seed = 0;
};

// Reads evenly spaced values as a curve: {0, 1, 0} at 0.25 falls halfway between the first two and
// gives 0.5. An empty list counts as 1 throughout.
float Sample(const std::vector<float>& values, float t) {
  if (values.empty()) return 1;
  const float at = Clamp01(t) * (values.size() - 1);
  const size_t before = at;
  return Lerp(values[before], values[std::min(before + 1, values.size() - 1)], at - before);
}

}  // namespace

ParticleSystem::ParticleSystem(Settings settings)
    : MaterialRenderer(settings.material ? settings.material : Material::Stock("Unlit/Transparent"),
                       settings.sortingOrder),
      Tuning(std::move(settings)),
      _random(++App::Current().Get<ParticleStock>().Seed) {
  for (const std::string& name : Tuning.sprites) {
    if (SpritePtr sprite = Assets::GetSprite(name)) _sprites.push_back(std::move(sprite));
  }
  // Names without a sprite are passed over, and the dot steps in if none is left. Spawn needs at
  // least one to pick from.
  if (_sprites.empty()) _sprites.push_back(App::Current().Get<ParticleStock>().Dot);
}

void ParticleSystem::OnEnable() {
  if (Tuning.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  if (!Tuning.resumes) Stop();
  Clear();
  // A system that resumes starts afresh when enabled again. Its last position is taken anew, so a
  // move made while disabled leaves no trail.
  _fresh = _emitting;
}

void ParticleSystem::Play() {
  // Playing twice changes nothing: the cycle under way goes on.
  if (std::exchange(_emitting, true)) return;
  // The first births wait for the end of the step, when the object has been put in its place.
  _fresh = _used = true;
  _cycleTime = 0;
}

void ParticleSystem::Stop() { _emitting = false; }

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Emit(int count) { EmitAt(Object().Position(), count); }

void ParticleSystem::EmitAt(Vec3 worldPosition, int count) {
  // Marks the system as used even if it never plays, so that destroyWhenDone works after a lone
  // burst.
  _used = true;
  for (int i = 0; i < count; ++i) Spawn(worldPosition - Object().Position(), 0);
}

float ParticleSystem::Pick(Between range) { return Lerp(range.min, range.max, _random.Value()); }

// `offset` is from the object, in the world.
void ParticleSystem::Spawn(Vec3 offset, float age) {
  const float lifetime = Pick(Tuning.lifetime);
  // Prewarming asks for ages up to the longest lifetime, and those that would have died by now are
  // dropped here.
  if (ParticleCount() >= Tuning.maxParticles || age >= lifetime) return;
  const Between side(-0.5f, 0.5f), turn(0, 2 * PI);
  // The square root spreads births evenly over the disc. Without it they would crowd in the
  // middle, as half the radius holds only a quarter of the area.
  const float angle = Pick(turn), reach = Tuning.radius * std::sqrt(_random.Value());
  Vec3 origin = Vec3{Pick(side), Pick(side), Pick(side)} * Tuning.box +
                Vec3(std::cos(angle), std::sin(angle), 0) * reach;
  const Quat aim = AngleAxis(Pick({-Tuning.spread, Tuning.spread}), {0, 0, 1});
  Vec3 velocity = aim * Normalised(Tuning.direction) * Pick(Tuning.speed);
  if (Tuning.worldSpace) {
    // World particles are fixed in the world at birth and don't follow the object afterwards.
    origin = Object().TransformPoint(origin) + offset;
    velocity = glm::mat3(Object().LocalToWorld()) * velocity;
  } else if (offset != Vec3(0)) {
    // Local particles go through the object's matrix when drawn, so the world offset is first
    // brought into its space.
    origin += Object().InverseTransformPoint(Object().Position() + offset);
  }
  const auto any = [&](const auto& list) { return &list[_random.Range(0, int(list.size()))]; };
  // The birth is set back by the age, so a particle can start partway through its life. It holds a
  // bare pointer to its sprite, which _sprites keeps alive.
  _particles.push_back({_clock - age, lifetime, Pick(Tuning.size), Pick(Tuning.rotation),
                        Pick(Tuning.spin), Pick(Tuning.swayRate), Pick(turn), origin, velocity,
                        Tuning.colours.empty() ? Color(1) : *any(Tuning.colours),
                        any(_sprites)->get()});
}

void ParticleSystem::LateUpdate() {
  if (!IsAlive()) {
    // A system that was never used is merely waiting, and must not take its object away.
    if (_used && Tuning.destroyWhenDone) Object().Destroy();
    return;
  }
  const float step = Time::Delta();
  _clock += step;
  std::erase_if(_particles, [&](const Particle& p) { return _clock - p.birth >= p.lifetime; });
  if (!_emitting) return;

  const Vec3 position = Object().Position();
  if (std::exchange(_fresh, false)) {
    _lastPosition = position;
    // One birth is owed from the start, so the first particle doesn't wait for 1 / rate seconds.
    _owed = Tuning.rate > 0 ? 1 : 0;
    const bool warm = Tuning.prewarm && _particles.empty();
    // With a longest lifetime of 2 and a rate of 10, this makes 20 births aged 2.0, 1.9 and so on
    // down to 0.1. A rate of 0 gives no rounds, and so no division by it.
    for (int i = warm ? int(Tuning.lifetime.max * Tuning.rate) : 0; i > 0; --i) {
      Spawn({}, i / Tuning.rate);
    }
    Emit(Tuning.burst);
  }

  // Births are spread along the step and along the way, so that they never come in clumps.
  const Vec3 back = std::exchange(_lastPosition, position) - position;
  _owed += Tuning.rate * step + Tuning.rateOverDistance * glm::length(back);
  // With 0.7 owed, a rate of 30 and a step of 0.05 make 2.2: two births now, and 0.2 carried over.
  // Whole births above the cap are dropped, not saved up.
  const int births = std::min(int(_owed), Tuning.maxParticles);
  _owed = glm::fract(_owed);
  for (int i = births - 1; i >= 0; --i) {
    // Of two births, the first lies half a step back in time and distance, and the second is here
    // and now.
    const float share = float(i) / births;
    Spawn(Tuning.worldSpace ? back * share : Vec3(0), step * share);
  }

  _cycleTime += step;
  if (_cycleTime < Tuning.duration) return;
  // Time beyond the duration is not carried over: with steps of 0.3, a duration of 1 ends after
  // 1.2.
  _cycleTime = 0;
  _emitting = Tuning.loop;
  if (_emitting) Emit(Tuning.burst);
}

void ParticleSystem::Draw(DrawList& list, const Camera& camera) {
  if (_particles.empty()) return;
  const Mat4& toWorld = Object().LocalToWorld();
  const Vec3 right = camera.Object().Right(), up = camera.Object().Up();
  const Vec3 sway = glm::mat3(toWorld) * Tuning.sway;
  const float scale = glm::length(Vec3(toWorld[1]));
  const Mat4 space = Tuning.worldSpace ? Mat4(1) : toWorld;

  for (const Particle& particle : _particles) {
    const float age = _clock - particle.birth, life = age / particle.lifetime;
    const float slowed = std::exp(-Tuning.drag * age);
    // The distance covered at a speed that decays with drag, as a multiple of the starting
    // velocity. It levels off at 1 / drag, and without drag it is just the age.
    const float travel = Tuning.drag > 0 ? (1 - slowed) / Tuning.drag : age;
    const float swing = std::sin(particle.phase + 2 * PI * particle.swayRate * age);
    // Gravity pulls in world space and is not slowed by drag. Taking off the sine of the phase
    // makes the sway zero at birth, so particles start at their origin.
    const Vec3 centre = Vec3(space * Vec4(particle.origin + particle.velocity * travel, 1)) +
                        Tuning.gravity * (age * age / 2) +
                        sway * (swing - std::sin(particle.phase));

    float angle = (particle.rotation + particle.spin * age) * DEG_TO_RAD;
    if (Tuning.alignToVelocity) {
      const Vec3 velocity = glm::mat3(space) * particle.velocity * slowed + Tuning.gravity * age;
      // Turns the sprite's up side along its flight as the camera sees it: flying right gives -90
      // degrees.
      angle += std::atan2(-glm::dot(velocity, right), glm::dot(velocity, up));
    }
    const Vec2 frame = particle.sprite->Size();
    // The longer side of the sprite gets the particle's size: a frame of 2 by 1 at size 1 is drawn
    // as 1 by 0.5.
    const float size =
        particle.size * Sample(Tuning.sizeOverLife, life) * scale / std::max(frame.x, frame.y);
    const float cos = std::cos(angle) * size, sin = std::sin(angle) * size;
    const Mat4 placed(Vec4(right * cos + up * sin, 0), Vec4(up * cos - right * sin, 0), Vec4(0),
                      Vec4(centre, 1));

    Color colour = particle.colour * GetColor();
    // Twinkling follows the sway: full alpha at a swing of 1, and 1 - twinkle of it at -1.
    colour.a *= Sample(Tuning.alphaOverLife, life) * (1 - Tuning.twinkle * (1 - swing) / 2);
    list.AddSprite(*SharedMaterial(), *particle.sprite, placed, colour);
  }
}

}  // namespace perch
