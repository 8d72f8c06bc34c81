/*
 * Drives a hole's graphic and its flash with tweens owned by the sprites themselves, and ends a
 * sprite's running tween before each change so that two never pull at one alpha.
 */
#include "activities/garden/seed_hole.h"

#include "engine/render/sprite_renderer.h"

namespace perch {

Vec3 SeedHole::GetPlantedPos() const { return Graphic->Object().Position() + PlantedOffset; }

void SeedHole::FadeTo(float alpha, float seconds) const {
  tween::Kill(*Graphic);
  Graphic->TweenAlpha(*Graphic, alpha, seconds).SetEase(Ease::InOutQuad);
}

void SeedHole::SetState(bool on) const {
  tween::Kill(*Graphic);
  Graphic->SetAlpha(on ? 1 : 0);
}

void SeedHole::PlantedFlash() const {
  auto& solid = *Graphic->Object().Child(0).Get<SpriteRenderer>();
  tween::Kill(solid);
  solid.SetAlpha(1);
  solid.TweenAlpha(solid, 0, 1).SetEase(Ease::OutQuint);
}

}  // namespace perch
