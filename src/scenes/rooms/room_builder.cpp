/*
 * Sets up what a room shares: a camera, drawings placed by picture pixel, a bird and the controls.
 * The kit gathers materials, leaves and seasonal objects as they are added, and Finish works on
 * what it has gathered, so scenery has to be added before it. Finish also stores the three buttons
 * that Connect later subscribes to.
 */
#include "scenes/rooms/room_builder.h"

#include "audio/leaf_sounds.h"
#include "body/bird_behaviour.h"
#include "body/bird_movement.h"
#include "body/bird_talking.h"
#include "core/camera/camera_parent.h"
#include "engine/app.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "pond/edge_replacement.h"
#include "pond/leaf_colour_handler.h"
#include "pond/screen_vertical_wipe.h"
#include "scenes/shared/corner_button.h"
#include "scenes/shared/side_arrow.h"
#include "scenes/shared/wipes.h"

namespace perch {

RoomBuilder::RoomBuilder(SceneObject& root, SceneryKit::Hours hours)
    : Root(root), CameraPivot(root.AddChild("Camera Pivot")), Kit(root, hours) {
  // The camera hangs behind the pivot, so moving the pivot carries the camera along at the same
  // distance.
  CameraPivot.AddChild("Camera Anchor", {0, 0, -stage::CAMERA_DISTANCE})
      .Add<CameraParent>({.fov = stage::FIELD_OF_VIEW});
}

SceneObject& RoomBuilder::AddLettering(SceneObject& parent, int order) {
  return ui::AddCanvas(parent, "Lettering", {.sortingOrder = order, .space = CanvasSpace::World})
      .Object()
      .SetLocalScale(1 / stage::PIXELS_PER_UNIT);
}

SpriteRenderer& RoomBuilder::AddDrawing(std::string_view sprite, Vec2 pixel, int order, float z,
                                        MaterialPtr material) {
  // PixelSize gives a pixel's world size at that depth, so a farther drawing is enlarged just
  // enough to look the same. The sign of z flips because the stage counts depth the other way.
  return Root.AddChild(std::string(sprite), At(pixel, z))
      .SetLocalScale(stage::PixelSize(-z) * stage::PIXELS_PER_UNIT)
      .Add<SpriteRenderer>(sprite, material ? material : Kit.Flat(), order);
}

void RoomBuilder::AddPlants(std::span<const Plant> plants, float shiftX) {
  for (const Plant& plant : plants) {
    SpriteRenderer& drawing =
        AddDrawing(plant.sprite, plant.at, plant.order, plant.z, Kit.Painted(plant.paint));
    SceneObject& object = drawing.Object();
    // These build on what AddDrawing set: replacing the scale instead of multiplying it would lose
    // the correction for depth. shiftX is in world units, and a clockwise turn of 36 becomes an
    // angle of -36.
    object.SetLocalPosition(object.LocalPosition() + Vec3(shiftX, 0, 0))
        .SetLocalEuler({0, 0, -plant.turn})
        .SetLocalScale(object.LocalScale() * plant.scale);
    Kit.MakeSway(drawing, plant.sway);
  }
}

Bird RoomBuilder::AddResident(WalkableBranch& perch, float scale) {
  const Bird bird =
      AddBird(Root, {.perch = &perch, .facing = BirdFacing::PlusX, .scale = scale, .material = {}});
  // The moonlight on the bird reaches an alpha of 0.76 times 0.2, or 0.152, so it stays brighter
  // at night than the painted plants.
  Kit.FollowNight(bird.Material, 0.2f);
  Kit.Colours().BirdMats.push_back(bird.Material);
  bird.Material->SetTag(EdgeReplacement::TAG);
  return bird;
}

Room::Fittings RoomBuilder::Finish(const Bird& bird, float arrowHeight) {
  Kit.ApplySeason();
  Root.AddChild("Leaf Sounds").Add<LeafSounds>(Kit.Leaves());
  App::Current().Get<RenderSystem>().Preload(Root);

  SceneObject& canvas = ui::AddCanvas(Root, "Controls", {.sortingOrder = 20}).Object();
  CanvasGroup& all = ui::AddGroup(canvas, "Group");
  const SideArrow left = AddSideArrow(all.Object(), true, arrowHeight);
  const SideArrow right = AddSideArrow(all.Object(), false, arrowHeight);
  const CornerButton back = AddCornerButton(all.Object(), "Back", "controls/back", true);
  _left = &left.Control;
  _right = &right.Control;
  _back = &back.Control;
  return {.birdObjects = {bird.Holder},
          .birdBehaviour = bird.Behaviour,
          .birdMovement = bird.Movement,
          .birdTalking = bird.Talking,
          .screenWipe = AddVerticalWipe(Root),
          .allFade = all,
          .backButton = back.Fader,
          .leftArrow = left.Group,
          .rightArrow = right.Group};
}

}  // namespace perch
