/*
 * Stages the main scene with a bird of age 2 and a DemoSequence that waits for one button press.
 * BuildDemo closes the rooms, puts the title and the gathered controls at alpha 0, and hands both
 * groups to the sequence.
 */
#include "modes/demo_sequence.h"
#include "scenes/modes/modes.h"
#include "scenes/modes/staging.h"
#include "scenes/shared/paper.h"

namespace perch {
namespace {

void BuildDemo(Leaf& leaf) {
  CloseRooms(leaf);
  SceneObject& controls = leaf.Controls->Object();
  CanvasGroup& logo = ui::AddGroup(controls, "Title");
  logo.Alpha = 0;
  // SetActive gives back the object, so the logo's group is switched off as well as transparent.
  AddTitleLogo(logo.Object().SetActive(false));
  CanvasGroup& later = GatherControls(leaf, {"Pause", "Left Arrow", "Right Arrow"});
  later.Alpha = 0;
  auto& demo =
      leaf.Root.AddChild("Demo").Add<DemoSequence>({.mainDialogueStartNode = "DemoHello",
                                                    .drawingDialogueStartNode = "DemoDrawing",
                                                    .rainingDialogueStartNode = "DemoRain"},
                                                   logo, later);

  // Whoever gives the demo presses this before handing it over.
  Button& begin = paper::AddButton(controls, "Demo_Begin", {0, -880}, 620);
  // The button goes inactive before Init, so that a second press cannot start the sequence again.
  begin.EventClick.Subscribe(demo, [&demo, &begin] {
    begin.Object().SetActive(false);
    demo.Init();
  });
}

}  // namespace

void StartDemo() {
  StageMainScene(2, BuildDemo);
  EnterMainSceneQuietly();
}

}  // namespace perch
