// The benches for things that move: the first walk, the first camera moves, and the pond's toys.

#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "pond/iris_wipe_blend_shape.h"
#include "pond/lilipad_simple.h"
#include "pond/lilypad_floaties.h"
#include "pond/lilypad_floaty_distributor.h"
#include "pond/theremin.h"
#include "prototypes/motion/bird_walk.h"
#include "prototypes/motion/camera_circle_fade.h"
#include "prototypes/motion/camera_lerp.h"
#include "prototypes/motion/camera_zoom.h"
#include "prototypes/motion/lotus_spawner.h"
#include "scenes/bird/puppet.h"
#include "scenes/shared/wipes.h"
#include "scenes/workshop/bench.h"

namespace perch::workshop {
namespace {

// This shrinks the whole bird, so offsets inside it are in its own units: a foot at 0.1 stands
// 0.042 from the middle.
constexpr float TEST_BIRD_SCALE = 0.42f;

// The foot hangs from the bird and the leg from the hip bone, so a move of the body takes the hip
// along but leaves the foot where it stands.
BirdWalk::Leg AddLeg(const Puppet& puppet, SceneObject& bird, const char* hip, float x,
                     const MaterialPtr& material) {
  SceneObject& foot = bird.AddChild("Foot", {x, 0, 0});
  foot.Add<SpriteRenderer>("bird/foot", material, stage::order::FRONT_LEAVES + 7);
  // The leg hangs from its hip, and is drawn upwards from its ankle.
  SceneObject& leg = puppet[hip].AddChild("Leg").SetLocalEuler({90, 0, 0});
  // The two turns cancel out, 90 - 90 = 0, so the drawing faces as the hip does although the Leg
  // object is tipped over. The ankle lies 0.2 along the tipped leg.
  puppet.Draw(leg.AddChild("Ankle", {0, 0, 0.2f}).SetLocalEuler({-90, 0, 0}), "leg", 6);
  return {leg, foot};
}

// The puppet with none of the bird's life in it, facing the right of the screen.
BirdWalk::Parts AddTestBird(Bench& bench, std::vector<Vec3> waypoints) {
  const MaterialPtr& material = bench.Scene.Kit.Flat();
  // The first waypoint is also the bird's starting place, so the list must not be empty.
  SceneObject& bird = bench.World.AddChild("Test bird", waypoints[0]);
  bird.SetLocalScale(TEST_BIRD_SCALE);
  // The pivot is raised by 0.3 and the puppet lowered by the same, so the drawing stays put while
  // the body tilts about a point 0.3 above the ground.
  SceneObject& body = bird.AddChild("Body pivot", {0, 0.3f, 0});
  const Puppet puppet(body.AddChild("Turn", {0, -0.3f, 0}).SetLocalEuler({0, -90, 0}), material,
                      stage::order::FRONT_LEAVES);
  for (const char* bone : {"eyes-closed", "eyes-hollow", "blush", "spread", "far-spread"}) {
    puppet[bone].SetActive(false);
  }
  // The new pivot gets a plain rotation of its own instead of the quarter turn above it, and the
  // head is then hung from it, so turning the pivot turns the head.
  SceneObject& head = puppet["neck"].AddChild("Head pivot").SetRotation(Euler({}));
  puppet["head"].SetParent(head);
  // The list can be moved away here because its first point has already been read. Braces are
  // evaluated from left to right, so the rear leg is built before the front one.
  return {std::move(waypoints),
          bird,
          body,
          head,
          {AddLeg(puppet, bird, "hip-rear", 0.1f, material),
           AddLeg(puppet, bird, "hip-front", -0.1f, material)}};
}

// The camera goes on to the next scene, and must not take a closed circle along.
class CircleKeeper : public Component {
public:
  explicit CircleKeeper(Camera& camera) : _fade(CameraExtension::CamFade(camera)) {}

private:
  void OnDestroy() override {
    // The fade is checked first, as it may be gone before the bench is.
    if (_fade) _fade->Destroy();
  }

  Ref<CameraCircleFade> _fade;
};

// The circle opens only once it has closed, so a whole blink lasts 1 + 1.4 = 2.4.
Routine BlinkCircle(SceneObject&, Camera& camera) {
  co_await CameraExtension::FadeOut(camera, 1, Ease::InCubic);
  co_await CameraExtension::FadeIn(camera, 1.4f, Ease::OutBounce);
}

Routine PeekThrough(IrisWipeBlendShape& iris) {
  co_await iris.FadeOut();
  co_await iris.OpenTiny();
  co_await iris.OpenPeek(false);
  co_await iris.FullyOpen();
}

}  // namespace

void BuildWalk(Bench& bench) {
  const stage::Perch& perch = stage::FRONT_PERCH;
  // The points run out to 3 and back to 1. The starting point is not repeated at the end, so a
  // walk that begins again from the top does not stop there twice.
  auto& walk = bench.World.Add<BirdWalk>(
      {}, AddTestBird(bench, {perch[0], perch[1], perch[2], perch[3], perch[2], perch[1]}));
  bench.AddTool("Walk on", [&walk] { walk.WalkOn(); });
  bench.Scene.WorldCamera->Child(0).Add<CameraLerp>({.endPos = {0.05f, -0.95f, 1.9f}});
}

void BuildCameraTricks(Bench& bench) {
  SceneObject& handle = bench.World.AddChild("Zoom", stage::At(stage::BRANCH_X, {380, 700}, 0.8f));
  handle.Add<SphereCollider>(0.65f);
  handle.Add<CameraZoom>(stage::At(stage::BRANCH_X, {400, 600}, 2.4f));

  Camera& camera = BirdCore::Get().GetCameraCore().GetCamera();
  // The keeper belongs to the bench's world, so it goes when the bench does, while the camera
  // comes from BirdCore.
  bench.World.Add<CircleKeeper>(camera);
  // The routine lives inside the button's action and so outlasts a single press. A press during a
  // blink is ignored, and the next one after it starts a new blink.
  bench.AddTool("Circle", [&camera, &owner = bench.World, running = Routine()]() mutable {
    if (!running.Running()) running = BlinkCircle(owner, camera);
  });
  IrisWipeBlendShape& iris = AddScaledIrisWipe(bench.World);
  bench.AddTool("First iris", [&iris] { PeekThrough(iris); });
}

void BuildLotusSpiral(Bench& bench) {
  const Template lotus = [material = bench.Scene.Kit.Flat()](SceneObject& leaf) {
    constexpr const char* LEAVES[] = {"pond/lotus-a", "pond/lotus-b"};
    // The spawner is scaled to 0.06, so a leaf hung under it comes out at 36 * 0.06 = 2.16.
    leaf.SetLocalEuler(stage::FACING).SetLocalScale(36);
    auto& drawing = leaf.Add<SpriteRenderer>(Random::Pick(LEAVES), material, stage::order::RAIN);
    // Each leaf starts clear, or it would show at full strength before its fade in.
    drawing.SetAlpha(0);
    // The leaf fades in from 0 to 1 and out from 8 to 9, which is the lifetime given to the
    // spawner below. Change one and the other has to follow.
    tween::Sequence(leaf)
        .Append(drawing.TweenAlpha(leaf, 1, 1))
        .Insert(8, drawing.TweenAlpha(leaf, 0, 1));
  };
  bench.World.AddChild("Spawner", stage::OnWater({360, 1000}))
      .SetLocalScale(0.06f)
      .Add<LotusSpawner>({.lotus = lotus, .maxWidth = 24, .lifetime = 9});
}

void BuildFloaties(Bench& bench) {
  bench.MoveToolsToTop();
  // The label would cover the nearest pad.
  SceneObject& top = ui::AddBox(bench.Canvas, "Label", {.at = {0, -390}, .anchors = ui::TOP});
  // The label already exists, so it is moved into the new box and not made again. A canvas without
  // a "Slip" would fail here.
  bench.Canvas.FindChild("Slip")->SetParent(top).SetLocalPosition({0, 120, 0});

  auto& puzzle = *bench.Scene.Root.GetInChildren<LilypadFloatyDistributor>(true);
  bench.AddTool("Unfold", [&puzzle, &instrument = *bench.Scene.Instrument] {
    instrument.StopWaitingForUnlock();
    const std::vector<LilipadSimple*> pads = FindAll<LilipadSimple>();
    for (LilipadSimple* pad : pads) pad->SetOpen();
    // A child called "Floaty" shows that the puzzle is already laid out. A second press then opens
    // the pads again but adds no second set.
    if (puzzle.Object().FindChild("Floaty")) return;
    puzzle.SetLilypads({pads.begin(), pads.end()}, 1, stage::OnWater({360, 1000}));
  });
  // The clusters are looked up at each press, since they may not exist yet when the button is
  // made. With none about, the press does nothing.
  bench.AddTool("Scatter", [] {
    for (LilypadFloaties* cluster : FindAll<LilypadFloaties>()) cluster->Disperse();
  });
  bench.AddTool("Fold", [] {
    for (LilipadSimple* pad : FindAll<LilipadSimple>()) {
      // Playing is stopped before the pad is told to close, so the order matters if either call
      // changes.
      pad->StopPlaying();
      pad->Close();
    }
  });
}

}  // namespace perch::workshop
