#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/render/forward.h"

// How the pond's toys find what lies under a finger. A finger on a button or a menu reaches none of
// them.
namespace perch::pond_touch {

inline constexpr const char* WATER_TAG = "Water";
inline constexpr const char* LOTUS_TAG = "Lotus";

Camera& View();
// The nearest collider at a point of the screen. Reeds are mostly air, so a finger brushes past
// them.
std::optional<RaycastHit> Hit(Vec2 screenPoint);
// That collider, whatever else stands before it.
std::optional<RaycastHit> Hit(Collider& collider, Vec2 screenPoint);

}  // namespace perch::pond_touch
