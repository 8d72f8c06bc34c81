/*
 * Builds the poetry book from flat sheets that all hang from the spine: a back, an open page, a
 * cover and a turning leaf. The cover and the leaf each have a front and a reverse, so that they
 * can swing over as a BookLeaf. AddPage makes both the open page and the front of the turning
 * leaf, with blank lettering, and AddBook hands everything to the PoetryBook.
 */
#include "scenes/rooms/book.h"

#include "activities/poetry/book_leaf.h"
#include "activities/poetry/poem_page.h"
#include "activities/poetry/poetry_book.h"
#include "scenes/rooms/room_builder.h"

namespace perch {
namespace {

// Steps of sorting order. Lettering lies one step above its paper.
enum Layer { BACK = 0, PAGE = 2, COVER = 6, LEFT_PAGE = 8, TURNING = 12 };

// Every drawing of the book has its pivot in the middle of the spine.
constexpr Vec2 OPEN_SPINE{104, 880};
// The closed book's spine lies 16 pixels short of the open one in x, at the same height.
constexpr Vec2 CLOSED_SPINE{88, 880};
// Measured from the spine. A poem 456 wide around this middle runs from 48 to 504.
constexpr float PAGE_MIDDLE = 276;
constexpr float COVER_MIDDLE = 302;
constexpr uint32_t INK = 0x35211c;
constexpr uint32_t GOLD = 0xffe2a0;

SceneObject& AddSheet(SceneObject& parent, std::string_view sprite, int order) {
  return parent.AddChild(std::string(sprite)).Add<SpriteRenderer>(sprite, nullptr, order).Object();
}

// The back of a leaf is drawn as it looks once it has been turned.
SceneObject& AddReverse(SceneObject& leaf, std::string_view sprite, int order) {
  // The half turn is about the spine. Once the leaf has turned by 180 degrees as well, the two
  // make a full turn and the reverse reads the right way round.
  return AddSheet(leaf, sprite, order).SetLocalEuler({0, 180, 0});
}

// The lettering and the keepsake take order + 1, so a page needs two steps.
PoemPage& AddPage(SceneObject& parent, int order) {
  SceneObject& page = AddSheet(parent, "book/page", order);
  SceneObject& lettering = RoomBuilder::AddLettering(page, order + 1);
  SceneObject& keepsake = page.AddChild("Keepsake", RoomBuilder::Offset({PAGE_MIDDLE, -186}));
  const TextStyle verse{.size = 36, .minSize = 12, .wrap = false, .lineSpacing = 1.4f};
  TextLabel& poem =
      ui::AddLabel(lettering, "Poem", {{PAGE_MIDDLE, -34}, {456, 320}}, "", verse, Rgb(INK));
  // Its own group lets the poem fade while the page number stays.
  poem.Object().Add<CanvasGroup>();
  return page.Add<PoemPage>(
      {.poemText = poem,
       .pageNumber = ui::AddLabel(lettering, "Page Number", {{PAGE_MIDDLE, -236}, {54, 40}}, "",
                                  {.size = 27, .wrap = false}, Rgb(0x7d553c)),
       .keepsake = keepsake.Add<SpriteRenderer>(SpritePtr(), nullptr, order + 1),
       .keepsakes = {"book/pressed-blossom", "book/pressed-fern", "book/pressed-oak",
                     "book/pressed-berries"}});
}

}  // namespace

// With an order of 0 the back lies at 0, the open page at 2 and 3, the cover at 6 and 7, the
// left-hand sheets at 8 and 9, and the turning leaf at 12 and 13.
PoetryBook& AddBook(RoomBuilder& room, int order) {
  SceneObject& book = room.Root.AddChild("Book", RoomBuilder::At(OPEN_SPINE));
  AddSheet(book, "book/back", order + BACK);

  SceneObject& cover = book.AddChild("Cover");
  SceneObject& front = AddSheet(cover, "book/cover", order + COVER);
  SceneObject& lettering = RoomBuilder::AddLettering(front, order + COVER + 1);
  // The left-hand sheets are added to this object further down, so they swing with the cover and
  // share its half turn.
  SceneObject& inside = AddReverse(cover, "book/endpaper", order + COVER);

  SceneObject& leaf = book.AddChild("Turning Leaf").SetActive(false);
  PoemPage& turningPage = AddPage(leaf, order + TURNING);

  return book.Add<PoetryBook>(
      {.closedTransform = room.Root.AddChild("Closed Book", RoomBuilder::At(CLOSED_SPINE))
                              .SetLocalEuler({0, -5, 0}),
       .cover = cover.Add<BookLeaf>(front, inside),
       .bookTitle = ui::AddLabel(lettering, "Title", {{COVER_MIDDLE, 142}, {390, 150}}, "",
                                 {.size = 66, .minSize = 18, .lineSpacing = 0.85f}, Rgb(GOLD)),
       .bookAuthors = ui::AddLabel(lettering, "Authors", {{COVER_MIDDLE, -226}, {370, 60}}, "",
                                   {.size = 34, .minSize = 12, .lineSpacing = 0.85f}, Rgb(GOLD)),
       .openPage = AddPage(book, order + PAGE),
       .turningLeaf = leaf.Add<BookLeaf>(turningPage.Object(),
                                         AddReverse(leaf, "book/page-back", order + TURNING)),
       .turningPage = turningPage,
       .leftPageObjects = {AddSheet(inside, "book/pages-read", order + LEFT_PAGE),
                           AddSheet(inside, "book/page-back", order + LEFT_PAGE + 1)}});
}

}  // namespace perch
