/*
 * Puts a whole garden together: camera and sky, grounds, visitors, bird and controls, and then the
 * components that run the visit. Each step hands on what later ones take. The grounds give hills,
 * holes and wild plants, the scenery kit gives the tapper and the colours, and the controls give
 * the buttons, so the order of the calls in BuildGarden matters. The options choose between the
 * saved garden and one for show, and between the two ways of leaving.
 */
#include "scenes/garden/garden.h"

#include "activities/garden/garden_save_load.h"
#include "activities/garden/garden_scene.h"
#include "activities/garden/garden_ui_layout.h"
#include "activities/garden/gardener.h"
#include "activities/garden/seed_manager.h"
#include "audio/garden_ui_audio.h"
#include "audio/leaf_sounds.h"
#include "body/bird_behaviour.h"
#include "body/bird_movement.h"
#include "body/bird_talking.h"
#include "core/camera/camera_parent.h"
#include "engine/app.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui.h"
#include "mind/scene_convos.h"
#include "pond/edge_replacement.h"
#include "scenes/bird/bird.h"
#include "scenes/garden/grounds.h"
#include "scenes/shared/corner_button.h"
#include "scenes/shared/scenery_kit.h"
#include "scenes/shared/speech.h"
#include "scenes/shared/wipes.h"
#include "speech/text_effects_player.h"

namespace perch {
namespace {

using namespace garden;

constexpr float BIRD_SCALE = 0.88f;

// What BuildGarden wires up once the canvas stands. Most members are references into the scene's
// objects, so they are of use only while those live. AddControls fills them by position, so a new
// order here needs the same order there.
struct Controls {
  CanvasGroup& All;
  CanvasGroup& Tutorial;
  CornerButton Back;
  Button& Done;
  TextEffectsPlayer& DoneLabel;
};

// At each edge of the screen, a glow with a finger that leans into it.
CanvasGroup& AddTutorial(SceneObject& root) {
  CanvasGroup& tutorial = ui::AddGroup(root, "Tutorial");
  tutorial.Alpha = 0;
  for (const bool left : {true, false}) {
    SceneObject& edge = ui::AddBox(tutorial.Object(), "Edge",
                                   {.at = {0, 130}, .anchors = left ? ui::LEFT : ui::RIGHT});
    // A scale of -1 mirrors the right edge, so one set of numbers serves both sides: the hand
    // starts 125 in from either edge and leans to 85, which is 40 nearer to it, then swings back
    // without end.
    edge.SetLocalScale({left ? 1 : -1, 1, 1});
    ui::AddImage(edge, "Glow", {.pivot = {0, 0.5f}}, "garden-sky/edge");
    SceneObject& hand = ui::AddImage(edge, "Hand", {.at = {125, -70}}, "garden-sky/hand").Object();
    tween::LocalMoveX(hand, hand, 85, 0.9f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  }
  return tutorial;
}

Controls AddControls(SceneObject& scene) {
  CanvasGroup& all =
      ui::AddGroup(ui::AddCanvas(scene, "Controls", {.sortingOrder = 20}).Object(), "All");
  // The whole interface starts out invisible. The group is passed to GardenScene, while the
  // tutorial inside it has an alpha of its own and goes to the layout.
  all.Alpha = 0;
  SceneObject& root = all.Object();
  CanvasGroup& tutorial = AddTutorial(root);

  Button& done = ui::AddButton(root, "Plant",
                               {.at = {0, 136}, .size = Speech::OPTION_SIZE, .anchors = ui::BOTTOM},
                               "speech/option");
  // The button has its own group, apart from the one around all the controls, so that it can stay
  // hidden while the back button shows. Touch is off as well, so that an unseen button takes no
  // presses.
  done.Object().Add<CanvasGroup>(0.f).SetTouchable(false);
  TextLabel& label = ui::AddLabel(*done.Face(), "Text", {.anchors = ui::FILL}, "",
                                  Speech::OPTION_STYLE, Assets::GetPaint("paper", "ink").Top);
  return {all, tutorial, AddCornerButton(root, "Back", "controls/back", true), done,
          label.Object().Add<TextEffectsPlayer>()};
}

Bird AddPerchedBird(SceneObject& scene, SceneryKit& kit) {
  std::vector<Vec3> rail;
  for (const Data& point : Assets::GetData("garden")["perch"]) rail.push_back(point.AsVec3());
  // The rail gets the same scale as the bird, so a change to BIRD_SCALE reaches both.
  Bird bird = AddBird(scene, {.perch = &AddPerch(scene, "Rail", rail, BIRD_SCALE),
                              .scale = BIRD_SCALE,
                              .sortingOrder = order::BIRD,
                              .effectsOrder = order::EFFECTS});
  kit.FollowNight(bird.Material, 0.25f);
  kit.Colours().BirdMats.push_back(bird.Material);
  bird.Material->SetTag(EdgeReplacement::TAG);
  return bird;
}

// The shrubs of a garden for show, taken from the holes that name a seed under "show". The row's
// key becomes the shrub's hole, and holes without the entry stay empty.
std::vector<PlantedShrub> Showpieces() {
  std::vector<PlantedShrub> shrubs;
  for (const Data& hole : Assets::GetData("garden")["holes"]) {
    if (hole.Has("show")) shrubs.push_back({.SeedId = hole["show"].AsString(), .Hole = hole.Key()});
  }
  return shrubs;
}

}  // namespace

GardenScene& BuildGarden(SceneObject& scene, const GardenOptions& options) {
  SceneObject& camera = scene.AddChild("Camera Offset", CAMERA);
  camera.AddChild("Camera Anchor").Add<CameraParent>({.fov = FIELD_OF_VIEW});
  AddSky(camera);

  SceneryKit kit(scene);
  // The flowers keep much of their colour by moonlight.
  const MaterialPtr plantMaterial = Material::Create("Sprite");
  kit.FollowNight(plantMaterial, 0.38f);
  Grounds grounds = AddGrounds(scene, kit, plantMaterial);
  const bool forShow = options.ignoreRegrowth;
  // A wild plant has its three stages standing in one place, so a state is set here at the start:
  // fully grown for show, otherwise a baby. This has to come before the list is moved into the
  // grower further down.
  for (const PlantData& plant : grounds.WildPlants) {
    PlantNeighbourGrower::SetPlant(plant, forShow ? PlantState::Big : PlantState::Baby);
  }
  const auto showpieces = forShow ? Showpieces() : std::vector<PlantedShrub>();
  // Only shrubs in holes count towards the visitors, not the wild plants. A garden for show counts
  // its showpieces, so the saved garden has no say in which insects come.
  AddVisitors(scene, forShow ? showpieces.size() : GardenSaveLoad::GetPlantedShrubs().size());
  const Bird bird = AddPerchedBird(scene, kit);
  // Comes after the drawings and the bird, which have by now put their materials into the kit.
  kit.ApplySeason();
  scene.AddChild("Leaf Sounds").Add<LeafSounds>(kit.Leaves());

  const Controls controls = AddControls(scene);
  SceneObject& logic = scene.AddChild("Visit");
  auto& convo = logic.Add<GardenSceneConvo>();
  auto& audio = logic.Add<GardenUIAudio>();
  auto& gardener =
      scene.AddChild("Gardener")
          .Add<Gardener>({.plantEffect = BuildPuff,
                          .sparklesEffect = BuildSparkles,
                          .lineBurst = BuildLineBurst,
                          .material = plantMaterial,
                          .sortingOrder = order::CARRIED},
                         Gardener::Parts{grounds.Hills, grounds.Holes, controls.Done,
                                         controls.DoneLabel, convo, audio, kit.Tapper()});
  // The arranger takes the gardener by reference, so the gardener is built first. Both use the
  // same plant material and tapper, while the list of showpieces is empty in an ordinary garden.
  auto& arranger = scene.AddChild("Plants").Add<FlowerArranger>(
      {.material = plantMaterial, .sortingOrder = order::LAND, .showpieces = showpieces}, gardener,
      kit.Tapper());
  auto& layout = logic.Add<GardenUILayout>({}, camera, controls.Back.Fader, controls.Tutorial);
  // This empties the list in the grounds, so nothing below may read the wild plants from there.
  auto& grower = logic.Add<PlantNeighbourGrower>(std::move(grounds.WildPlants));
  ScreenVerticalWipe& wipe = AddVerticalWipe(scene);
  // It comes last, so that all that it sets going is awake.
  auto& visit =
      scene.AddChild("Garden Scene")
          .Add<GardenScene>(
              {.ignoreRegrowth = options.ignoreRegrowth,
               .ignoreIntro = options.ignoreIntro,
               .trailerSeed = SeedManager::GetSeed("GardenSunflower")},
              GardenScene::Parts{*bird.Holder, bird.Behaviour, bird.Movement, bird.Talking, wipe,
                                 controls.All, convo, gardener, arranger, layout, grower});

  // These subscriptions wait until the gardener, the audio and the visit all exist, since each
  // handler is bound to one of them.
  controls.Done.EventClick.Subscribe(gardener, &Gardener::PlantingComplete);
  controls.Done.EventPointerEnter.Subscribe(gardener,
                                            [&gardener](Vec2) { gardener.PlantingOptionHover(); });
  controls.Back.Control.EventClick.Subscribe(audio, &GardenUIAudio::BackButton);
  // The same button leaves by a different method in the secret garden. Both methods must keep the
  // same signature, as the choice between them is made with a single expression.
  controls.Back.Control.EventClick.Subscribe(
      visit,
      options.secret ? &GardenScene::LoadMainSceneFromSecretGarden : &GardenScene::LoadMainScene);
  // The secret garden brings up its back button by itself after one second, without waiting for
  // the visit to do so.
  if (options.secret) tween::Delay(layout, 1, [&layout] { layout.ToggleBackButton(true); });
  // Preloading is given the finished scene, so anything new that draws should be added above this
  // line.
  App::Current().Get<RenderSystem>().Preload(scene);
  return visit;
}

}  // namespace perch
