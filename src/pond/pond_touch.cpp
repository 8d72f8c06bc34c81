/*
 * Casts a ray from the pond camera through a screen point, and gives no hit where UI covers that
 * point.
 */
#include "pond/pond_touch.h"

#include "body/tap_sway.h"
#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"

namespace perch::pond_touch {

Camera& View() { return BirdCore::Get().GetCameraCore().GetCamera(); }

std::optional<RaycastHit> Hit(Vec2 screenPoint) {
  if (Pointer::IsOverUi(screenPoint)) return {};
  for (const RaycastHit& hit : Physics::RaycastAll(View().ScreenPointToRay(screenPoint))) {
    // The first hit without a TapSway wins, which relies on the hits coming nearest first.
    if (!hit.Object->Get<TapSway>()) return hit;
  }
  return {};
}

std::optional<RaycastHit> Hit(Collider& collider, Vec2 screenPoint) {
  const auto hit = collider.Raycast(View().ScreenPointToRay(screenPoint));
  return hit && !Pointer::IsOverUi(screenPoint) ? hit : std::nullopt;
}

}  // namespace perch::pond_touch
