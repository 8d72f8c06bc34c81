#include "scenes/shared/thicket.h"

#include "engine/render/material.h"
#include "engine/ui/ui.h"
#include "pond/iris_wipe_blend_shape.h"

namespace perch {
namespace {

// The seconds of darkness before anything shows, and then until all of it does.
constexpr float BLIND_SECONDS = 0.8f;
constexpr float ADJUSTING_SECONDS = 2;
// The iris's weights between which it all goes.
constexpr Vec2 PARTING{22, 55};
constexpr int MOTES = 14;

// Each ring of leaves fades between two weights, before the gap reaches it.
struct Ring {
  const char* Sprite;
  Vec2 Pivot;
  Vec2 Parting;
};
constexpr Ring RINGS[] = {{"thicket/heart", Vec2(0.5f), {0, 7}},
                          {"thicket/wreath", Vec2(0.5f), {10, 18}},
                          {"thicket/wall", {0.5f, 0.592f}, PARTING}};

struct Frond {
  const char* Sprite;
  Anchors Corner;
  Vec2 At;
  Vec2 Pivot;
  float Turn;
  Vec2 Scale;
};
constexpr Vec2 BOUGH{0.48f, 0.92f};
constexpr Vec2 FERN{0.3f, 0.07f};
constexpr Frond FRONDS[] = {
    {"thicket/bough", ui::TOP_LEFT, {0, 10}, BOUGH, 4, {1, 1}},
    {"thicket/bough", ui::TOP_RIGHT, {10, 20}, BOUGH, -2, {-0.9f, 0.9f}},
    {"thicket/fern", ui::BOTTOM_LEFT, {-30, 240}, FERN, 0, {1, 1}},
    {"thicket/fern", ui::BOTTOM_RIGHT, {40, 200}, FERN, 4, {-0.92f, 0.92f}}};

class Thicket : public Component {
public:
  Thicket(IrisWipeBlendShape& iris, CanvasGroup& all, Vec2 centre) : _iris(iris), _all(all) {
    SceneObject& root = all.Object();
    for (const Ring& ring : RINGS) {
      _rings.push_back(
          &ui::AddImage(root, "Ring", {.at = centre, .pivot = ring.Pivot}, ring.Sprite));
    }
    _glow = &ui::AddImage(root, "Glow", {centre, Vec2(640)}, "thicket/glow");
    ui::AddImage(root, "Canopy", {{0, 110}, {}, ui::TOP, {0.5f, 1}}, "interlude/canopy");
    for (const Frond& frond : FRONDS) {
      const ui::Place place{.at = frond.At, .anchors = frond.Corner, .pivot = frond.Pivot};
      _fronds.push_back(&ui::AddImage(root, "Frond", place, frond.Sprite).Object());
      _fronds.back()->SetLocalScale(Vec3(frond.Scale, 1));
    }
    ui::AddImage(root, "Meadow", {{0, 0}, {}, ui::BOTTOM, {0.5f, 0}}, "interlude/meadow");
    for (int i = 0; i < MOTES; ++i) {
      _motes.push_back(
          &ui::AddImage(root, "Mote", {.size = Vec2(44 + i * 17 % 40)}, "thicket/glow"));
    }
    // Grain would not show in such dim colours, and costs much over the whole screen.
    const MaterialPtr plain = Material::Stock("Unlit/Transparent");
    for (UiImage* image : root.GetAllInChildren<UiImage>()) image->SetMaterial(plain);
  }

private:
  void LateUpdate() override {
    const float weight = _iris.Weight();
    // Only a shut iris brings the leaves out, but they stay while it peeps.
    const bool dark = weight < (_seconds > 0 ? PARTING.y : 1);
    _seconds = dark ? _seconds + Time::Delta() : 0;
    _all.Alpha = glm::smoothstep(0.f, ADJUSTING_SECONDS, _seconds - BLIND_SECONDS) *
                 (1 - glm::smoothstep(PARTING.x, PARTING.y, weight));
    if (_all.Alpha <= 0) return;

    _all.Object().SetLocalScale(1 + weight / 130);
    for (size_t i = 0; i < _rings.size(); ++i) {
      const float breath = std::sin(_seconds * 1.1f - 0.9f * i) / (1 + 1.5f * i);
      _rings[i]->SetAlpha(1 - glm::smoothstep(RINGS[i].Parting.x, RINGS[i].Parting.y, weight));
      _rings[i]->Object().SetLocalScale(1 + 0.03f * breath).SetLocalEuler({0, 0, 2 * breath});
    }
    _glow->SetAlpha(_rings[0]->GetColor().a * (0.38f + 0.14f * std::sin(_seconds * 1.1f)));
    for (size_t i = 0; i < _fronds.size(); ++i) {
      _fronds[i]->SetLocalEuler({0, 0, FRONDS[i].Turn + 2 * std::sin(_seconds * 0.7f + 2.f * i)});
    }
    for (int i = 0; i < MOTES; ++i) Drift(*_motes[i], static_cast<float>(i));
  }

  // Each rises on a way of its own, and goes out before it reaches the words.
  void Drift(UiImage& mote, float number) const {
    const float life = glm::fract(number * 0.618f + _seconds / (15 + number));
    const float x = 1060 * (glm::fract(number * 0.755f) - 0.5f) + 50 * std::sin(life * 9 + number);
    mote.Object().SetLocalPosition({x, std::lerp(-800.f, 480.f, life), 0});
    const float twinkle = 0.7f + 0.3f * std::sin(_seconds * 2 + number * 5);
    mote.SetAlpha(std::sin(life * PI) * twinkle);
  }

  IrisWipeBlendShape& _iris;
  CanvasGroup& _all;
  std::vector<UiImage*> _rings;
  UiImage* _glow;
  std::vector<SceneObject*> _fronds;
  std::vector<UiImage*> _motes;
  float _seconds = 0;
};

}  // namespace

void AddThicket(SceneObject& canvas, IrisWipeBlendShape& iris, Vec2 centre) {
  CanvasGroup& all = ui::AddGroup(canvas, "Thicket");
  all.Alpha = 0;
  all.Object().Add<Thicket>(iris, all, centre);
}

}  // namespace perch
