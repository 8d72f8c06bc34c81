#pragma once

#include <string_view>

#include "engine/render/forward.h"
#include "engine/scene/scene_object.h"

namespace perch {

class Data;

// A portable plant also has a ball of soil that sheds crumbs, a collider to be picked up by, and a
// hidden glow named "Disc".
enum class PlantForm { Rooted, Portable };

// Puts a plant together from its shape, a list of drawings that docs/art.md describes. Each part
// that sways gets a TapSway and a note of the instrument, from low at the foot to high at the top.
//
// The plant stands on its object's origin and faces that object's +z. A young one is about one
// unit tall.
void BuildPlant(SceneObject& plant, const Data& shape, std::string_view instrument, PlantForm form);

// Gives a built plant the scene's material for drawings in full colour, and its sorting order. Its
// parts keep their own order by depth.
void DressPlant(SceneObject& plant, const MaterialPtr& material, int sortingOrder);

}  // namespace perch
