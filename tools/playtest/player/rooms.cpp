#include "playtest/player/player.h"

namespace perch::playtest {

// WIRE(rooms): choose a picture and hear about it.
void VisitGallery(Player& player) {
  player.Listen();
  player.Admire("gallery");
  player.GoBack();
}

// WIRE(rooms): turn the pages, and tickle the bird into singing one.
void VisitBook(Player& player) {
  player.Listen();
  player.Admire("book");
  player.GoBack();
}

}  // namespace perch::playtest
