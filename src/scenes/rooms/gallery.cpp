/*
 * Builds the gallery: a wall inside a log, a layout for the pictures, a resident bird, a name
 * board and a memorial sign. The Lighting is made first, since its two materials are shared by the
 * frames, the signs and the regulars and change with the hour. The layout has to come before the
 * wall, whose length depends on where the last picture hangs. Frames are not made here one by one:
 * the layout is given a Template that makes one, with its perch. At the end the pieces go to an
 * ArtGallery, which is connected to the room's fittings.
 */
#include "activities/gallery/art_gallery.h"
#include "activities/gallery/art_gallery_layout.h"
#include "activities/gallery/artwork.h"
#include "activities/typed_name.h"
#include "audio/galleries_audio.h"
#include "body/bird_branch_walk.h"
#include "body/bird_flight.h"
#include "core/save/save_load.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "mind/scene_convos.h"
#include "pond/day_to_night_colour_fade.h"
#include "scenes/rooms/room_builder.h"
#include "scenes/rooms/rooms.h"

namespace perch {
namespace {

using Fades = std::vector<DayToNightColourFade::FadeSettings>;

// From back to front. The gaps leave steps in between for what belongs to a layer, such as the
// lamps at WALL + 1, the signs' lettering at SIGN + 1 and the motes at PLANTS - 1.
enum Order { WALL = -100, GLOW = -90, PICTURE = -80, FRAME = -70, SIGN = -60, PLANTS = 100 };

// The ledges are made with the same scale as the bird that stands on them, so both have to use
// this one.
constexpr float BIRD_SCALE = 0.37f;
// In pixels: the middle of the first picture, a frame's window and its outside, and how far the two
// rows hang above and below the first picture.
constexpr Vec2 FIRST_PICTURE{360, 775};
// A window of 250 in a frame of 330 leaves a border of 40 pixels on each side.
constexpr float WINDOW = 250;
constexpr float FRAME_SIZE = 330;
// The rows are twice this apart, 356 pixels, which leaves 26 between a frame above and one below.
constexpr float ROW = 178;
// The wall's drawing joins up with itself after this length.
constexpr float WALL_LENGTH = 1440 / stage::PIXELS_PER_UNIT;

// The whole set is planted again for each length of wall, so these places count from where that
// length begins.
constexpr RoomBuilder::Plant WALL_PLANTS[] = {
    {"leaves/fern-a", {-330, 1370}, 14, 1, "deep-front", PLANTS, -0.7f},
    {"leaves/hosta-a", {-170, 1430}, -18, 0.95f, "deep", PLANTS + 1, -1},
    {"leaves/fern-b", {30, 1330}, 8, 1.1f, "near-front", PLANTS, -0.5f},
    {"leaves/hosta-b", {110, 1420}, 26, 0.95f, "deep", PLANTS + 1, -1},
    {"leaves/chestnut", {400, 1400}, -6, 1, "deep-front", PLANTS, -0.7f},
    {"leaves/fern-a", {720, 1370}, -20, 1, "deep-front", PLANTS, -0.7f},
    {"leaves/hosta-a", {640, 1450}, -30, 0.95f, "deep", PLANTS + 1, -1},
    {"leaves/oak-sprig", {900, 1380}, 12, 1, "near-front", PLANTS, -0.5f},
    {"leaves/ivy", {-160, -40}, 176, 0.8f, "front", PLANTS, -0.3f},
    {"leaves/ivy", {210, -52}, 186, 0.85f, "front", PLANTS, -0.3f},
    {"leaves/ivy", {660, -36}, 172, 0.8f, "front", PLANTS, -0.3f},
    {"leaves/ivy", {930, -50}, 184, 0.8f, "front", PLANTS, -0.3f}};

// Each call makes a new material and puts its fade on the owner. Things that are to change
// together have to share the result of one call.
MaterialPtr TintedByHour(SceneObject& owner, Color day, Color night) {
  MaterialPtr material = Material::Create("Sprite");
  owner.Add<DayToNightColourFade>(material, Fades{{"_TintColour", day, night}});
  return material;
}

// Offset counts y downwards, hence the minus. The four points make a ledge 120 pixels long,
// centred on its parent.
WalkableBranch& AddLedge(SceneObject& parent, float pixelsUp) {
  const auto at = [&](float x) { return RoomBuilder::Offset({x, -pixelsUp}); };
  return AddPerch(parent, "Perch", std::array{at(-60), at(-20), at(20), at(60)}, BIRD_SCALE);
}

// At night the wall goes dark, and what hangs on it keeps its colours in a pool of light.
struct Lighting {
  // At night the lit tint drops only to f0dcc0, while the wall goes down to 8c6c84, and the glow
  // rises from 0.3 to 0.55 in opacity.
  explicit Lighting(SceneObject& owner)
      : Glow(TintedByHour(owner, Rgb(0xfffbe0, 0.3f), Rgb(0xffa848, 0.55f))),
        Lit(TintedByHour(owner, Color(1), Rgb(0xf0dcc0))) {}

  MaterialPtr Glow;
  MaterialPtr Lit;
};

Template PictureFrame(const Lighting& lighting) {
  // The closure keeps its own copies of the two pointers, because the lighting is a local of
  // BuildGallery and the layout may still make frames after that has returned.
  return [light = lighting.Glow, lit = lighting.Lit](SceneObject& frame) {
    // The drawing has a stock unlit material, so the tints of the hour don't touch its colours. It
    // has no sprite yet, and neither has the frame.
    auto& picture = frame.AddChild("Drawing").Add<SpriteRenderer>(
        SpritePtr(), Material::Stock("Unlit/Transparent"), PICTURE);
    picture.Size = Vec2(WINDOW / stage::PIXELS_PER_UNIT);
    frame.AddChild("Glow").Add<SpriteRenderer>("frames/glow", light, GLOW);
    frame.Add<BoxCollider>(Vec3(Vec2(FRAME_SIZE / stage::PIXELS_PER_UNIT), 0.02f));
    // The frame's top edge is 165 pixels above its middle and the ledge is at 164, so the bird
    // stands just inside it.
    frame.Add<Artwork>(picture,
                       frame.AddChild("Frame").Add<SpriteRenderer>(SpritePtr(), lit, FRAME),
                       AddLedge(frame, FRAME_SIZE / 2 - 1));
  };
}

ArtGalleryLayout& AddLayout(RoomBuilder& room, const Lighting& lighting) {
  // The lower picture of a pair hangs further on, which leaves the bird room to stand on it.
  std::vector<Vec3> slots;
  // Counted from the holder at FIRST_PICTURE, this gives 400 above, 650 below, 920 above, 1170
  // below, 1440 above and 1690 below.
  for (const float x : {400.f, 920.f, 1440.f}) {
    slots.push_back(RoomBuilder::Offset({x, -ROW}));
    slots.push_back(RoomBuilder::Offset({x + 250, ROW}));
  }
  return room.Root.AddChild("Frame Holder", RoomBuilder::At(FIRST_PICTURE))
      .Add<ArtGalleryLayout>(
          {.slots = slots,
           .pictureFrame = PictureFrame(lighting),
           .frames = {"frames/twigs", "frames/pebbles", "frames/straw", "frames/laurel",
                      "frames/petals", "frames/birch", "frames/honeycomb"}});
}

// The log is as long as it has to be for the last picture to hang at that x.
void AddWall(RoomBuilder& room, float lastX) {
  const MaterialPtr wood = TintedByHour(room.Root, Color(1), Rgb(0x8c6c84));
  room.Kit.FollowNight(wood, 0.45f);
  // With no opacity by day, the glow-worms and toadstools appear only as night comes on.
  const MaterialPtr lamps = TintedByHour(room.Root, Rgb(0xffffff, 0), Color(1));
  // The wall runs on past the last picture. A lastX of 0 gives one length, and a lastX of one and
  // a half lengths gives three, starting at 0, 1 and 2.
  for (float x = 0; x < lastX + WALL_LENGTH; x += WALL_LENGTH) {
    SceneObject& length = room.Root.AddChild("Wall", {x, 0, 0});
    length.Add<SpriteRenderer>("hollow/wall", wood, WALL);
    length.Add<SpriteRenderer>("hollow/glow-worms", lamps, WALL + 1);
    length.Add<SpriteRenderer>("hollow/toadstools", lamps, WALL + 1);
    room.AddPlants(WALL_PLANTS, x);
  }
  for (const char* paint : {"front", "near-front", "deep-front", "deep"}) {
    room.Root.Add<DayToNightColourFade>(room.Kit.Painted(paint),
                                        Fades{{"_TintColor", Color(1), Rgb(0xa09478)}});
  }
  // Dust by day, and sparks by night. They go along with the camera.
  room.CameraPivot.AddChild("Motes", RoomBuilder::At({360, 780}, -0.4f))
      .Add<ParticleSystem>({.sprites = {"fruit/mote"},
                            .sortingOrder = PLANTS - 1,
                            .prewarm = true,
                            .rate = 5,
                            .box = {5, 3, 0},
                            .lifetime = {5, 9},
                            .spread = 180,
                            .speed = {0.01f, 0.05f},
                            .sway = {0.05f, 0.03f, 0},
                            .swayRate = {0.1f, 0.3f},
                            .size = {0.03f, 0.07f},
                            .colours = {Rgb(0xfff6c8)},
                            .twinkle = 0.6f});
}

void Rock(SceneObject& object, float degrees, float seconds) {
  // The swing starts from the angle set here, so it has to be the opposite of the target. With 1.5
  // degrees it goes from -1.5 to 1.5 and back.
  object.SetLocalEuler({0, 0, -degrees});
  tween::LocalRotate(object, object, Vec3(0, 0, degrees), seconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);
}

// The spider who did the string, and the moth who came to look.
void AddRegulars(RoomBuilder& room, const MaterialPtr& lit) {
  Rock(room.AddDrawing("frames/spider", {88, 50}, SIGN, 0, lit).Object(), 1.5f, 2.6f);
  SceneObject& moth = room.AddDrawing("frames/moth", {132, 880}, SIGN, 0, lit).Object();
  moth.SetLocalEuler({0, 0, -38}).SetLocalScale(0.8f);
  // Only x changes, from 0.8 to 0.62, so the moth grows narrower and wider as if it moved its
  // wings.
  tween::Scale(moth, moth, Vec3(0.62f, 0.8f, 0.8f), 1.9f)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);
}

// The sign is built on every visit but given back inactive, and the ArtGallery gets it in that
// state.
SceneObject& AddMemorial(RoomBuilder& room, const Lighting& lighting) {
  SceneObject& sign =
      room.AddDrawing("frames/memorial", {360, 290}, SIGN, 0, lighting.Lit).Object();
  sign.AddChild("Glow")
      .SetLocalScale({1.15f, 0.85f, 1})
      .Add<SpriteRenderer>("frames/glow", lighting.Glow, GLOW);
  // With no saved name the sign has no lettering. A saved one brings its own font, and shrinks
  // from 62 to 16 at the least to fit.
  if (const auto name = TypedName::Load("birdname")) {
    ui::AddLabel(RoomBuilder::AddLettering(sign, SIGN + 1), "Bird Name",
                 {.at = {0, -32}, .size = {270, 90}}, name->Text,
                 {.font = name->Fonts().RegularFont, .size = 62, .minSize = 16}, Rgb(0x35211c));
  }
  return sign.SetActive(false);
}

}  // namespace

void BuildGallery(SceneObject& root) {
  RoomBuilder room(root, SceneryKit::Hours::DayAndNight);
  const Lighting lighting(root);
  ArtGalleryLayout& layout = AddLayout(room, lighting);
  // The last picture's index is one less than the number of drawings, so five drawings ask for
  // place 4. With none it would be -1, and the max keeps it at 0, which still gives a wall.
  AddWall(room, layout.PlaceOf(std::max(SaveLoad::GetNumDrawings() - 1, 0)).x);
  AddRegulars(room, lighting.Lit);

  SceneObject& board =
      room.AddDrawing("frames/name-board", {360, 1062}, SIGN, 0, lighting.Lit).Object();
  SceneObject& lettering = RoomBuilder::AddLettering(board, SIGN + 1);
  // A long name takes two lines sooner than it shrinks below its artist's.
  TextLabel& name = ui::AddLabel(lettering, "Gallery Name", {.at = {0, 20}, .size = {340, 56}}, "",
                                 {.size = 46, .minSize = 12, .lineSpacing = 0.9f}, Rgb(0xfdf3d8));
  // This one may not wrap, so a long name shrinks on its single line, down to 9.
  TextLabel& artist = ui::AddLabel(lettering, "Artist Name", {.at = {0, -29}, .size = {340, 36}},
                                   "", {.size = 25, .minSize = 9, .wrap = false}, Rgb(0xf4d488));
  SceneObject& memorial = AddMemorial(room, lighting);

  // With no picture to sit on, the bird stays on the board.
  const Bird bird = room.AddResident(AddLedge(board, 61), BIRD_SCALE);
  SceneObject& keeper = root.AddChild("Gallery");
  // The arrows lie on the moss, below the lowest picture.
  const Room::Fittings fittings = room.Finish(bird, -935);
  // The gallery, its conversation and its audio all sit on the keeper. This comes last because it
  // needs the layout, the bird, the signs and the fittings that Finish returns.
  room.Connect(keeper.Add<ArtGallery>({.layout = layout,
                                       .branchWalk = bird.Walk,
                                       .birdFlight = bird.Flight,
                                       .convo = keeper.Add<ArtGallerySceneConvo>(),
                                       .conversationSource = "gallery",
                                       .cameraPivot = room.CameraPivot,
                                       .gallerySign = memorial,
                                       .galleryName = name,
                                       .artistName = artist,
                                       .audio = keeper.Add<GalleriesAudio>()},
                                      fittings));
}

}  // namespace perch
