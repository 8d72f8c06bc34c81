/*
 * Fills the save folder with drawings, opens the gallery and plays it by touch. The drawings have
 * to be saved before the visit, because the wall is hung from what is stored when the scene opens.
 * Tests then tap pictures or arrows, wait, and judge by where pictures stand on the screen, where
 * the bird is and which lines it speaks. The longer ones follow the locked first visit, the pan
 * after the bird's death and the artist's plaque.
 */
#include "activities/gallery/art_gallery.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "activities/gallery/artwork.h"
#include "activities/rooms_fixture.h"
#include "body/bird_flight.h"
#include "body/walkable_branch.h"
#include "dialogue/dialogue_runner.h"
#include "engine/platform/files.h"
#include "engine/platform/manual_clock.h"
#include "engine/platform/prefs.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/screen.h"

namespace perch {
namespace {

using playtest::Hand;
using testing::IsEmpty;

struct GalleryGame : RoomsGame {
  using RoomsGame::RoomsGame;

  // The bird has something to say about the first five.
  void Draw(int count, const Image& picture = Image(8, 8, Color(1))) {
    // Beyond the five the names go on as doodle5, doodle6 and so forth, the number being the count
    // of names so far.
    std::vector<std::string> names = {"hat", "sea", "together", "leaf", "map"};
    while (std::ssize(names) < count) names.push_back("doodle" + std::to_string(names.size()));
    // Writes at once and returns a promise already resolved, so each drawing is on disk before the
    // next is saved.
    const auto write = [&](const std::string& path) {
      EXPECT_TRUE(picture.Save(path));
      return Promise<>::Resolved();
    };
    // The saved name gains a number by order: hat_1, sea_2, together_3.
    for (int i = 0; i < count; ++i) SaveLoad::SaveDrawing(write, names[i]);
  }
  // The result belongs to the open scene, so a reference from one visit must not be used after the
  // next.
  ArtGallery& Visit() {
    Enter(DemoManager::ART_GALLERY_SCENE);
    WaitToBeLetIn();
    return *Find<ArtGallery>();
  }
  static Vec2 Seen(int index) {
    return Hand::OnScreen(Find<ArtGallery>()->Artworks()[index]->Object().Position());
  }
  // Allows a pixel of difference, as the view eases into place.
  static bool Centred(int index) { return std::abs(Seen(index).x - Screen::Size().x / 2.f) < 1; }
  static bool PerchedOn(int index) {
    // Halfway along the picture's branch, where the bird is to land.
    const Vec3 perch = Find<ArtGallery>()->Artworks()[index]->Perch->GetPositionAlongBranch(0.5f);
    const BirdFlight& bird = *Find<BirdFlight>();
    return !bird.InTheAir() && glm::distance(bird.Object().Position(), perch) < 0.1f;
  }
};

TEST(Gallery, HangsAnyNumberOfDrawingsOnAWallThatIsLongEnough) {
  for (const int count : {0, 1, 40, 75}) {
    SCOPED_TRACE(count);
    GalleryGame room;
    room.Draw(count);
    const ArtGallery& gallery = room.Visit();
    ASSERT_EQ(std::ssize(gallery.Artworks()), count);
    EXPECT_EQ(MemorySaveLoad::GetNumArtSeen(), count);
    // The visit opens on the newest picture, at the right end, so the only way to go is left, and
    // only if there is another picture.
    EXPECT_EQ(Hand::Reach("Left Arrow").has_value(), count > 1);
    EXPECT_FALSE(Hand::Reach("Right Arrow"));
    if (count > 0) EXPECT_TRUE(room.Centred(count - 1) && room.PerchedOn(count - 1));
    for (int i = 1; i < count; ++i) EXPECT_GT(room.Seen(i).x, room.Seen(i - 1).x + 100);

    float wallEnd = 0;
    for (const SpriteRenderer* piece : FindAll<SpriteRenderer>()) {
      if (piece->Object().Name != "Wall") continue;
      const Vec3 corner = piece->Object().TransformPoint({piece->GetSprite()->Frame.Max, 0});
      wallEnd = std::max(wallEnd, Hand::OnScreen(corner).x);
    }
    // The last picture is in the middle of the screen, at half its width, so the wall has to run
    // on for a whole screen beyond it.
    EXPECT_GT(wallEnd, Screen::Size().x * 1.5f);
    room.ExpectWayBack();
  }
}

TEST(Gallery, LeavesOutMissingAndDamagedPicturesWithoutKeepingTheBadgeUp) {
  GalleryGame room;
  room.Draw(3);
  std::filesystem::remove(SaveLoad::GetSavePath("hat_1"));
  // The file is still there, but its contents no longer load as a picture.
  std::ofstream(SaveLoad::GetSavePath("together_3")) << "\xff\xd8 no more";
  const ArtGallery& gallery = room.Visit();
  ASSERT_EQ(gallery.Artworks().size(), 1u);
  EXPECT_EQ(gallery.Artworks()[0]->ArtData.Name, "sea_2");
  // The count of art seen covers all three saved drawings, not just the one that hangs. Otherwise
  // the badge would stay up for pictures that can never be shown.
  EXPECT_EQ(MemorySaveLoad::GetNumArtSeen(), SaveLoad::GetNumDrawings());
  room.ExpectWayBack();
}

TEST(Gallery, HoldsOnlyThePicturesNearTheViewInMemory) {
  GalleryGame room(6, {.draws = true});
  room.Draw(12, Image(1024, 1024, Color(1, 0, 0, 1)));
  const auto& artworks = room.Visit().Artworks();
  const Texture& last = *artworks[11]->ArtData.Artwork->Page;
  // The drawing was saved at 1024 and is held at half that size.
  EXPECT_EQ(last.Size(), Vec2(512));
  // Goes away and comes back: the last picture must leave memory at index 0 and be there again, in
  // its right colour, on the return.
  for (const int index : {11, 0, 11}) {
    artworks[index]->SelectArtwork();
    room.Hands.Wait(1.5f);
    const std::string shot = Files::SaveFolder() / "shot.jpg";
    room.Game.Screenshot(shot);
    const Vec2 at = room.Seen(index);
    EXPECT_LT(glm::distance(Image::Load(shot)->GetPixel(at.x, at.y), Color(1, 0, 0, 1)), 0.2f);
    EXPECT_EQ(last.IsUploaded(), index == 11);
  }
}

TEST(Gallery, TheBirdEndsOnThePictureChosenLastAndTalksOfThatAlone) {
  // During the countdown, in mid-air, just before the landing, and while it talks.
  for (const float interval : {0.3f, 2.0f, 3.3f, 5.0f}) {
    SCOPED_TRACE(interval);
    GalleryGame room;
    room.Draw(5);
    ArtGallery& gallery = room.Visit();
    room.Hands.Tap(room.Seen(3));
    ASSERT_EQ(gallery.CurrentIndex(), 3);
    room.Hands.Wait(interval);
    std::vector<std::string> keys;
    room.Player.EventLine.Subscribe(gallery, [&](auto& key, auto&) { keys.push_back(key); });
    room.Hands.Tap(room.Seen(4));
    room.Hands.Wait(3.4f);
    // In the first three cases the first talk had not begun when the second picture was tapped, so
    // nothing may be said yet. In the last the bird was already talking, and its lines are cleared
    // instead of checked.
    if (interval < 3.5f) EXPECT_THAT(keys, IsEmpty());
    keys.clear();
    room.Player.Listen();
    EXPECT_TRUE(room.Centred(4) && room.PerchedOn(4));
    EXPECT_THAT(keys, testing::Not(IsEmpty()));
    // Picture 4 is "map", the fifth name in Draw.
    EXPECT_THAT(keys, testing::Each(testing::StartsWith("GalleryMap")));
  }
}

TEST(Gallery, LeavingDuringAFlightStartsNoTalk) {
  GalleryGame room;
  room.Draw(3);
  room.Visit();
  room.Hands.Tap(room.Seen(1));
  // Long enough for the bird to have taken off and too short for it to have landed, which the next
  // line makes sure of.
  room.Hands.Wait(3.2f);
  ASSERT_TRUE(Find<BirdFlight>()->InTheAir());
  std::vector<std::string> keys;
  // The player owns this subscription, not the gallery, so lines spoken after the scene has gone
  // are heard too.
  room.Player.EventLine.Subscribe(room.Player, [&](auto& key, auto&) { keys.push_back(key); });
  room.ExpectWayBack();
  EXPECT_THAT(keys, testing::Not(testing::Contains(testing::StartsWith("Gallery"))));
}

TEST(Gallery, ArrowsLeadToTheNeighbouringPair) {
  struct Case {
    int count, from;
    std::set<int> left, right;
  };
  // Picture 0 stands alone and the rest go in pairs: 1 and 2, 3 and 4, 5 and 6. With 7 pictures,
  // both 3 and 4 lead left to 1 or 2 and right to 5 or 6. With 4 pictures the last pair has only 3
  // in it. Where there is no further pair, the index stays as it is.
  for (const Case& c : {Case{3, 1, {0}, {1}}, Case{4, 2, {0}, {3}}, Case{5, 0, {0}, {1, 2}},
                        Case{7, 3, {1, 2}, {5, 6}}, Case{7, 4, {1, 2}, {5, 6}}}) {
    GalleryGame room;
    room.Draw(c.count);
    ArtGallery& gallery = room.Visit();
    const auto landings = [&](void (ArtGallery::*cycle)()) {
      std::set<int> reached;
      // Either picture of a pair may be reached, so the move is repeated until both have very
      // likely turned up. Selecting the starting picture each time keeps the moves independent.
      for (int i = 0; i < 20; ++i) {
        gallery.Artworks()[c.from]->SelectArtwork();
        (gallery.*cycle)();
        reached.insert(gallery.CurrentIndex());
      }
      return reached;
    };
    EXPECT_EQ(landings(&ArtGallery::CycleLeft), c.left) << c.from << " of " << c.count;
    EXPECT_EQ(landings(&ArtGallery::CycleRight), c.right) << c.from << " of " << c.count;
  }
}

TEST(Gallery, TheFirstVisitIsLockedUntilItHasBeenNamed) {
  GalleryGame room;
  MemorySaveLoad::SetSeenArtGallery(false);
  room.Draw(3);
  room.Enter(DemoManager::ART_GALLERY_SCENE);
  room.Hands.Wait(1.5f);
  // A tap during the introduction must not choose a picture.
  room.Hands.Tap(room.Seen(2));
  EXPECT_EQ(Find<ArtGallery>()->CurrentIndex(), 0);
  EXPECT_FALSE(Hand::Reach("Back") || SaveLoad::GetRequestedReview());

  room.Player.Listen(6);
  EXPECT_TRUE(room.Centred(0) && room.PerchedOn(0));
  // The name must be a new one, and the plaque must show the same name that was saved.
  EXPECT_NE(SaveLoad::GetKey("artgallery"), "The Long Log");
  EXPECT_EQ(room.Shown("Gallery Name"), SaveLoad::GetKey("artgallery"));
  EXPECT_EQ(room.Shown("Artist Name"), "Robin, 2024");
  EXPECT_TRUE(MemorySaveLoad::GetSeenArtGallery() && SaveLoad::GetRequestedReview());
  room.ExpectWayBack();
}

TEST(Gallery, AfterTheDeathItPansOnceAndStaysOpen) {
  GalleryGame room(RoomsGame::AFTER_THE_DEATH);
  room.Draw(5);
  room.Enter(DemoManager::ART_GALLERY_SCENE);
  // The view starts at the newest picture and travels to the oldest. After 14 seconds it is still
  // under way, and the way back stays shut until it ends.
  EXPECT_TRUE(room.Centred(4));
  room.Hands.Wait(14);
  EXPECT_FALSE(Hand::Reach("Back"));
  room.WaitToBeLetIn();
  EXPECT_TRUE(room.Centred(0));
  EXPECT_FALSE(Find<BirdFlight>());
  EXPECT_EQ(room.Shown("Bird Name"), "Pip");

  // The second visit skips the pan and is already at the oldest picture after two seconds, with
  // nothing to its left.
  room.Enter(DemoManager::ART_GALLERY_SCENE);
  room.Hands.Wait(2);
  EXPECT_TRUE(room.Centred(0));
  EXPECT_FALSE(Hand::Reach("Left Arrow"));
  ASSERT_TRUE(room.Hands.Tap("Right Arrow"));
  room.Hands.Wait(5);
  EXPECT_TRUE(room.Centred(1) || room.Centred(2));
  EXPECT_FALSE(playtest::Talking());
  room.ExpectWayBack();
}

TEST(Gallery, TheArtistsYearsRunFromTheFirstVisit) {
  GalleryGame room;
  room.Visit();
  // The first visit was in 2024. A visit in a later year turns the single year into a range.
  Clock::Manual().Set({2025, 1, 2, 10});
  room.Visit();
  EXPECT_EQ(room.Shown("Artist Name"), "Robin, 2024 - 2025");

  // The name and the years are parted as the name's own language parts them.
  BirdCore::SetLanguage(Language::Japanese);
  // The name is saved while the language is Japanese and shown while it is English, so the wide
  // space must come from the name and not from the language in use.
  SaveLoad::SaveNewKey("name", "ひかり");
  BirdCore::SetLanguage(Language::English);
  room.Visit();
  EXPECT_EQ(room.Shown("Artist Name"), "ひかり\u30002024 - 2025");

  // Without a name the years stand alone, with no comma before them.
  Prefs::DeleteKey("name");
  room.Visit();
  EXPECT_EQ(room.Shown("Artist Name"), "2024 - 2025");
}

}  // namespace
}  // namespace perch
