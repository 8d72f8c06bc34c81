/*
 * Draws small pictures stored as text, by moving the hand as a player would. A sketch is a list of
 * crayons with their strokes. For each, DrawSketch picks the nearest crayon on the screen, splits
 * the strokes into curves, and has each curve mapped to the screen and traced smoothly through its
 * points.
 */
#include "playtest/player/sketches.h"

#include <sstream>

#include "engine/math/path.h"
#include "engine/scene/world.h"
#include "engine/screen.h"
#include "engine/ui/ui.h"
#include "playtest/player/hand.h"

namespace perch::playtest {
namespace {

// INK is the box's first crayon, which stands out most from the paper.
enum Wish : uint32_t {
  INK = 0,
  RED = 0xd84040,
  GOLD = 0xf0a030,
  GREEN = 0x50a050,
  BLUE = 0x3c88c8
};

// Curves through points on a sheet of 100 by 100, y down. A point given twice is a corner, and "|"
// lifts the crayon.
struct Strokes {
  Wish Crayon;
  // Pairs of x and y parted by spaces: "42 51 48 48" is (42, 51), then (48, 48).
  const char* Points;
};

// Strokes are drawn in the order listed, so later crayons go over earlier ones. A closed shape
// ends on the point it began with.
const std::vector<Strokes> SKETCHES[] = {
    // A bird.
    {{GREEN, "8 86 35 83 65 84 92 79 | 76 82 80 71 89 68 89 68 86 77 76 82"},
     {GOLD, "76 30 90 35 90 35 76 41 | 46 72 45 83 | 57 71 58 83"},
     {INK, "9 30 22 42 36 42 44 26 58 17 72 23 76 40 72 60 54 72 32 68 17 52 9 30 | 64 32 64 34"},
     {RED, "56 49 50 59 39 59 31 51 | 57 16 52 8 | 61 16 63 7"}},
    // A snail.
    {{GREEN, "6 88 30 86 60 89 94 86 | 10 86 6 74 | 15 86 17 76"},
     {RED, "42 51 48 48 46 40 36 39 30 50 37 62 53 61 60 46 52 29 33 27 18 42 20 62 30 71"},
     {INK,
      "12 78 30 72 55 71 66 62 70 47 80 42 87 50 84 68 72 79 40 80 12 78 | 74 42 70 27 | "
      "83 41 89 27 | 78 53 78 55"},
     {GOLD, "10 14 24 14 | 17 7 17 21"}},
    // A plum.
    {{RED,
      "50 35 34 30 19 42 17 64 31 84 50 89 70 83 82 62 78 40 64 30 50 35 | "
      "50 37 57 55 55 76 | 32 46 28 55 29 64"},
     {GREEN, "51 21 62 9 84 10 84 10 72 22 51 21"},
     {INK, "50 35 49 22 42 10"}},
    // A house.
    {{GREEN, "5 89 30 87 60 89 95 87"},
     {INK, "24 50 24 86 | 76 50 76 86 | 66 33 66 20 66 20 74 20 74 20 74 40"},
     {RED, "13 51 50 19 50 19 87 51 87 51 13 51 | 35 86 35 68 42 62 49 68 49 86"},
     {GOLD, "58 61 68 61 68 61 68 72 68 72 58 72 58 72 58 61 | 17 11 23 17 17 23 11 17 18 11"},
     {BLUE, "72 13 78 8 85 11 92 6"}},
    // A boat on the waves.
    {{BLUE,
      "5 76 16 80 27 73 27 73 38 80 50 73 50 73 62 80 73 73 73 73 84 80 95 75 | "
      "16 89 27 92 38 87 38 87 50 92 62 87 62 87 73 92 84 88"},
     {RED, "20 59 80 59 80 59 68 71 68 71 32 71 32 71 20 59 | 48 9 35 13 35 13 48 18"},
     {GOLD, "54 17 68 32 75 51 75 51 54 51 54 51 54 17"},
     {INK, "48 58 48 8 | 8 32 14 29 19 34 19 34 24 29 30 31"}},
    // The sun.
    {{RED,
      "50 17 50 6 | 73 27 81 19 | 83 50 94 50 | 73 73 81 81 | 50 83 50 94 | 27 73 19 81 | "
      "17 50 6 50 | 27 27 19 19"},
     {GOLD, "50 25 68 32 75 50 68 68 50 75 32 68 25 50 32 32 52 25"},
     {INK, "41 43 41 46 | 59 43 59 46 | 39 57 45 63 55 63 61 57"}}};

// Crayons are the pointer targets whose parent is named "Colours". If there are none, or the
// chosen one is out of reach, the crayon is left as it was and drawing goes on.
void PickCrayon(Hand& hand, Wish wish) {
  std::vector<PointerTarget*> crayons = FindAll<PointerTarget>();
  std::erase_if(crayons, [](auto* crayon) { return crayon->Object().Parent()->Name != "Colours"; });
  if (crayons.empty()) return;
  const auto unlikeness = [wish](PointerTarget* crayon) {
    return glm::length(Vec3(crayon->Object().GetInChildren<UiImage>()->GetColor() - Rgb(wish)));
  };
  // INK skips the comparison by colour. For the others the smallest distance in colour wins, so
  // the box need not hold the exact shade.
  const PointerTarget* best = wish == INK ? crayons[0] : std::ranges::min(crayons, {}, unlikeness);
  if (const auto point = Hand::Reach(best->Object())) hand.Tap(*point);
}

void DrawCurve(Hand& hand, const std::string& numbers) {
  constexpr int STEPS_BETWEEN_POINTS = 4;
  // At 540 by 960 the unit is 216, the centre is (270, 626.88) and one step on the sheet is 4
  // pixels. The point "8 86" lands at (102, 482.88). Since y runs down on the sheet and up on the
  // screen, it is taken as 50 - y.
  const float unit = std::min(Screen::Size().x, Screen::Size().y * 9 / 16) * 0.4f;
  const Vec2 centre = Screen::Size() / 2.0f + Vec2(0, unit * 0.68f);
  std::vector<Vec2> points;
  std::istringstream in(numbers);
  for (float x, y; in >> x >> y;) points.push_back(centre + Vec2(x - 50, 50 - y) * unit / 54.f);

  const int last = static_cast<int>(points.size()) - 1;
  // A curve needs a neighbour on either side of each stretch. Clamping repeats the end points
  // where there is none.
  const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
  hand.Press(points[0]);
  for (int i = 0; i < last; ++i) {
    // Between doubled points there is nothing to trace. The stretches on either side see the
    // double as their neighbour, so the curve arrives and leaves without rounding the turn.
    if (at(i) == at(i + 1)) continue;
    // Every stretch takes the same number of steps, so the hand moves faster over long ones.
    hand.Trace([&](float t) { return CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t); },
               STEPS_BETWEEN_POINTS * Time::STEP);
  }
  hand.Lift();
}

}  // namespace

void DrawSketch(Hand& hand, int number) {
  // Numbers past the end wrap round: with six sketches, 7 draws the snail.
  for (const Strokes& strokes : SKETCHES[number % std::size(SKETCHES)]) {
    PickCrayon(hand, strokes.Crayon);
    std::istringstream curves(strokes.Points);
    for (std::string curve; std::getline(curves, curve, '|');) DrawCurve(hand, curve);
  }
}

}  // namespace perch::playtest
