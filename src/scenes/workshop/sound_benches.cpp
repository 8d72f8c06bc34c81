// The benches for the instruments that came before the pond and the song.

#include "audio/pond_sounds.h"
#include "body/bird_halo.h"
#include "body/bird_talking.h"
#include "body/character_blink.h"
#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "prototypes/sound/bird_singing.h"
#include "prototypes/sound/mix_tests.h"
#include "prototypes/sound/musical_scale.h"
#include "prototypes/sound/pd_drag_test.h"
#include "prototypes/sound/pd_test.h"
#include "prototypes/sound/touch_pad.h"
#include "scenes/shared/paper.h"
#include "scenes/workshop/bench.h"
#include "screens/widgets/simple_button.h"

namespace perch::workshop {
namespace {

// The camera is asked for anew at each call, so BirdCore has to be up before a bench that uses it
// is built.
Camera& MainCamera() { return BirdCore::Get().GetCameraCore().GetCamera(); }

// Pads are found by the camera's rays, so their card has to lie in the world.
SceneObject& AddPadCard(Bench& bench) {
  // One step below the trails, so that they are drawn over the card.
  const Canvas::Settings inTheWorld{.sortingOrder = stage::order::TRAILS - 1,
                                    .space = CanvasSpace::Camera,
                                    .camera = &MainCamera()};
  return Bench::AddCard(ui::AddCanvas(bench.World, "Pads", inTheWorld).Object());
}

// The face gives way whenever its pad sounds.
void BounceWhenPlayed(SceneObject& pad, SceneObject& face) {
  // The event is used at once, so the pad must carry its TouchPad before it is dressed.
  pad.Get<TouchPad>()->EventPlayed.Subscribe(face, [&face] {
    // A quick second touch would otherwise leave two tweens pulling at the same scale.
    tween::Kill(face);
    // The face snaps to 0.78 while the arguments are worked out, before the tween begins, and then
    // springs back to 1 over half a second.
    tween::Scale(face, face.SetLocalScale(0.78f), 1, 0.5f).SetEase(Ease::OutElastic);
  });
}

// Turns a pad's flat colour into a dab of thinned paint.
void DressAsPaint(SceneObject& pad) {
  UiImage& flat = *pad.Get<UiImage>();
  // The flat image is switched off but kept, because its colour is still read for the dab.
  flat.SetEnabled(false);
  // The mix keeps 60% of the pad's colour and takes 40% of the warm tint, so a channel at 0 in the
  // pad and 1 in the tint comes out at 0.4. The negative size leaves the dab a little smaller than
  // the pad it fills.
  UiImage& dab = ui::AddImage(pad, "Dab", {.size = {-14, -14}, .anchors = ui::FILL},
                              "speech/option", glm::mix(flat.GetColor(), Rgb(0xffe2b0), 0.4f));
  dab.PixelsPerUnitMultiplier = 0.8f;
  BounceWhenPlayed(pad, dab.Object());
}

}  // namespace

void BuildFirstSong(Bench& bench) {
  const Bird& bird = bench.Scene.Bird;
  bench.World.Add<SingingTestScene>();
  // The voice borrows the scene bird's own talking, eyes and halo, so the bird on show is the one
  // that sings.
  auto& voice = bench.World.Add<BirdSinging>(
      {.birdTalking = bird.Talking, .blinks = {bird.Eyes}, .halo = bird.Halo});
  bench.AddTool("Sing", [&voice] { voice.StartSinging(); });
  bench.AddTool("Hush", [&voice] { voice.StopSinging(true); });
}

void BuildKeys(Bench& bench) {
  SceneObject& card = Bench::AddCard(bench.Canvas);
  SceneObject& grid = ui::AddBox(card, "Grid", {}).SetLocalScale(1.6f);
  std::vector<PDTest::Key> keys;
  for (int i = 0; i < 12; ++i) {
    // Three columns and four rows, filled from the top left: key 1 lands at (-176, 186), key 5 at
    // (0, 62) and key 12 at (176, -186).
    const Vec2 at(176 * (i % 3 - 1), 186 - 124 * (i / 3));
    Button& key = paper::AddToolButton(grid, std::to_string(i + 1), at, 166);
    // Keys are stored in the order of their captions, so the caption is the index plus one.
    keys.push_back({key, paper::AddLitFace(key)});
  }
  TextLabel& waiting =
      ui::AddLabel(card, "Waiting", {}, "Waiting to load patch", {.size = 64}, paper::SEPIA);
  // Both the waiting label and the grid are still showing at this point, and PDTest is handed the
  // two of them along with the keys.
  card.Add<PDTest>(waiting.Object(), grid, std::move(keys));
}

void BuildPads(Bench& bench) {
  // The dressing is passed as a function, since the pads do not exist yet. Each pad it is given
  // needs an image and a TouchPad.
  ui::AddBox(AddPadCard(bench), "Grid", {.size = {840, 800}})
      .Add<PDDragTest>({.dress = DressAsPaint}, MainCamera());
}

void BuildScales(Bench& bench) {
  // The material is captured by value, so the template can go on being used after this function
  // has returned.
  const Template leaf = [material = bench.Scene.Kit.Painted("front")](SceneObject& pad) {
    constexpr const char* LEAVES[] = {"leaves/ovate-a", "leaves/oak", "leaves/ovate-c",
                                      "leaves/ginkgo", "leaves/round"};
    // The pad's place among its siblings picks the drawing, so neighbours differ and the row of
    // five repeats: pad 7 gets 7 % 5 = 2, "leaves/ovate-c".
    UiImage& face = ui::AddImage(pad, "Leaf", {.size = {-20, -60}, .anchors = ui::FILL},
                                 LEAVES[pad.SiblingIndex() % std::size(LEAVES)]);
    face.PreserveAspect = true;
    face.SetMaterial(material);
    // The tilt is put on the face and not on the pad, which keeps the pad itself square in the
    // grid.
    face.Object().SetLocalEuler({0, 0, Random::Range(-14.f, 14.f)});
    BounceWhenPlayed(pad, face.Object());
  };
  SceneObject& card = AddPadCard(bench);
  auto& layout =
      ui::AddBox(card, "Grid", {{0, -60}, {860, 680}}).Add<AutoGridLayout>(MainCamera(), leaf);
  // The layout and the label are both made before this and handed over. The label starts empty, so
  // it has no text until something sets it.
  auto& scales = card.Add<MusicalScale>(
      std::vector{Sounds("plant/kalimba"), Sounds("plant/harp"), Sounds("plant/marimba"),
                  Sounds("plant/celesta"), Sounds("drawing/swatch_day")},
      layout, ui::AddLabel(card, "Scale", {.at = {0, 360}}, "", {.size = 100}, paper::RUST));
  bench.AddTool("Next scale", [&scales] { scales.IncrementScale(); });
}

void BuildWaterfallVoices(Bench& bench) {
  // The test plays through the scene's own instrument, which must exist by now.
  auto& test = bench.World.Add<WaterfallTest>(*bench.Scene.Instrument);
  bench.AddTool("Spring", [&test] { test.PlayOne(); });
  bench.AddTool("Summer", [&test] { test.PlayTwo(); });
  bench.AddTool("Autumn", [&test] { test.PlayThree(); });
  bench.AddTool("Winter", [&test] { test.PlayFour(); });
}

void BuildChimes(Bench& bench) {
  // The first pass makes the random chime at 220, the second the scale chime at 500.
  for (const bool scale : {false, true}) {
    SceneObject& chime = AddAtPixel(bench.World, scale ? "Scale chime" : "Random chime",
                                    stage::WATERFALL_X, {scale ? 500 : 220, 190}, 1);
    // The drawing's 0.6 sits on a child, so the sun itself stays at a scale of 1 and can be
    // swelled by the button without losing it.
    SceneObject& sun = chime.AddChild("Sun");
    sun.AddChild("Drawing").SetLocalScale(0.6f).Add<SpriteRenderer>("pond/glory", MaterialPtr(),
                                                                    stage::order::TRAILS);
    // The collider is on the chime and not on the sun, so the area that takes a touch does not
    // grow and shrink with the picture.
    chime.Add<SphereCollider>(0.35f);
    auto& notes = chime.Add<PondSounds>(Sounds("plant/celesta"));
    notes.Scale = scale;
    // The capture names the component itself and not the loop's variable, so it still holds after
    // this pass has ended.
    chime.Add<SimpleButton>(MainCamera(), sun, 1.2f).EventButtonSelected.Subscribe(notes, [&notes] {
      notes.PlaySound();
    });
  }
}

}  // namespace perch::workshop
