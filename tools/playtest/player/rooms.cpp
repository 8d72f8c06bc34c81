/*
 * Pays a visit to the gallery or to the book. Both begin by answering the bird until the way back
 * can be reached, and both end by taking it. In between, the player tries what the room offers and
 * throws Stuck if it does not respond.
 */
#include "activities/gallery/art_gallery.h"
#include "activities/gallery/artwork.h"
#include "activities/poetry/poetry_scene.h"
#include "body/bird_tickler.h"
#include "engine/scene/world.h"
#include "engine/screen.h"
#include "playtest/player/player.h"

namespace perch::playtest {
namespace {

// Sits through whatever a room opens with, until it offers the way back.
void WaitToBeLetIn(Player& player) {
  // The order matters: a check that gives an answer does not count as free, so "Back" is looked
  // for once there is nothing left to answer.
  const auto free = [&] { return !player.Answer() && Hand::Reach("Back"); };
  if (!player.Hands.WaitUntil(free, 180)) throw Stuck("Stuck at the door of a room");
  player.Hands.Wait(1);
}

void HearAboutPicture(Player& player) {
  player.Hands.Wait(6);
  player.Admire("gallery");
  player.Listen(1);
}

}  // namespace

void VisitGallery(Player& player) {
  WaitToBeLetIn(player);
  if (player.Hands.Tap("Left Arrow") || player.Hands.Tap("Right Arrow")) HearAboutPicture(player);

  const ArtGallery& gallery = *Find<ArtGallery>();
  for (int i = 0; i < std::ssize(gallery.Artworks()); ++i) {
    const Vec2 middle = Hand::OnScreen(gallery.Artworks()[i]->Object().Position());
    // A tap on the current picture would leave the index as it is, and the test below would take
    // that for being stuck. Pictures beyond either side cannot be tapped. The first that passes is
    // enough.
    if (i == gallery.CurrentIndex() || middle.x < 0 || middle.x >= Screen::Size().x) continue;
    const int before = gallery.CurrentIndex();
    player.Hands.Tap(middle);
    if (gallery.CurrentIndex() == before) throw Stuck("Stuck at a picture that does not answer");
    HearAboutPicture(player);
    break;
  }
  player.GoBack();
}

void VisitBook(Player& player) {
  WaitToBeLetIn(player);
  player.Admire("book");
  const PoetryScene& book = *Find<PoetryScene>();
  // A closed book takes one turn more.
  for (size_t turns = 0; turns <= book.Poems().size() && player.Hands.Tap("Right Arrow"); ++turns) {
    player.Hands.Wait(1.2f);
  }

  // Without a poem there is nothing to recite, and the check below would throw.
  if (Find<BirdTickler>() && !book.Poems().empty()) {
    player.Tickle(1.5f);
    if (!book.Reciting()) throw Stuck("Stuck tickling a bird that will not sing");
    player.Hands.Wait(14);
    player.Admire("recital");
  }
  player.GoBack();
}

}  // namespace perch::playtest
