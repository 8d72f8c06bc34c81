/*
 * Lays out the pond and connects the parts that make it playable: water to touch, ripples,
 * bouncing dots, the instrument in the waterfall, shrubs, rising seeds and the lily pad puzzle.
 * BuildPond creates them in order of need, since each one takes references to those before it. The
 * loader comes near the end because it takes the gardener, ripples, effect and puzzle, and the
 * waterfall's audio comes last because it takes the loader. The instrument and that audio are left
 * in the leaf for the rest of the scene.
 */
#include "scenes/leaf/pond.h"

#include "audio/main_ui_audio.h"
#include "audio/pond_notes.h"
#include "engine/physics/collider.h"
#include "pond/bouncing_music_dot_manager.h"
#include "pond/lilypad_floaty_distributor.h"
#include "pond/pond_touch.h"
#include "pond/theremin.h"
#include "pond/water_ripples.h"
#include "pond/waterfall_audio_core.h"
#include "pond/waterfall_lilypad_effect.h"
#include "pond/waterfall_shrub_gardener.h"
#include "screens/custom_layout_element.h"
#include "screens/game_view_manager.h"

namespace perch {
namespace {

// The height is worked out at the seed's own depth. At another depth the same pixel would give
// another height, and the seed would stop at the wrong place in the picture.
constexpr float SEED_Z = stage::OnWater({360, 962}).z;
constexpr float SEED_HEIGHT = stage::At(stage::WATERFALL_X, {360, 720}, SEED_Z).y;

// A stretch of water of that width, from a pixel of the picture to the camera.
void AddWater(SceneObject& parent, Vec2 farEdge, float width) {
  const Vec3 far = stage::OnWater(farEdge);
  const Vec3 size(width, 0.2f, stage::CAMERA_DISTANCE - far.z);
  // The box is moved down by half its thickness, so its top face is level with the water, and
  // along z by half its length, so its far side stays at the given pixel. With a far z of 2 and a
  // camera distance of 10, it would be 8 long, centred on 6.
  SceneObject& water = parent.AddChild("Water", far + Vec3(0, -size.y, size.z) / 2.f);
  water.Tag = pond_touch::WATER_TAG;
  water.Add<BoxCollider>(size);
}

Collider& AddPlayingArea(SceneObject& parent) {
  SceneObject& area = parent.AddChild("Playing Area");
  area.Add<CustomLayoutElement>(CustomObject::WaterfallCollider);
  return area.Add<BoxCollider>();
}

}  // namespace

void BuildPond(Leaf& leaf) {
  // What lies on the water is put away with its screen. What sounds or keeps time is always there.
  SceneObject& shown = leaf.LeftGroup.AddChild("Pond");
  SceneObject& toys = leaf.Root.AddChild("Pond Toys");
  AddWater(shown, {360, 952}, 7);
  // The inlet between the rocks, at the foot of the falls.
  AddWater(shown, {410, 908}, 2.3f);

  // Ripples come first, since the dots, the seed effect and the plants are all handed them.
  auto& ripples = shown.AddChild("Ripples").Add<WaterRipples>(
      {.waterRipple = pond::Ripple(leaf.Kit), .thinSprite = "pond/ripple-thin"});
  auto& dots = toys.AddChild("Dots").Add<BouncingMusicDotManager>(
      {.bouncingDot = pond::Dot(ripples, false), .bouncingDotSpecial = pond::Dot(ripples, true)});
  // The instrument is kept with the toys, but its playing area belongs to the shown group and is
  // put away with it.
  auto& instrument =
      toys.AddChild("Theremin")
          .Add<Theremin>({.pitchSteps = pond_notes::WaterfallSteps()}, AddPlayingArea(shown));
  pond::AddWaterfallTouches(toys, instrument);

  // Sparkles and SoilBurst are passed as functions, to be run later on an object. The shrubs'
  // order lies between the two: crumbs are drawn behind them and sparkles in front.
  auto& gardener = toys.AddChild("Shrub Gardener")
                       .Add<WaterfallShrubGardener>({.shrubScale = Vec3(1.5f),
                                                     .material = leaf.Kit.Flat(),
                                                     .sortingOrder = stage::order::EFFECTS + 10,
                                                     .sparkles = pond::Sparkles,
                                                     .soilEffect = pond::SoilBurst},
                                                    *leaf.View, *leaf.Audio);
  // Both depths are the same, so the seed rises at one distance on either shape of screen.
  auto& effect = toys.Add<WaterfallLilypadEffect>(
      {.seed = pond::RisingSeed(),
       .lineBurst = pond::LineBurst(false),
       .lineBurstSlow = pond::LineBurst(true),
       .seedDepth = SEED_Z,
       .seedDepthIphoneX = SEED_Z,
       .seedRaisedHeight = SEED_HEIGHT},
      WaterfallLilypadEffect::Parts{instrument, dots, ripples, leaf.Audio});
  auto& puzzle =
      toys.Add<LilypadFloatyDistributor>({.templates = {pond::Floaty(leaf.Kit.Flat(), true)},
                                          .defaultFade = 0.9f,
                                          .centreHeight = 0.5f});
  // The two holders are under the shown group, so the plants placed in them are put away with the
  // water.
  auto& loader = toys.Add<MusicElementsLoader>(
      pond::Plants(leaf.Kit, ripples),
      MusicElementsLoader::Parts{.ShrubGardener = gardener,
                                 .Ripples = ripples,
                                 .LilypadHolder = shown.AddChild("Lily Pad Holder"),
                                 .LotusHolder = shown.AddChild("Lotus Holder"),
                                 .LilypadEffect = effect,
                                 .FloatyDistributor = puzzle});
  leaf.Instrument = &instrument;
  leaf.WaterfallAudio =
      &toys.Add<WaterfallAudioCore>({}, WaterfallAudioCore::Parts{loader, instrument, dots});
}

}  // namespace perch
