// The benches for the developers' tools, and for the small utilities that no other scene needs.

#include "core/camera/camera_facing.h"
#include "core/camera/object_displayer.h"
#include "core/flow/scene_transitions.h"
#include "core/time/shader_timers.h"
#include "dialogue/dialogue_scripts.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "prototypes/cursor_handler.h"
#include "prototypes/dialogue/debug_bird_dialogue_trigger.h"
#include "prototypes/dialogue/debug_dialogue_runner.h"
#include "prototypes/dialogue/runner_variables.h"
#include "prototypes/motion/bird_dust.h"
#include "prototypes/toggle_test.h"
#include "scenes/interludes.h"
#include "scenes/shared/paper.h"
#include "scenes/shared/wipes.h"
#include "scenes/workshop/bench.h"
#include "screens/game_view_manager.h"
#include "screens/overlays/debug_text_size.h"
#include "screens/overlays/screen_size_debug.h"
#include "screens/overlays/update_bar_ranges.h"
#include "screens/platform_toggle.h"
#include "screens/widgets/collider_button.h"
#include "screens/widgets/input_follow.h"
#include "speech/json_helper.h"

namespace perch::workshop {
namespace {

// The base order for the sprites on these benches. What must lie over its neighbours adds 1.
constexpr int ON_TOP = stage::order::TRAILS;

// The depth is the same for each caller, so a pixel is enough to place a thing on the branch's
// plane.
SceneObject& AddAt(Bench& bench, std::string name, Vec2 pixel) {
  return AddAtPixel(bench.World, std::move(name), stage::BRANCH_X, pixel);
}

// RunnerVariables is given this function to furnish its rows. Both texts start as placeholders,
// and the button shrinks to 0.72, so its 460 comes out about 331 wide.
void BuildVariableRow(SceneObject& row) {
  ui::AddLabel(row, "Name", {{-170, 0}, {240, 60}}, "",
               {.size = 38, .alignment = TextAlignment::Left}, paper::RUST);
  paper::AddToolButton(row, "Value", {130, 0}, 460).Object().SetLocalScale(0.72f);
}

// The panel and the scripts' variables follow each other.
void AddVariablePanel(Bench& bench) {
  using enum mirl::Value::Type;
  SceneObject& panel = ui::AddBox(bench.Canvas, "Panel", {.at = {0, 130}}).SetLocalScale(1.4f);
  // The card is inside the scaled panel, so the two scales multiply: 0.72 * 1.4 is about 1 across,
  // and 0.5 * 1.4 = 0.7 down.
  Bench::AddCard(panel).SetLocalPosition({0, -60, 0}).SetLocalScale({0.72f, 0.5f, 1});
  ui::AddLabel(panel, "Title", {.at = {0, 95}}, "Variables", {.size = 56}, paper::INK);
  auto& variables = bench.World.Add<RunnerVariables>(panel, BuildVariableRow);
  // The rows are set up with starting values first, and the loop below then lays the store's own
  // values over them. The other way round, the starting values would win.
  variables.SetVariables({{"$word", "1", Number},
                          {"$crime", "plums", String},
                          {"$banished", "false", Bool},
                          {"$long", "false", Bool}});

  ExampleVariableStorage& store = BirdCore::Get().GetDialogueRunner().Value()->Variables();
  // Events tell only of changes still to come, so the values already in the store are copied once
  // by hand.
  for (const auto& [name, value] : store.Variables()) variables.UpdateVariable(name, value);
  store.EventVariableUpdated.Subscribe(variables, &RunnerVariables::UpdateVariable);
  // Together with the line above this closes a circle between panel and store. UpdateVariable must
  // not raise EventVariableChanged itself, or one change could go round and round.
  variables.EventVariableChanged.Subscribe(
      variables, [&store](const auto& name, const auto& value) { store.SetValue(name, value); });
  bench.AddTool("Variables", [&variables] { variables.Toggle(); });
}

void AddBarRange(Bench& bench) {
  const auto marker = [&](const char* name, float y, float travel) -> SceneObject& {
    SceneObject& line = AddAt(bench, name, {660, y});
    line.Add<SpriteRenderer>("pond/ladybird", MaterialPtr(), ON_TOP + 1);
    // The line swings between its starting height and that height plus the travel, 3 each way, for
    // as long as it exists. The start is read before the tween moves anything.
    tween::LocalMoveY(line, line, line.LocalPosition().y + travel, 3)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    return line;
  };
  SceneObject& bar = AddAt(bench, "Bar", {660, 700}).SetLocalScale({0.04f, 0.8f, 1});
  auto& stripes = bar.Add<SpriteRenderer>("speech/card", Material::Create("BarRange"), ON_TOP);
  stripes.SetColor(paper::CREAM);
  // The travels have opposite signs, so the two lines draw apart and come back together. C++ does
  // not fix which marker is made first, and nothing here depends on it.
  bar.Add<UpdateBarRanges>(marker("Top line", 520, 0.4f), marker("Bottom line", 800, -0.25f));
  bar.Add<IncrementTime>(stripes, Vec2(3, 5));
  bar.Add<GlobalShaderTime>();
}

// A touch on the bird throws down across it.
void AddDustButton(Bench& bench) {
  SceneObject& button = AddAt(bench, "Dust button", {370, 720});
  button.Add<SphereCollider>(0.55f);
  // The specks hang from an object of their own at the button's place. Its scale of 0.0016 and
  // each speck's 600 multiply to 0.96, so the two numbers must change together.
  SceneObject& specks = bench.World.AddChild("Dust", button.Position()).SetLocalScale(0.0016f);
  button.Add<ColliderButton>().EventPressed.Subscribe(specks, [&specks] {
    // Each press adds six new specks. The sideways part is drawn between -1 and 1 to spread them,
    // while the downward part is the same for all six.
    for (int i = 0; i < 6; ++i) {
      SceneObject& speck = specks.AddChild("Speck").SetLocalScale(600);
      speck.Add<SpriteRenderer>("bird/down", MaterialPtr(), ON_TOP);
      speck.Add<CameraFacing>();
      speck.Add<BirdDust>().Appear({Random::Range(-1.f, 1.f), -1.5f, 0}, {});
    }
  });
}

// Each step waits for the one before, so the cover is held for 0.6 seconds after it has fully
// appeared and before it starts to go.
Routine ShowBriefly(LoadingOverlay& overlay) {
  co_await overlay.Fade(true);
  co_await Seconds(0.6f);
  co_await overlay.Fade(false);
}

void AddLoadingOverlay(Bench& bench) {
  CanvasGroup& cover = ui::AddGroup(bench.Canvas, "Cover");
  // The group starts clear, so the cover is not seen until its button is pressed.
  cover.Alpha = 0;
  ui::AddImage(cover.Object(), "Dark", {.anchors = ui::FILL}, {}, WipeColour()).BlocksPointer =
      true;
  // The leaves are added after the dark sheet, so they lie in front of it.
  AddInterludeLeaves(cover.Object());
  auto& overlay = cover.Object().Add<LoadingOverlay>(cover);
  bench.AddTool("Cover", [&overlay] { ShowBriefly(overlay); });
}

}  // namespace

void BuildTalks(Bench& bench) {
  // The talks are read anew for each tag, and what comes back is the titles of the nodes that
  // carry it.
  const auto tagged = [](const char* tag) {
    return JsonHelper::JsonParser::GetNodeTitlesWithTags(
        DialogueScripts::Text(DialogueScripts::TALKS), {tag});
  };
  bench.World.Add<DebugDialogueRunner>(tagged("Demo"), tagged("Art"));

  GameViewManager& view = *bench.Scene.View;
  SceneObject& trigger = bench.World.AddChild("Trigger");
  // The centre is raised by the radius, so the sphere reaches from 0 to 1 above the trigger and
  // rests on its origin.
  trigger.Add<SphereCollider>(0.5f, Vec3(0, 0.5f, 0));
  trigger.Add<DebugBirdDialogueTrigger>(*bench.Scene.Bird.Body, view);
  bench.AddTool("Branch", [&view] { view.MoveMiddle(); });
  bench.AddTool("Sky", [&view] { view.MoveRight(); });
  AddVariablePanel(bench);
}

void BuildOverlays(Bench& bench) {
  SceneObject& top = ui::AddBox(bench.Canvas, "Readings", {.at = {0, 760}});
  // The tinted sheet is added before the label so that the text lies over it.
  UiImage& bounds = ui::AddImage(top, "Bounds", {}, {}, WithAlpha(paper::RUST, 0.7f));
  // This one label is shared: DebugTextSize and ScreenSizeDebug below are both given it.
  TextLabel& size = ui::AddLabel(top, "Size", {}, "", {.size = 130}, paper::CREAM);
  bounds.Object().Add<DebugTextSize>(size);

  ui::AddLabel(top, "Name", {.at = {-360, -170}}, "Outlines", {.size = 54}, paper::CREAM);
  Slider& slider = ui::AddSlider(top, "Outline scale", {{40, -170}, {460, 100}},
                                 {"menu/track", "menu/fill", "menu/ladybird"},
                                 {.min = 0.25f, .max = 2, .value = 1});
  // The readout, the slider and a second label for its scale are handed over together. The slider
  // runs from 0.25 to 2 and starts at 1.
  top.Add<ScreenSizeDebug>(
      size, slider,
      ui::AddLabel(top, "Scale", {.at = {390, -170}}, "", {.size = 54}, paper::CREAM));
  AddBarRange(bench);
}

void BuildOddments(Bench& bench) {
  std::vector<Ref<SceneObject>> followers;
  for (const float x : {90.f, 130.f}) {
    SceneObject& follower = AddAt(bench, "Follower", {x, 420});
    follower.Add<SpriteRenderer>("bird/sparkle", MaterialPtr(), ON_TOP);
    followers.emplace_back(follower);
  }
  // Followers and cursor are locked to the same depth, the camera's distance. The list is moved,
  // so it must not be used after this.
  bench.World.Add<InputFollow>({.zLocked = stage::CAMERA_DISTANCE}, std::move(followers));

  SceneObject& cursor = AddAt(bench, "Cursor", {});
  cursor.Add<SpriteRenderer>("pond/finger", MaterialPtr(), ON_TOP + 1);
  cursor.Add<CursorHandler>({.zPosition = stage::CAMERA_DISTANCE, .stay = true});

  SceneObject& turntable = AddAt(bench, "Turntable", {360, 270}).SetLocalScale(0.7f);
  turntable.Add<SpriteRenderer>("egg/shell", MaterialPtr(), ON_TOP);
  turntable.Add<ObjectDisplayer>({.rotation = 50});

  // The tablet is the one platform listed, with false, so no state is given here for the others.
  ui::AddLabel(bench.Canvas, "Platform", {.at = {0, 560}}, "This line is hidden on tablets.",
               {.size = 46}, paper::CREAM)
      .Object()
      .Add<PlatformToggle>(std::vector<PlatformToggle::PlatformState>{{Platform::Tablet, false}});
  AddDustButton(bench);
  // This comes last, so the cover is laid over the label added to the same canvas above.
  AddLoadingOverlay(bench);
}

void BuildPeeling(Bench& bench) {
  std::vector<Ref<SceneObject>> layers;
  // These must match the names of the left group's children letter for letter, and ToggleTest gets
  // the layers in this order.
  for (const char* name :
       {"falls/overhang", "Falls", "falls/stones", "falls/banks", "falls/gorge"}) {
    layers.emplace_back(bench.Scene.LeftGroup.FindChild(name));
  }
  // A tool button serves as a status line here: it has no action and cannot be pressed, and its
  // label is passed to ToggleTest.
  Button& status = bench.AddTool("Toggling", [] {});
  status.Interactable = false;
  bench.World.Add<ToggleTest>(*status.Object().GetInChildren<TextLabel>(), std::move(layers));
}

}  // namespace perch::workshop
