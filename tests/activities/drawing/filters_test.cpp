/*
 * Runs brush filters on real lines and checks the points they let through. Stamps builds a brush
 * from a chain of filters, adds a probe behind them and draws a line with it through the
 * controller, one app step per point. Most tests compare the recorded positions, colours or
 * rotations with values worked out by hand; the pinch test sends touches instead and looks at the
 * camera.
 */
#include "activities/drawing/pigmora/filters.h"

#include <gmock/gmock.h>

#include "activities/drawing/easel.h"
#include "activities/drawing/pigmora/filters/make.h"
#include "engine/render/material.h"

namespace perch::pigmora::filters {
namespace {

struct BrushFilters : testing::Test, Easel {
  // Draws a line through the points, a step apart, and gives each stamp that reached the canvas.
  std::vector<Point> Stamps(std::vector<Filter> chain, const std::vector<Vec2>& points) {
    std::vector<Point> stamps;
    // The probe stands after the chain and before the renderer, so it sees points as the chain
    // left them. Each stamp is copied, since the context's points change as the line goes on.
    chain.push_back(EachPoint(BOTH, [&](Point& point, BrushContext& context) {
      if (point.Status == PointStatus::ReadyToApply) stamps.push_back(point);
      mostKept = std::max(mostKept, context.Points.size() + context.BasePoints.size());
    }));
    chain.push_back(RenderSwatchCB());
    crayon.Brush = std::make_shared<Brush>(
        Brush{"Test", Chain(chain), Material::Create("Unlit/Transparent"), {1, 1}, {2, 2}});
    controller.BeginLine(crayon, 0, points.front());
    for (size_t i = 1; i < points.size(); ++i) {
      app.Step();
      controller.ContinueLine(0, points[i]);
    }
    // The last point is given twice, by ContinueLine and again here, without a step between.
    // Chains must not stamp it twice.
    controller.EndLine(0, points.back());
    return stamps;
  }

  // The largest number of points held at one time. It is not reset between calls to Stamps.
  size_t mostKept = 0;
};

TEST_F(BrushFilters, InterpolatorsStampEvenlyOnceAndForgetWhatIsBehindThem) {
  // Neighbouring points are 100 / 9, about 11 units, apart, so a spacing of 4 needs two or three
  // stamps between them.
  std::vector<Vec2> circle;
  for (int i = 0; i <= 200; ++i)
    circle.push_back(100.0f * Vec2(std::cos(i / 9.0f), std::sin(i / 9.0f)));
  for (const Filter& interpolator : {LinearInterpolator(4), SplineInterpolator(4)}) {
    const auto stamps = Stamps({interpolator}, circle);
    EXPECT_EQ(stamps.front().Position, circle.front());
    EXPECT_EQ(stamps.front().Velocity, 0);
    // The end may lie up to one spacing beyond the last stamp.
    EXPECT_LE(glm::distance(stamps.back().Position, circle.back()), 4);
    for (size_t i = 1; i < stamps.size(); ++i) {
      ASSERT_NEAR(glm::distance(stamps[i].Position, stamps[i - 1].Position), 4, 0.05f) << i;
    }
    // Over two hundred points go in, so a chain that kept them all would be far above this.
    EXPECT_LT(mostKept, 16u);
  }
}

TEST_F(BrushFilters, WithNoSpacingOnlyTheFirstPointIsDrawn) {
  // With no spacing there is no next place along the line to stamp.
  crayon.Spacing = 0;
  EXPECT_EQ(Stamps({LinearInterpolator()}, {{0, 0}, {50, 0}}).size(), 1u);
  EXPECT_TRUE(log.Contains("Spacing must be greater than 0"));
}

TEST_F(BrushFilters, SelectionFiltersKeepTheRightInputPoints) {
  // Holds a repeat at 10 and a short step from 10 to 12. Removing duplicates drops only the
  // repeat, while a least distance of 5 drops 12 as well.
  const std::vector<Vec2> input{{0, 0}, {10, 0}, {10, 0}, {12, 0}, {30, 0}};
  const Filter clone = CloneLastBasePointToPoints();
  const std::pair<std::vector<Filter>, std::vector<float>> cases[] = {
      {{RemoveDuplicateLastInputPositions(), clone, SetLastPointReadyToApply()}, {0, 10, 12, 30}},
      {{clone, IgnorePositionsCloseThanSpacing(5), SetLastPointReadyToApply()}, {0, 10, 30}},
      {{clone, SetLastBasePointStatus(PointStatus::ReadyToApply, FirstPoint | LastPoint)}, {0, 30}},
      {{clone, SetReadyAllPointsExceptLast()}, {0, 10, 10, 12, 30}},
      {{clone, DrawFirstPoint()}, {0}},
      {{FloodFillFilter()}, {0}},
  };
  for (const auto& [chain, expected] : cases) {
    std::vector<float> xs;
    for (const Point& stamp : Stamps(chain, input)) xs.push_back(stamp.Position.x);
    EXPECT_EQ(xs, expected);
  }
}

TEST_F(BrushFilters, PropertiesFollowThePathAndTheSpeed) {
  // Ten units a step is 600 a second.
  const Point last =
      Stamps({LinearInterpolator(5), AlignAlongPath(10), BindColorToLineConfig(),
              BindScaleToVelocity({1, 0}, {0, 2400}), BindColorToScale(ChangeType::Alpha),
              BindHueOffsetToVelocity({0, 0}, {-1 / 3.0f, 100})},
             {{0, 0}, {0, 10}, {0, 20}})
          .back();
  // The path runs straight up, which is 90 degrees, and the filter adds its 10.
  EXPECT_NEAR(last.Rotation, 100, 0.01f);
  // 600 is a quarter of 2400, so the scale falls from 1 to 0.75 and becomes the alpha. The hue
  // offset reaches its limit of -1/3 at a speed of 100, which turns red into blue.
  EXPECT_LT(glm::distance(last.PointColor.GetColor(), Color(0, 0, 1, 0.75f)), 0.01f);
}

TEST_F(BrushFilters, TwoFingersPinchTheViewInsteadOfDrawing) {
  crayon.Brush = std::make_shared<Brush>(Brush{.StartFilter = CameraControllFilter()});
  Input::Press(1, {140, 200});
  Input::Press(2, {160, 200});
  app.Step();
  Input::Move(1, {100, 200});
  Input::Move(2, {200, 200});
  app.Step();
  // The fingers go from 20 to 100 apart. Half of those 80 units comes off the starting size of
  // 200, leaving 160.
  EXPECT_FLOAT_EQ(controller.GetCamera().OrthographicSize, 200 - 80 * 0.5f);
}

}  // namespace
}  // namespace perch::pigmora::filters
