#pragma once

#include <array>

#include "engine/math/math.h"

// The geometry of the main scene, which every builder places its pieces by.
//
// The camera stands at z = CAMERA_DISTANCE and looks along -z, so the right of the screen is the
// world's -x. The tree and the perches lie at z = 0; the waterfall and the hills lie far behind, at
// FAR_Z, and slide past more slowly when the camera pans. Places are easiest to give as a pixel of
// a screen's picture: 720 x 1280, y down. Every window shows that whole picture: a tall one shows
// more above and below it, a wide one more at its sides.
namespace perch::stage {

inline constexpr float PICTURE_WIDTH = 720;
inline constexpr float PICTURE_HEIGHT = 1280;
// Picture pixels to a world unit at z = 0.
inline constexpr float PIXELS_PER_UNIT = 288;

inline constexpr float CAMERA_DISTANCE = 6;
// Vertical, in degrees. A window narrower than the picture keeps the picture's width instead.
inline constexpr float FIELD_OF_VIEW = 40.646f;
inline constexpr float PICTURE_ASPECT = PICTURE_WIDTH / PICTURE_HEIGHT;
// The turn of the camera, and of anything flat that faces it.
inline constexpr Vec3 FACING{0, 180, 0};
// How far the camera may tilt, in degrees: the scenery reaches just that far beyond any window.
inline constexpr Vec3 TILT_LIMITS{1, 1, 0};

// The world x of the centre of each screen.
inline constexpr float WATERFALL_X = 4.5f;
inline constexpr float BRANCH_X = 0;
inline constexpr float WEATHER_X = -4.5f;

inline constexpr float FAR_Z = -9;
// The pond is level at this height. It runs from the waterfall's foot, at FAR_Z, to the camera.
inline constexpr float WATER_Y = -2;

// The size in the world of one picture pixel at a depth.
constexpr float PixelSize(float z) {
  return (CAMERA_DISTANCE - z) / (CAMERA_DISTANCE * PIXELS_PER_UNIT);
}

// The world point at depth `z` that shows at a pixel of the screen centred on `screenX`.
constexpr Vec3 At(float screenX, Vec2 pixel, float z = 0) {
  return {screenX - (pixel.x - PICTURE_WIDTH / 2) * PixelSize(z),
          (PICTURE_HEIGHT / 2 - pixel.y) * PixelSize(z), z};
}

// The point of the pond that shows at a pixel of the waterfall screen, below y = 870.
constexpr Vec3 OnWater(Vec2 pixel) {
  const float distance =
      -WATER_Y * CAMERA_DISTANCE * PIXELS_PER_UNIT / (pixel.y - PICTURE_HEIGHT / 2);
  return At(WATERFALL_X, pixel, CAMERA_DISTANCE - distance);
}

// A rectangle of a screen's picture, in pixels.
struct Area {
  float left, top, right, bottom;
};

// Where the scenery stays calm behind the bird's words.
inline constexpr Area WATERFALL_SPEECH{80, 40, 640, 210};
inline constexpr Area BRANCH_SPEECH{70, 80, 650, 280};
inline constexpr Area WEATHER_SPEECH{60, 470, 660, 680};

// The falling water, at FAR_Z.
inline constexpr Area FALLS{240, 350, 520, 840};

// The stretch of a branch that the bird may walk: the Bezier points of its top edge, from the left
// of the screen to the right.
using Perch = std::array<Vec3, 4>;

inline constexpr Perch MAIN_PERCH{At(BRANCH_X, {280, 900}), At(BRANCH_X, {347, 898}),
                                  At(BRANCH_X, {413, 901}), At(BRANCH_X, {480, 891})};
inline constexpr float FRONT_PERCH_Z = 0.3f;
inline constexpr Perch FRONT_PERCH{
    At(BRANCH_X, {310, 1082}, FRONT_PERCH_Z), At(BRANCH_X, {360, 1080}, FRONT_PERCH_Z),
    At(BRANCH_X, {410, 1074}, FRONT_PERCH_Z), At(BRANCH_X, {460, 1076}, FRONT_PERCH_Z)};
inline constexpr Perch WATERFALL_PERCH{At(WATERFALL_X, {520, 702}), At(WATERFALL_X, {550, 706}),
                                       At(WATERFALL_X, {580, 704}), At(WATERFALL_X, {610, 696})};
// The point between the bird's feet on the weather screen, where the branch is level.
inline constexpr Vec3 WEATHER_PERCH = At(WEATHER_X, {175, 1078});

// The bird is 1.46 units tall at scale 1, its size on the branch screen.
inline constexpr float WATERFALL_BIRD_SCALE = 0.4f;
inline constexpr float WEATHER_BIRD_SCALE = 0.46f;

// Sorting orders, back to front. Each band runs up to the next.
namespace order {
inline constexpr int SKY = -1000;
inline constexpr int STARS = -980;
inline constexpr int MOON = -960;
inline constexpr int CLOUDS = -940;
inline constexpr int HILLS = -880;
inline constexpr int CLIFFS = -800;
inline constexpr int FALLS = -780;
inline constexpr int BANKS = -760;
inline constexpr int POND_SURFACE = -700;
inline constexpr int POND_TOYS = -650;
inline constexpr int RAIN = -500;
inline constexpr int OVERHANG = -450;
inline constexpr int TREE = -300;
inline constexpr int BRANCHES = -100;
inline constexpr int BIRD = 0;
inline constexpr int FRONT_LEAVES = 100;
inline constexpr int FRUIT = 200;
inline constexpr int EFFECTS = 300;
inline constexpr int TRAILS = 400;
}  // namespace order

}  // namespace perch::stage
