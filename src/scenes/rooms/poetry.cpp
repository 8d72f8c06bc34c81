/*
 * Builds the poem room as one tree under the given root: scenery, book and perched bird first,
 * then one object that carries the conversation, the recital and the scene logic. The recital
 * borrows the builder's camera pivot and the words of the book's open page, so the book has to
 * exist before it. The scene component comes last, because it takes the controls that Finish makes
 * and is wired to their clicks.
 */
#include "activities/poetry/poem_page.h"
#include "activities/poetry/poetry_book.h"
#include "activities/poetry/poetry_scene.h"
#include "activities/poetry/poetry_scene_recital.h"
#include "audio/bird_song.h"
#include "audio/game_mixer.h"
#include "audio/poetry_audio.h"
#include "body/bird_tickler.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "mind/memory_save_load.h"
#include "mind/poetry_convo.h"
#include "pond/leaf_colour_handler.h"
#include "scenes/rooms/book.h"
#include "scenes/rooms/room_builder.h"
#include "scenes/rooms/rooms.h"

namespace perch {
namespace {

// Sorting orders from back to front. The gaps leave room for small offsets: around the bough at
// -100, the motes take -101, the leaves -99, the snow -98 and the feather -97.
enum Order { DISTANCE = -200, BIRCHES = -150, BOUGH = -100, STUMP = -80, BOOK = 50, PLANTS = 100 };

constexpr float BIRD_SCALE = 0.6f;
constexpr auto LEAF = SceneryKit::Sway::Leaf;

// Each row gives sprite, pixel, clockwise turn, scale, paint, order and depth, and a row without a
// sway gets Frond. Turns near 180 set the willows upside down, and a y such as 1370 roots the
// ferns below the picture's bottom edge at 1280.
constexpr RoomBuilder::Plant GLADE_PLANTS[] = {
    {"leaves/ovate-a", {162, 494}, -52, 0.8f, "front", BOUGH + 1, 0, LEAF},
    {"leaves/ovate-b", {186, 510}, -118, 0.7f, "second", BOUGH + 1, 0, LEAF},
    {"leaves/ovate-c", {208, 524}, -8, 0.62f, "second", BOUGH + 1, 0, LEAF},
    {"leaves/ovate-b", {638, 432}, 36, 0.78f, "front", BOUGH + 1, 0, LEAF},
    {"leaves/ovate-a", {612, 470}, -34, 0.68f, "second", BOUGH + 1, 0, LEAF},
    {"leaves/ovate-c", {602, 492}, 74, 0.66f, "front", BOUGH + 1, 0, LEAF},
    {"leaves/willow", {6, 20}, 181, 1.15f, "second", BIRCHES + 1, 0.5f},
    {"leaves/willow", {716, 0}, 178, 1.2f, "front", BIRCHES + 1, 0.5f},
    {"leaves/willow", {-70, 150}, 180, 1.1f, "near-front", BIRCHES + 1, 0.5f},
    {"leaves/willow", {790, 170}, 180, 1.1f, "near-front", BIRCHES + 1, 0.5f},
    {"leaves/fern-a", {-10, 1360}, 12, 1, "deep-front", PLANTS, -0.3f},
    {"leaves/fern-a", {740, 1370}, -12, 1, "deep-front", PLANTS, -0.3f},
    {"leaves/fern-b", {500, 1370}, -14, 1, "near-front", PLANTS, -0.3f},
    {"leaves/hosta-b", {-110, 1370}, 20, 1, "deep", PLANTS + 1, -0.3f},
    {"leaves/hosta-a", {830, 1390}, -22, 1, "deep", PLANTS + 1, -0.3f}};

void AddGlade(RoomBuilder& room) {
  constexpr Vec2 MIDDLE{360, 640};
  // A greater depth makes the backdrop shift less when the camera moves, and AddDrawing enlarges
  // it to keep its size on screen.
  room.AddDrawing("glade/distance", MIDDLE, DISTANCE, 3);
  room.AddDrawing("glade/birches", MIDDLE, BIRCHES, 0.5f);
  room.AddDrawing("glade/bough", MIDDLE, BOUGH);
  // The snow is registered with the kit rather than switched on or off here, so this has to happen
  // before Finish applies the season.
  room.Kit.ShowOnlyIn(room.AddDrawing("glade/bough-snow", MIDDLE, BOUGH + 2).Object(),
                      {AgeGroup::Old});
  if (MemorySaveLoad::BirdIsDead()) {
    room.AddDrawing("book/feather", {312, 536}, BOUGH + 3).Object().SetLocalEuler({0, 0, 7});
  }
  room.AddDrawing("glade/stump", MIDDLE, STUMP);
  room.AddDrawing("book/ink", {626, 1214}, PLANTS - 1, -0.1f);
  room.AddPlants(GLADE_PLANTS);
  // At 2.5 a second and 6 to 10 seconds of life, about 20 motes drift at once, and prewarm spares
  // the room an empty start.
  room.Root.AddChild("Motes", RoomBuilder::At({360, 420}, 1))
      .Add<ParticleSystem>({.sprites = {"fruit/mote"},
                            .sortingOrder = BOUGH - 1,
                            .prewarm = true,
                            .rate = 2.5f,
                            .box = {3.4f, 2, 0},
                            .lifetime = {6, 10},
                            .direction = {-0.4f, -1, 0},
                            .speed = {0.03f, 0.08f},
                            .sway = {0.06f, 0, 0},
                            .size = {0.05f, 0.1f},
                            .twinkle = 0.4f});
}

// Sparkles and petals that rise round the singer, and fade before they reach the words.
void BuildRecitalEffects(SceneObject& effects) {
  const auto rise = [&](std::string sprite, float rate, ParticleSystem::Between size,
                        std::vector<Color> colours) {
    effects.AddChild(sprite).Add<ParticleSystem>({.sprites = {sprite},
                                                  .sortingOrder = BOUGH + 3,
                                                  .rate = rate,
                                                  .box = {1.6f, 0.7f, 0},
                                                  .lifetime = {3, 4.5f},
                                                  .speed = {0.08f, 0.17f},
                                                  .sway = {0.06f, 0, 0},
                                                  .swayRate = {0.25f, 0.6f},
                                                  .size = size,
                                                  .rotation = {-30, 30},
                                                  .spin = {-40, 40},
                                                  .colours = std::move(colours),
                                                  .sizeOverLife = {0.3f, 1, 1, 0.5f}});
  };
  // With lives of 3 to 4.5 seconds, 7 a second keeps about 26 sparkles in the air, and 4 a second
  // about 15 petals.
  rise("bird/sparkle", 7, {0.07f, 0.17f}, {Rgb(0xffd060), Rgb(0xffffff), Rgb(0xffb050)});
  rise("fruit/petal", 4, {0.05f, 0.08f}, {Rgb(0xf7a4ac), Rgb(0xf4bc44), Rgb(0x86c9bd)});
}

}  // namespace

void BuildPoetry(SceneObject& root) {
  // The bird's words are always dark here, so the sun never sets on the glade.
  RoomBuilder room(root, SceneryKit::Hours::AlwaysDay);
  AddGlade(room);
  PoetryBook& book = AddBook(room, BOOK);
  const auto top = [](float x, float y) { return RoomBuilder::At({x, y}); };
  const std::array bough{top(300, 539), top(345, 542), top(390, 540), top(435, 539)};
  const Bird bird = room.AddResident(AddPerch(root, "Perch", bough, BIRD_SCALE), BIRD_SCALE);

  SceneObject& keeper = root.AddChild("Poetry");
  auto& convo = keeper.Add<PoetryConvo>();
  // The recital view lies 2.2 deeper than the pivot's resting place, which brings the camera
  // nearer, since it looks along +z.
  auto& recital = keeper.Add<PoetrySceneRecital>(
      {.cameraPivot = room.CameraPivot,
       .targetCameraPos = root.AddChild("Recital View", top(366, 386) + Vec3(0, 0, 2.2f)),
       .poetryConvo = convo,
       .poetrySparkleLoop = AddLoop(keeper, Bus::Effects, "poem/sparkle_loop"),
       .sparkleParent = root.AddChild("Sparkles", top(366, 500)),
       .pageWords = book.OpenPage().PoemText().Object().Get<CanvasGroup>()});

  const Room::Fittings fittings = room.Finish(bird, -440);
  // This group holds both arrows and the back button, so the controls start unseen, while the wipe
  // hangs from the root and is not affected.
  fittings.allFade->Alpha = 0;
  // Connect uses the button pointers that Finish stored, so it cannot run earlier.
  // BuildRecitalEffects is passed as a function and not called here, so no sparkles are made with
  // the room.
  room.Connect(keeper.Add<PoetryScene>({.poetryBook = book,
                                        .poetryConvo = convo,
                                        .recital = recital,
                                        .audio = keeper.Add<PoetryAudio>(),
                                        .tickler = bird.Tickler,
                                        .birdSong = bird.Song,
                                        .poetryEffects = BuildRecitalEffects},
                                       fittings));
}

}  // namespace perch
