/*
 * Builds the waterfall screen's moving water: two falling sheets, the foam and spray around them,
 * and the ripples and shimmer on the pond. BuildWaterfall calls one function for each of these
 * parts, and all of them hang their objects from leaf.LeftGroup. Meshes are made here point by
 * point from picture pixels, and Weave joins their vertices into triangles. The pieces of a part
 * share a material, so a change of season or night that the Kit makes to it reaches them together.
 */
#include "engine/assets/assets.h"
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "pond/foam_animation.h"
#include "pond/slow_sine.h"
#include "pond/waterfall_foam_deform.h"
#include "pond/waterfall_helper.h"
#include "pond/waterfall_ripples.h"
#include "scenes/leaf/leaf.h"

namespace perch {
namespace {

// The banks, at -760, lie between the two: ledge foam at -770 goes behind them, and foot foam at
// -740 in front.
constexpr int LEDGE_FOAM_ORDER = stage::order::FALLS + 10;
constexpr int FOOT_FOAM_ORDER = stage::order::BANKS + 20;
// Where the water meets the pond, in the picture.
constexpr Vec2 FOOT{378, 870};

// A sheet of falling water, by its corners in the picture.
struct Sheet {
  float top, bottom;
  Vec2 lip, foot;  // Left and right.
};
// The upper sheet ends at 556 and the lower begins at 540, so they overlap by 16 pixels and leave
// no gap at the ledge.
constexpr Sheet SHEETS[] = {{354, 556, {310, 438}, {280, 450}}, {540, 872, {276, 452}, {222, 532}}};

// A bank of foam, and which of the four waves it rides.
struct Billow {
  const char* sprite;
  Vec2 pixel;
  // `wave` indexes the list in AddFoam without a check, so it must stay within 0 to 3.
  int order, wave;
};
constexpr Billow BILLOWS[] = {
    {"foam/lip", {375, 359}, LEDGE_FOAM_ORDER, 3},
    {"foam/ledge-a", {320, 546}, LEDGE_FOAM_ORDER, 2},
    {"foam/ledge-b", {420, 553}, LEDGE_FOAM_ORDER, 3},
    {"foam/ledge-b", {362, 561}, LEDGE_FOAM_ORDER + 1, 1},
    {"foam/mist", {288, 832}, LEDGE_FOAM_ORDER, 1},
    {"foam/mist", {472, 826}, LEDGE_FOAM_ORDER, 0},
    {"foam/flecks", {385, 918}, FOOT_FOAM_ORDER, 1},
    {"foam/billow-a", {340, 856}, FOOT_FOAM_ORDER, 0},
    {"foam/billow-b", {478, 868}, FOOT_FOAM_ORDER + 1, 1},
    {"foam/billow-c", {270, 882}, FOOT_FOAM_ORDER + 2, 2},
    {"foam/billow-c", {408, 892}, FOOT_FOAM_ORDER + 3, 3},
};

SceneObject& AddFar(SceneObject& parent, std::string name, Vec2 pixel) {
  return AddAtPixel(parent, std::move(name), stage::WATERFALL_X, pixel, stage::FAR_Z);
}

// Joins a grid of vertices, given row by row, into triangles.
void Weave(Mesh& mesh, size_t columns) {
  // Each vertex that has a neighbour to the right and a row below starts a cell of two triangles.
  // With 9 columns and 25 rows the last start is 214, whose far corner is 224, the final vertex.
  // The last column is skipped, or its cells would wrap round to the next row. Rows must be
  // complete, and an empty mesh gets no triangles.
  for (size_t i = 0; i + columns + 1 < mesh.Vertices.size(); ++i) {
    if (i % columns == columns - 1) continue;
    for (const size_t corner : {i, i + 1, i + columns, i + 1, i + columns + 1, i + columns}) {
      mesh.Triangles.push_back(static_cast<VertexIndex>(corner));
    }
  }
}

MeshPtr SheetMesh(const Sheet& sheet) {
  constexpr int ROWS = 24;
  constexpr int COLUMNS = 9;
  auto mesh = std::make_shared<Mesh>();
  // Repeats follow the sheet's size in pixels, so the streaks look equally large on both: the
  // upper is 170 wide at its foot and repeats 0.52 times, the lower is 310 and repeats 0.94 times.
  const Vec2 repeats(std::abs(sheet.foot.y - sheet.foot.x) / 330, (sheet.bottom - sheet.top) / 600);
  for (int row = 0; row <= ROWS; ++row) {
    // The water gathers speed, so even steps of time reach ever further down.
    const float time = static_cast<float>(row) / ROWS;
    const float fall = time * (0.3f + 0.7f * time);
    // The edges spread quickly just below the lip, then slowly. Halfway in time, fall is 0.325 and
    // shoulder 0.97, so the mix is 0.68 and the upper sheet's left edge has gone from 310 to about
    // 290. The weights add up to 1, so the last row meets the foot exactly.
    const float shoulder = 1 - std::pow(1 - fall, 9.0f);
    const Vec2 edges = glm::mix(sheet.lip, sheet.foot, 0.55f * shoulder + 0.45f * fall);
    for (int column = 0; column < COLUMNS; ++column) {
      const float across = static_cast<float>(column) / (COLUMNS - 1);
      const Vec2 pixel(Lerp(edges.x, edges.y, across), Lerp(sheet.top, sheet.bottom, fall));
      // The texture runs by time and the position by fall, so the streaks stretch as the water
      // speeds up. These points are already placed in the scene, which is why the sheets get no
      // position of their own.
      mesh->Vertices.push_back({.Position = stage::At(stage::WATERFALL_X, pixel, stage::FAR_Z),
                                .Uv = Vec2(across, -time) * repeats,
                                .Local = {across, 1 - fall}});
    }
  }
  Weave(*mesh, COLUMNS);
  return mesh;
}

void AddFallingWater(Leaf& leaf) {
  const MaterialPtr water = Material::Create("WaterFlow");
  water->SetTexture("_DetailTex", Assets::GetTexture("foam/streaks"));
  leaf.Kit.FollowSeasons(water, "water");
  leaf.Kit.FollowNight(water, 0.7f);

  SceneObject& falls = leaf.LeftGroup.AddChild("Falls");
  falls.Add<WaterfallHelper>({.flowSpeed = 0.3f, .scaleDetail = true}, water);
  for (const Sheet& sheet : SHEETS) {
    falls.AddChild("Sheet").Add<MeshRenderer>(SheetMesh(sheet), water, stage::order::FALLS);
  }
}

void AddFoam(Leaf& leaf) {
  const MaterialPtr foam = Material::Create("Sprite");
  leaf.Kit.FollowNight(foam, 0.6f);

  std::vector<WaterfallFoamDeform::WaveStats> waves = {
      {.offset = {0, 1, 0}, .magnitude = {0.016f, 0.018f, 0}, .frequency = {1.3f, 3.1f, 0}},
      {.offset = {2, 0, 0}, .magnitude = {0.02f, 0.014f, 0}, .frequency = {1.1f, 2.6f, 0}},
      {.offset = {5, 3, 0}, .magnitude = {0.014f, 0.01f, 0}, .frequency = {1.7f, 3.7f, 0}},
      {.offset = {1, 4, 0}, .magnitude = {0.008f, 0.006f, 0}, .frequency = {2.1f, 4.3f, 0}},
  };
  for (const Billow& billow : BILLOWS) {
    // The outer object holds the place in the picture, and the deform gets only the inner one to
    // move.
    SceneObject& bone = AddFar(leaf.LeftGroup, billow.sprite, billow.pixel).AddChild("Bone");
    bone.Add<SpriteRenderer>(billow.sprite, foam, billow.order);
    waves[billow.wave].bones.emplace_back(bone);
  }
  leaf.LeftGroup.AddChild("Foam").Add<WaterfallFoamDeform>(std::move(waves));

  RandomSource random;
  for (int i = 0; i < 22; ++i) {
    const float angle = random.Range(0.0f, PI);
    // Picture y points down, so the minus puts the bubbles on an arc above the foot. An angle of
    // PI / 2 gives x = 378 and a y between about 764 and 792.
    const Vec2 pixel =
        FOOT + Vec2(175 * std::cos(angle), -92 * std::sin(angle)) * random.Range(0.85f, 1.15f);
    SceneObject& bubble = AddFar(leaf.LeftGroup, "Bubble", pixel).AddChild("Swell");
    bubble.Add<SpriteRenderer>("foam/bubble", foam, FOOT_FOAM_ORDER);
    bubble.Add<FoamAnimation>({.offset = random.Range(0.0f, 9.0f),
                               .magnitude = random.Range(0.5f, 1.1f),
                               .frequency = random.Range(1.4f, 2.8f)});
  }

  struct Spray {
    Vec2 pixel;
    float width, speed;
    int order;
  };
  for (const Spray& spray : {Spray{{366, 540}, 0.6f, 1.5f, LEDGE_FOAM_ORDER - 1},
                             Spray{{378, 830}, 1.0f, 2.1f, FOOT_FOAM_ORDER - 1}}) {
    // The rate grows with the width, so both sprays are equally dense: 13.2 for 0.6 and 22 for
    // 1.0.
    AddFar(leaf.LeftGroup, "Spray", spray.pixel)
        .Add<ParticleSystem>({
            .sprites = {"foam/bubble"},
            .material = foam,
            .sortingOrder = spray.order,
            .prewarm = true,
            .rate = 22 * spray.width,
            .box = {spray.width, 0, 0},
            .lifetime = {0.8f, 1.3f},
            .spread = 35,
            .speed = {spray.speed * 0.25f, spray.speed * 0.4f},
            .gravity = {0, -2.4f, 0},
            .size = {0.015f, 0.035f},
        });
  }
}

// The near half of a level ring of radius 1, which fades out towards the rocks behind it.
MeshPtr RippleMesh() {
  constexpr int STEPS = 32;
  auto mesh = std::make_shared<Mesh>();
  for (int step = 0; step <= STEPS; ++step) {
    const float round = static_cast<float>(step) / STEPS;
    const Vec3 out(std::cos(PI * round), 0, std::sin(PI * round));
    // Alpha is 0 at both ends of the arc and full once z reaches a third.
    const Color tint = Rgb(0xf4fff8, Clamp01(out.z * 3));
    mesh->Vertices.push_back({out * Vec3(0.975f, 0, 0.94f), {round, 0}, tint});
    mesh->Vertices.push_back({out, {round, 1}, tint});
  }
  Weave(*mesh, 2);
  return mesh;
}

void AddPondLight(Leaf& leaf) {
  const MaterialPtr ring = Material::Create("Ripple");
  leaf.Kit.FollowNight(ring);
  ring->SetTexture("_MainTex", Assets::GetTexture("foam/ring"));
  // The mesh is built once, here, and shared by every ripple made from the template.
  const Template ripple = [ring, mesh = RippleMesh()](SceneObject& object) {
    object.Add<MeshRenderer>(mesh, ring, stage::order::FALLS + 5);
  };
  // OnWater puts the foot 3456 / 230, or about 15, from the camera. That is z = -9.03, almost
  // exactly the depth of the falls.
  leaf.LeftGroup.AddChild("Ripples", stage::OnWater(FOOT))
      .Add<WaterfallRipples>({.ripple = ripple,
                              .minTimeBetweenRips = 1.4f,
                              .maxTimeBetweenRips = 2.2f,
                              .rippleSpeed = 9,
                              .rippleEase = Ease::Linear,
                              .rippleMaxScale = {4.8f, 1, 7.2f}});

  // Each shimmer gets its own pace, from 2.6 up to 4.7, so that they do not slide in step.
  float pace = 2.6f;
  for (const Vec2& pixel : {Vec2(330, 1010), Vec2(450, 1090), Vec2(300, 1210), Vec2(560, 1020)}) {
    SceneObject& shimmer = AddFar(leaf.LeftGroup, "Shimmer", pixel);
    shimmer.Add<SpriteRenderer>("foam/shimmer", leaf.Kit.Flat(), stage::order::CLIFFS + 1);
    shimmer.Add<SlowSine>({.moveSpeed = pace, .offset1 = {0.14f, 0, 0}, .offset2 = {-0.14f, 0, 0}});
    pace += 0.7f;
  }
}

}  // namespace

void BuildWaterfall(Leaf& leaf) {
  AddFallingWater(leaf);
  AddFoam(leaf);
  AddPondLight(leaf);
}

}  // namespace perch
