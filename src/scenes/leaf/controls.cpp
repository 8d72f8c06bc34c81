/*
 * Builds the buttons laid over the scene and connects them to the code that answers them, in two
 * steps. BuildView makes the view manager and an empty group for the controls, so that other
 * builders can point to them. BuildControls runs once the rest of the Leaf is filled in: it puts
 * arrows, corner buttons and alert badges into that group, then hands the view manager and the
 * scene core their parts. From then on a click on a side arrow goes to the view manager, and a
 * click on a corner button goes to the core, which loads another scene.
 */
#include "activities/drawing/drawing_manager.h"
#include "audio/leaf_sounds.h"
#include "audio/main_ui_audio.h"
#include "audio/seasonal_sounds.h"
#include "body/bird_feeder.h"
#include "body/bird_movement.h"
#include "core/camera/camera_move.h"
#include "core/flow/scene_core.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/ui.h"
#include "mind/bird_brain.h"
#include "pond/screen_vertical_wipe.h"
#include "pond/theremin.h"
#include "pond/waterfall_audio_core.h"
#include "scenes/leaf/leaf.h"
#include "scenes/shared/corner_button.h"
#include "scenes/shared/side_arrow.h"
#include "scenes/shared/wipes.h"
#include "screens/alert_handler.h"
#include "screens/game_view_manager.h"
#include "screens/widgets/drawing_icons.h"

namespace perch {
namespace {

// Below the bird's perch at the waterfall, and above its perch on the weather screen.
constexpr float ARROW_HEIGHT = -275;
// Canvases of this scene share one scale of sorting orders: the drawing tools use 5, the controls
// 20 and the last light 150, so the light covers the other two.
constexpr int CONTROLS_ORDER = 20;
constexpr int LAST_LIGHT_ORDER = 150;

// A berry that pops up on a control, with rays that flick from one side of it to the other.
Ref<AlertElement> AddBadge(Button& control, AlertType type, Vec2 at) {
  // The badge hangs on the button's face rather than on the button itself, so it goes along with
  // whatever is done to the face.
  SceneObject& badge = ui::AddBox(*control.Face(), "Badge", {.at = at});
  // Both sets of rays use one picture, turned 14 degrees to either side, so the flick between them
  // spans 28 degrees.
  const auto rays = [&](float turn) -> Ref<SceneObject> {
    return ui::AddImage(badge, "Rays", {}, "controls/badge-rays")
        .Object()
        .SetLocalEuler({0, 0, turn});
  };
  return badge.Add<AlertElement>(
      {.type = type,
       .turnOnInAlert = {ui::AddImage(badge, "Berry", {}, "controls/badge").Object()},
       .toggleInAlert1 = {rays(14)},
       .toggleInAlert2 = {rays(-14)}});
}

// Needs the groups, cameras, buttons and sounds that earlier builders left in the Leaf, and
// leaf.View must not be null. The buttons come first, since the badges hang on them, then the
// alert handler that takes the badges, and last the view, which takes the handler and the buttons.
void WireView(Leaf& leaf, SceneObject& root, SceneCore& core) {
  GameViewManager& view = *leaf.View;
  const SideArrow left = AddSideArrow(root, true, ARROW_HEIGHT);
  const SideArrow right = AddSideArrow(root, false, ARROW_HEIGHT);
  const CornerButton garden = AddCornerButton(root, "Garden", "controls/garden", true);
  const CornerButton poetry = AddCornerButton(root, "Poetry", "controls/poetry", true);
  const CornerButton gallery = AddCornerButton(root, "Gallery", "controls/gallery", false);
  left.Control.EventClick.Subscribe(view, &GameViewManager::SwipeLeftStarted);
  right.Control.EventClick.Subscribe(view, &GameViewManager::SwipeRightStarted);
  garden.Control.EventClick.Subscribe(core, &SceneCore::LoadGardenSene);
  poetry.Control.EventClick.Subscribe(core, &SceneCore::LoadPoetryScene);
  gallery.Control.EventClick.Subscribe(core, &SceneCore::LoadArtGallery);

  // The x offsets point towards the middle of the screen: positive for the left arrow, garden and
  // poetry, negative for the right arrow and gallery. A new control at an edge needs the sign that
  // keeps its berry in view.
  auto& alerts =
      root.Add<AlertHandler>(std::vector{AddBadge(left.Control, AlertType::LeftArrow, {44, 50}),
                                         AddBadge(right.Control, AlertType::RightArrow, {-44, 50}),
                                         AddBadge(garden.Control, AlertType::Garden, {56, 44}),
                                         AddBadge(poetry.Control, AlertType::Poetry, {56, 44}),
                                         AddBadge(gallery.Control, AlertType::Gallery, {-56, 44})});
  view.Wire({.WorldCamera = leaf.WorldCamera,
             .LeftGroup = leaf.LeftGroup,
             .MiddleGroup = leaf.MiddleGroup,
             .RightGroup = leaf.RightGroup,
             .DrawingCanvas = leaf.DrawingCanvas,
             .DrawingButtons = leaf.DrawingButtons,
             .LeftArrow = left.Group,
             .RightArrow = right.Group,
             .LeftArrowGraphic = left.Picture,
             .PauseButton = leaf.PauseButton,
             .GardenButton = garden.Fader,
             .PoetryButton = poetry.Fader,
             .ArtGalleryButton = gallery.Fader,
             .Alerts = alerts,
             .WaterfallAudio = leaf.WaterfallAudio,
             .Audio = leaf.Audio});
}

// On the first empty day, a thread of light still flies the way that the bird used to, and down
// drifts past the place where it stood.
void BuildDeadTrails(SceneObject& trails) {
  // Points are pixels of the branch screen's picture, turned into places in the world.
  const auto at = [](float x, float y) { return stage::At(stage::BRANCH_X, {x, y}); };
  const std::vector<Vec3> flight = {at(360, 880), at(520, 700), at(430, 470), at(230, 520),
                                    at(210, 740), at(400, 800), at(620, 560), at(1100, 380)};
  // Each light differs a little, so that the three don't fly as one. For i = 0, 1 and 2 they start
  // at a pixel height of 620, 710 and 800, with trails 0.06, 0.045 and 0.03 wide, after 1, 1.8 and
  // 2.6 seconds.
  for (int i = 0; i < 3; ++i) {
    SceneObject& light = trails.AddChild("Light", at(-400, 620 + 90.f * i));
    light.Add<TrailRenderer>({.sortingOrder = stage::order::EFFECTS,
                              .time = 3.4f,
                              .minVertexDistance = 0.02f,
                              .startWidth = 0.06f - 0.015f * i,
                              .startColor = Rgb(0xf0a04a, 0.9f),
                              .endColor = Rgb(0xffd978, 0),
                              .softness = 0.6f});
    // A rate of 0 with a rate over distance ties the sparkles to movement: a light that waits out
    // its delay sheds none.
    light.Add<ParticleSystem>({.sprites = {"bird/sparkle"},
                               .sortingOrder = stage::order::EFFECTS,
                               .rate = 0,
                               .rateOverDistance = 2.5f,
                               .radius = 0.05f,
                               .lifetime = {1.5f, 3},
                               .gravity = {0, -0.04f, 0},
                               .size = {0.04f, 0.1f},
                               .twinkle = 0.5f});
    // The path is flown in 14 seconds, then backwards, and so on without end, so a light never
    // jumps from the last point to the first.
    tween::FollowPath(light, light, flight, 14)
        .SetEase(Ease::InOutSine)
        .SetDelay(1 + 0.8f * i)
        .SetLoops(-1, LoopType::Yoyo);
  }
  // At 0.22 a second and a life of 13 seconds, about three pieces of down are in the air at a
  // time, and each falls some two units (0.16 x 13). Without the prewarm the air would be empty at
  // first, with several seconds between one piece and the next.
  trails.AddChild("Down", at(360, 330))
      .Add<ParticleSystem>({.sprites = {"bird/down"},
                            .sortingOrder = stage::order::EFFECTS,
                            .prewarm = true,
                            .rate = 0.22f,
                            .box = {1.2f, 0, 0},
                            .lifetime = 13,
                            .direction = {0, -1, 0},
                            .speed = 0.16f,
                            .sway = {0.14f, 0, 0},
                            .swayRate = 0.22f,
                            .size = 0.15f,
                            .rotation = {0, 360},
                            .spin = {-20, 20}});
}

// The light that fills the screen when the egg hatches.
UiImage& AddLastLight(SceneObject& scene) {
  // The canvas hangs from the scene and not from the controls' group, so hiding or fading that
  // group leaves the light alone.
  SceneObject& canvas =
      ui::AddCanvas(scene, "Last Light", {.sortingOrder = LAST_LIGHT_ORDER}).Object();
  // The colour starts with an alpha of 0, so switching the object on shows nothing until the alpha
  // is raised.
  UiImage& light = ui::AddImage(canvas, "Light", {.anchors = ui::FILL}, {}, Rgb(0xfffbec, 0));
  light.SetMaterial(Material::Create("LastLight"));
  light.BlocksPointer = true;
  // The image fills the screen and blocks the pointer. It has to stay inactive until it is wanted,
  // or it would swallow every tap while still invisible.
  light.Object().SetActive(false);
  return light;
}

}  // namespace

// Both components are made here without their parts. Code that runs before BuildControls may keep
// the pointers, but the view manager has not been wired yet.
void BuildView(Leaf& leaf) {
  leaf.View = &leaf.Root.AddChild("View").Add<GameViewManager>(
      {.leftPosition = {stage::WATERFALL_X, 0, stage::CAMERA_DISTANCE},
       .rightPosition = {stage::WEATHER_X, 0, stage::CAMERA_DISTANCE}});
  SceneObject& canvas =
      ui::AddCanvas(leaf.Root, "Controls", {.sortingOrder = CONTROLS_ORDER}).Object();
  // Leaf keeps the group inside the canvas, not the canvas. What is added under leaf.Controls is
  // therefore shown, hidden or faded together.
  leaf.Controls = &ui::AddGroup(canvas, "Group");
}

// Must run after the other builders, since it reads what they left in the Leaf and follows
// leaf.View, leaf.Controls and leaf.Brain without a null check.
void BuildControls(Leaf& leaf) {
  auto& core = leaf.Root.AddChild("Scene Core").Add<SceneCore>();
  // The buttons subscribe to the core here, before it has its own parts, so the core must exist
  // first but can be wired afterwards.
  WireView(leaf, leaf.Controls->Object(), core);
  // BuildDeadTrails is passed as a function and not called here, so no lights or down exist until
  // the core builds them. The wipe and the last light, by contrast, are made on the spot, as the
  // list is filled in.
  core.Wire({.Brain = leaf.Brain,
             .BirdObjects = {leaf.Bird.Holder, leaf.Brain->Object()},
             .Movement = leaf.Bird.Movement,
             .Feeder = leaf.Feeder,
             .View = leaf.View,
             .Drawing = leaf.Drawing,
             .VerticalWipe = AddVerticalWipe(leaf.Root),
             .UiCanvas = leaf.Controls,
             .FadeOutCompletely = AddLastLight(leaf.Root),
             .Leaves = leaf.Kit.Colours(),
             .WaterfallAudio = leaf.WaterfallAudio,
             .Instrument = leaf.Instrument,
             .Audio = leaf.Audio,
             .Seasons = core.Object().Add<SeasonalSounds>(leaf.LeafSounds),
             .CameraHolder = leaf.CameraHolder,
             .EggHolder = leaf.EggHolder,
             .DeadTrails = BuildDeadTrails});
}

}  // namespace perch
