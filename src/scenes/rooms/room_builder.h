#pragma once

#include <span>

#include "activities/room.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui.h"
#include "scenes/bird/bird.h"
#include "scenes/leaf/stage.h"
#include "scenes/shared/scenery_kit.h"

namespace perch {

// Builds what both rooms need. They are drawn to the main scene's measure, as pictures of 720 by
// 1280 pixels, but their camera looks along +z, so that the right of the screen is the world's +x.
class RoomBuilder {
public:
  // A swaying mask under "leaves/". Its turn is in degrees clockwise.
  struct Plant {
    const char* sprite;
    Vec2 at;
    float turn, scale;
    const char* paint;
    int order;
    float z = 0;
    SceneryKit::Sway sway = SceneryKit::Sway::Frond;
  };

  RoomBuilder(SceneObject& root, SceneryKit::Hours hours);

  // The world point at depth `z` that shows at a pixel of the picture, while the camera rests.
  static constexpr Vec3 At(Vec2 pixel, float z = 0) {
    return stage::At(0, pixel, -z) * Vec3(-1, 1, -1);
  }
  // So many pixels to the right and down, in world units.
  static constexpr Vec3 Offset(Vec2 pixels) {
    return Vec3(pixels.x, -pixels.y, 0) / stage::PIXELS_PER_UNIT;
  }
  // A surface for labels whose units are the picture's pixels, with y up.
  static SceneObject& AddLettering(SceneObject& parent, int order);

  // Shows a drawing at its own size, whatever its depth.
  SpriteRenderer& AddDrawing(std::string_view sprite, Vec2 pixel, int order, float z = 0,
                             MaterialPtr material = {});
  void AddPlants(std::span<const Plant> plants, float shiftX = 0);
  Bird AddResident(WalkableBranch& perch, float scale);
  // Call it last. The room's component is then added with these, and given to Connect.
  Room::Fittings Finish(const Bird& bird, float arrowHeight);

  template <class RoomType>
  void Connect(RoomType& room) {
    _left->EventClick.Subscribe(room, &RoomType::CycleLeft);
    _right->EventClick.Subscribe(room, &RoomType::CycleRight);
    _back->EventClick.Subscribe(room, &RoomType::LoadMainScene);
  }

  SceneObject& Root;
  SceneObject& CameraPivot;  // At the origin.
  SceneryKit Kit;

private:
  Button* _left = nullptr;
  Button* _right = nullptr;
  Button* _back = nullptr;
};

}  // namespace perch
