/*
 * Plays a finger against real canvases: Swipe feeds presses, moves and a release to Input and runs
 * the app between them, and the tests then read clicks or values. Layout and painting are checked
 * without a touch, by stepping the app or calling the painter. Where no test resizes it, the
 * window is 540 by 960 pixels over a canvas 1200 units wide, so one pixel is about 2.22 units.
 */
#include "engine/ui/ui.h"

#include <gmock/gmock.h>

#include "engine/app.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/screen.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_painter.h"

namespace perch {
namespace {

class UiTest : public testing::Test {
protected:
  // Touches each point in turn with one finger, and lifts it at the last.
  void Swipe(std::vector<Vec2> points) {
    // The list must not be empty; a single point makes a tap.
    Input::Press(0, points.front());
    for (const Vec2& point : points) {
      Input::Move(0, point);
      app.RunFor(0.05f);
    }
    Input::Release(0, points.back());
    app.RunFor(0.05f);
  }
  Button& CountedButton(SceneObject& parent, const ui::Place& place) {
    Button& button = ui::AddButton(parent, "Button", place);
    button.EventClick.Subscribe(button, [this] { ++clicks; });
    return button;
  }
  static Vec2 Middle(const Component& element) {
    return element.Object().Get<UiRect>()->ScreenRect().Centre();
  }

  // Members are initialised in the order they stand: scene is taken from the world once app
  // exists, and canvas is built inside scene.
  App app;
  SceneObject& scene = World::Current().AddScene("Test");
  SceneObject& canvas = ui::AddCanvas(scene, "Canvas").Object();
  int clicks = 0;
};

TEST_F(UiTest, AnchoredElementsKeepTheirPlaceInEveryWindowShape) {
  SceneObject& page = ui::AddBox(canvas, "Page", {.size = {-100, -100}, .anchors = ui::FILL});
  SceneObject& corner = ui::AddBox(page, "Corner", {.at = {-10, -20}, .anchors = ui::TOP_RIGHT});
  corner.SetLocalPosition(corner.LocalPosition() + Vec3(-5, 0, 0));
  // A window of 540 by 1170 gives a canvas of 1200 by 2600, measured from its centre: 600 - 50
  // (the page's inset) - 10 - 5 (the later shift) = 535, and 1300 - 50 - 20 = 1230.
  const std::pair<glm::ivec2, Vec2> shapes[] = {
      {{540, 1170}, {535, 1230}}, {{768, 1024}, {735, 996.7f}}, {{540, 960}, {535, 996.7f}}};
  for (const auto& [window, expected] : shapes) {
    Screen::Resize(window.x, window.y);
    app.Step();
    EXPECT_NEAR(glm::distance(Vec2(corner.Position()), expected), 0, 0.1) << window.y;
  }
}

TEST_F(UiTest, AClickBeginsAndEndsOnTheButton) {
  const Vec2 on = Middle(CountedButton(canvas, {.at = {300, -500}, .size = {200, 100}}));
  const Vec2 off(10, 10);
  Swipe({on, off});
  Swipe({off, on});
  Input::Press(0, on);
  app.RunFor(0.05f);
  Input::CancelAll();
  app.RunFor(0.05f);
  EXPECT_EQ(clicks, 0);
  Swipe({on, off, on});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, GroupsCoversAndClipsDecideWhatATouchReaches) {
  CanvasGroup& group = ui::AddGroup(canvas, "Group", {.size = {100, 100}});
  const Vec2 on = Middle(CountedButton(group.Object(), {.size = {600, 600}}));

  group.Interactable = false;
  Swipe({on});
  // A group that is not interactable still stops the touch; one that does not block lets it
  // through.
  EXPECT_TRUE(Pointer::IsOverUi(on));
  group.Interactable = true;
  group.BlocksPointer = false;
  Swipe({on});
  EXPECT_FALSE(Pointer::IsOverUi(on));
  group.BlocksPointer = true;

  Canvas& other = ui::AddCanvas(scene, "Other", {.sortingOrder = 1});
  ui::AddImage(other.Object(), "Cover", {.anchors = ui::FILL}, "").BlocksPointer = true;
  Swipe({on});
  other.SetSortingOrder(-1);
  group.Object().Add<UiClip>();
  // 60 pixels are 133 units: still on the button, which reaches 300 from its middle, but outside
  // the group's clip, which reaches 50.
  Swipe({on + Vec2(60, 0)});
  EXPECT_EQ(clicks, 0);
  Swipe({on});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, CameraAndWorldCanvasesAreTouchedThroughTheirCamera) {
  auto& camera = scene.AddChild("Camera", {3, 0, 6}).SetLocalEuler({0, 180, 0}).Add<Camera>();
  Canvas& fitted =
      ui::AddCanvas(scene, "Fitted", {.space = CanvasSpace::Camera, .camera = &camera});
  const Vec2 right = Middle(CountedButton(fitted.Object(), {.at = {400, 0}, .size = {90, 90}}));
  // 400 units are 180 pixels, counted from the middle of the window: 270 + 180 = 450.
  EXPECT_NEAR(glm::distance(right, Vec2(450, 480)), 0, 0.1);
  Swipe({right});

  Canvas& placed = ui::AddCanvas(scene, "Placed", {.space = CanvasSpace::World, .camera = &camera});
  placed.Object().SetPosition({3, 1, 0}).SetLocalScale(0.01f);
  CountedButton(placed.Object(), {.size = {50, 50}});
  Swipe({Vec2(camera.WorldToScreenPoint({3, 1, 0}))});
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, ASliderFollowsADragThatLeavesIt) {
  Slider& slider = ui::AddSlider(canvas, "Slider", {.size = {800, 100}}, {}, {.max = 4});
  // 90 pixels are 200 of the slider's 800 units, a quarter of its range of 4, so the value goes
  // from 2 to 3 although the finger has left the slider upwards.
  Swipe({Middle(slider), Middle(slider) + Vec2(90, 300)});
  EXPECT_NEAR(slider.Value(), 3, 0.01);
  EXPECT_NEAR(slider.Object().FindChild("Handle")->LocalPosition().x, 200, 0.5);
  Swipe({Middle(slider), {539, 0}});
  EXPECT_EQ(slider.Value(), 4);
}

TEST_F(UiTest, AColumnClosesTheGapOfAnInactiveChild) {
  SceneObject& column = ui::AddColumn(canvas, "Column", {.size = {500, 900}}, 20).Object();
  for (const float height : {100, 50, 60}) ui::AddBox(column, "Row", {.size = {200, height}});
  column.Child(1).SetActive(false);
  app.Step();
  // The two active rows and one gap take 100 + 20 + 60 = 180, centred on 0: the first row's middle
  // is at 90 - 50 = 40, the last one's at -90 + 30 = -60.
  EXPECT_EQ(column.Child(0).LocalPosition(), Vec3(0, 40, 0));
  EXPECT_EQ(column.Child(2).LocalPosition(), Vec3(0, -60, 0));
}

TEST_F(UiTest, ALabelIsOneBatchAndKeepsItsColoursWhenRestyled) {
  CanvasGroup& group = ui::AddGroup(canvas, "Group");
  TextLabel& label = ui::AddLabel(group.Object(), "Label", {.size = {900, 200}}, "a b한");
  group.Alpha = 0.5f;
  label.Quads()[0].Colour.a = 0;
  label.Style.size = 90;

  DrawList list;
  UiPainter(list).Paint(canvas);
  EXPECT_EQ(list.Batches().size(), 1u);
  // Two quads of four corners: the space has none, and the first letter, made transparent, is left
  // out. A restyle that lost its colour would give 12.
  ASSERT_EQ(list.Corners().size(), 8u);
  EXPECT_EQ(list.Corners()[0].Tint.a, 0.5f);
}

}  // namespace
}  // namespace perch
