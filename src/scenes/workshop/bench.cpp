/*
 * Dresses the main scene as either a menu of benches or one chosen bench. The choice is kept with
 * the app rather than the scene: Open stores it and reloads, and BuildOpenBench reads it when the
 * scene is built again. Everything is built under a sleeping object, which BenchOpener wakes when
 * the view is free and has reached the bench's screen. From then on the opener fades the footer
 * out during talks and back in after them.
 */
#include "scenes/workshop/bench.h"

#include "core/flow/demo_manager.h"
#include "dialogue/dialogue_runner.h"
#include "engine/app.h"
#include "engine/scene/world.h"
#include "mind/bird_brain.h"
#include "scenes/shared/corner_button.h"
#include "scenes/shared/paper.h"
#include "screens/game_view_manager.h"
#include "speech/wavey_effect.h"

namespace perch::workshop {
namespace {

using enum ScreenPosition;

// Above the speech canvas at 10 and the iris at 5, but under the vertical wipe at 90.
constexpr int CANVAS_ORDER = 30;
// The row of tools along the foot of a bench, and each tool's button.
constexpr float TOOLS_WIDTH = 1100;
constexpr float TOOL_WIDTH = 250;
constexpr float TOOL_SPACING = 16;

// The order here is the order in the menu, two to a row. The sixteenth button lies at a height of
// -560, and a seventeenth would land at -710, on top of the bough drawn at the foot of the page.
constexpr BenchPlan BENCHES[] = {
    {"Waddle", "The space bar sends the small bird on.", Default, BuildWalk},
    {"Camera tricks", "Hold the bird to look closer.", Default, BuildCameraTricks},
    {"First song", "The voice before it knew any modes.", Default, BuildFirstSong},
    {"Talks", "Touch the bird: a talk here, a drawing under the sky.", Default, BuildTalks},
    {"Rehearsal", "The bird tries what no script asks of it.", Default, BuildRehearsal},
    {"Easel", "Two brushes, and one step of history.", Right, BuildEasel},
    {"Keys", "Twelve steps of the dots' scale.", Right, BuildKeys},
    {"Pads", "Drag a finger across the colours.", Right, BuildPads},
    {"Scales", "Each leaf is a note of one instrument.", Right, BuildScales},
    {"Waterfall voices", "Play the falls at each age.", Left, BuildWaterfallVoices},
    {"Lotus spiral", "Leaves that settle in a ring.", Left, BuildLotusSpiral},
    {"Floaties", "Play the pad that the beads are on.", Left, BuildFloaties},
    {"Chimes", "One sun plays at random, and one in order.", Left, BuildChimes},
    {"Overlays", "Text bounds, a range of heights, the outline's scale.", Default, BuildOverlays},
    {"Oddments", "A cursor, followers, a turntable. Touch the bird.", Default, BuildOddments},
    {"Peeling", "The scene loses a layer every two seconds.", Left, BuildPeeling},
};

// Outlives the scene. Null stands for the menu.
struct Choice {
  // Points into BENCHES, whose entries live as long as the program, so it still holds after a
  // reload.
  const BenchPlan* plan = nullptr;
};

void Open(const BenchPlan* plan, CanvasGroup& controls) {
  // Turned off first, so that a second press cannot ask for another reload while this one is under
  // way.
  controls.Interactable = false;
  // Must be set before the reload, because the new scene reads it while it is being built.
  App::Current().Get<Choice>().plan = plan;
  Find<DemoManager>()->Reload(false);
}

// Takes the main scene over once it is up, and keeps the label clear of the bird's options.
class BenchOpener : public Component {
public:
  BenchOpener(const Leaf& leaf, ScreenPosition screen, SceneObject& bench, CanvasGroup& footer)
      : _brain(*leaf.Brain), _view(*leaf.View), _screen(screen), _bench(bench), _footer(footer) {}

private:
  void Start() override { Run(); }

  Routine Run() {
    // The main scene has to reach free mode by itself before the bench may take it over.
    co_await Until([this] { return _view.FreeMode(); });
    _brain.SetFreeMode(false);
    if (_screen != Default) co_await _view.Move(_screen);
    _bench.SetActive(true);
    // The menu adds no corner button, so finding none is normal.
    if (auto* back = _bench.GetInChildren<ButtonFadeIn>()) back->FadeIn();

    for (const DialogueRunner& runner = *Find<DialogueRunner>();; co_await NextFrame()) {
      // The target is 1 without a talk and 0 during one. At 4 per second, a full fade takes a
      // quarter of a second.
      _footer.Alpha = MoveTowards(_footer.Alpha, !runner.DialogueRunning, 4 * Time::Delta());
    }
  }

  BirdBrain& _brain;
  GameViewManager& _view;
  ScreenPosition _screen;
  SceneObject& _bench;
  CanvasGroup& _footer;
};

void AddMenu(SceneObject& canvas, CanvasGroup& controls) {
  CanvasGroup& shown = paper::AddPage(canvas, "Workshop");
  // The page is made visible at once, as the sleeping bench above it already hides it until its
  // time.
  shown.Alpha = 1;
  SceneObject& page = shown.Object().SetActive(true);
  ui::AddLabel(page, "Title", {.at = {0, 760}}, "Workshop", {.size = 104}, paper::INK);
  ui::AddImage(page, "Underline", {.at = {0, 690}, .size = {520, 24}}, "menu/underline");
  ui::AddLabel(page, "Subtitle", {.at = {0, 620}}, "First tries and tools", {.size = 50},
               paper::SEPIA)
      .Object()
      .Add<RangeWaveyEffect>(6, 10);
  ui::AddImage(page, "Bough", {.at = {30, -765}, .size = {480, 240}}, "menu/bough");

  for (int i = 0; const BenchPlan& plan : BENCHES) {
    // Even entries go left and odd ones right, and the whole-number division gives the row. Entry
    // 5 lands at 230, 490 - 150 * 2 = 190.
    const Vec2 at{i % 2 == 0 ? -230 : 230, 490 - 150 * (i / 2)};
    Button& button = ui::AddButton(page, plan.Name, {at, {440, 130}}, "menu/button");
    ui::AddCaption(button, plan.Name, 50, paper::INK);
    // The plan is captured by reference to its entry in the table, so its address is what Open
    // stores.
    button.EventClick.Subscribe(button, [&plan, &controls] { Open(&plan, controls); });
    ++i;
  }
}

void AddLabel(SceneObject& footer, const BenchPlan& plan) {
  UiImage& slip = ui::AddImage(footer, "Slip", {{0, 120}, {1080, 190}}, "speech/option");
  slip.PixelsPerUnitMultiplier = 0.8f;
  slip.BlocksPointer = true;
  ui::AddLabel(slip.Object(), "Name", {.at = {0, 34}}, plan.Name, {.size = 62}, paper::INK);
  ui::AddLabel(slip.Object(), "Hint", {{0, -36}, {900, 60}}, plan.Hint,
               {.size = 40, .minSize = 28, .wrap = false}, paper::SEPIA);
}

}  // namespace

// The action runs at every click, long after the builder has returned, so it must not refer to the
// builder's locals or to the Bench itself.
Button& Bench::AddTool(const std::string& caption, std::function<void()> action) const {
  Button& button = paper::AddToolButton(Tools, caption, {}, TOOL_WIDTH);
  button.EventClick.Subscribe(button, std::move(action));
  return button;
}

// The row leaves the footer here, so it no longer fades while the bird talks. Its old offset of
// 285 is cleared, or it would be added to the new place.
void Bench::MoveToolsToTop() const {
  SceneObject& top = ui::AddBox(Canvas, "Top", {.at = {70, -90}, .anchors = ui::TOP});
  Tools.SetParent(top).SetLocalPosition({0, 0, 0}).SetLocalScale(0.85f);
}

SceneObject& Bench::AddCard(SceneObject& canvas) {
  SceneObject& card = ui::AddBox(canvas, "Card", {.at = {0, 330}});
  paper::AddSheet(card, "menu/card").Get<UiImage>()->BlocksPointer = true;
  return card;
}

std::span<const BenchPlan> Benches() { return BENCHES; }

void BuildOpenBench(Leaf& leaf) {
  const BenchPlan* plan = App::Current().Get<Choice>().plan;
  // Put to sleep before anything is added, so that nothing in the bench starts early.
  SceneObject& world = leaf.Root.AddChild("Bench").SetActive(false);
  SceneObject& canvas = ui::AddCanvas(world, "Paper", {.sortingOrder = CANVAS_ORDER}).Object();
  auto& controls = canvas.Add<CanvasGroup>();
  CanvasGroup& footer = ui::AddGroup(canvas, "Footer", {.anchors = ui::BOTTOM});
  // Sits on the root, because on the sleeping bench it would never start and so could never wake
  // it.
  leaf.Root.Add<BenchOpener>(leaf, plan ? plan->Screen : Default, world, footer);
  if (!plan) return AddMenu(canvas, controls);

  AddLabel(footer.Object(), *plan);
  const CornerButton back = AddCornerButton(canvas, "Menu", "controls/back", true);
  back.Control.EventClick.Subscribe(controls, [&controls] { Open(nullptr, controls); });

  Bench bench{
      leaf, world, canvas,
      ui::AddRow(footer.Object(), "Tools", {{0, 285}, {TOOLS_WIDTH, 100}}, TOOL_SPACING).Object()};
  // Runs before the row is measured, since the builder decides how many tools there are and may
  // move the row.
  plan->Build(bench);
  // More tools than the row holds are drawn smaller, so that every one can be reached.
  const float wanted = bench.Tools.ChildCount() * (TOOL_WIDTH + TOOL_SPACING) - TOOL_SPACING;
  // Four tools need 4 * 266 - 16 = 1048 and fit. Five need 1314, so the row shrinks to about 0.84.
  // Multiplying keeps an earlier scale: a row moved to the top ends at about 0.71.
  if (wanted > TOOLS_WIDTH)
    bench.Tools.SetLocalScale(bench.Tools.LocalScale() * TOOLS_WIDTH / wanted);
}

}  // namespace perch::workshop
