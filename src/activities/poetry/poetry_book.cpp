/*
 * Moves the book between an open and a closed pose, and turns its pages with a single leaf that is
 * used again for each turn. Init must come first, as it records the open pose that ChangeOpenState
 * goes back to. Both ChangeOpenState and TurnPage complete _turn before they begin, so that its
 * callback has put the target poem on the open page and hidden the leaf.
 */
#include "activities/poetry/poetry_book.h"

#include "activities/poetry/book_leaf.h"
#include "activities/poetry/poem.h"
#include "activities/poetry/poem_page.h"
#include "activities/typed_name.h"
#include "core/localisation/localisation_manager.h"
#include "core/util/text_utils.h"
#include "engine/ui/text_label.h"

namespace perch {

void PoetryBook::Init(bool startClosed) {
  _openPosition = Object().Position();
  _openRotation = Object().Rotation();
  _settings.cover->Lay(true);
  // This waits until the open pose is stored, since SetClosed moves the book away from it.
  if (startClosed) SetClosed();
  ShowLeftPage(false);
  FillCover();
}

void PoetryBook::FillCover() {
  if (const auto title = TypedName::Load("bookofpoems")) {
    _settings.bookTitle->SetFont(title->Fonts().RegularFont);
    _settings.bookTitle->SetText(title->Text);
  }
  const auto player = TypedName::Load("name");
  const auto bird = TypedName::Load("birdname");
  // The line needs both names; with either missing, the label is left as it was.
  if (!player || !bird) return;
  std::string authors = LocalisationManager::GetLocalisedText(
      AUTHOR_NAMES_LOCALISED_KEY, "[name] and [birdname]", player->Language);
  authors = TextUtils::Replace(authors, "[name]", player->Text);
  authors = TextUtils::Replace(authors, "[birdname]", bird->Text);
  _settings.bookAuthors->SetFont(player->Fonts().RegularFont);
  _settings.bookAuthors->SetText(authors);
}

Promise<> PoetryBook::ChangeOpenState(bool open) {
  const SceneObject& closed = *_settings.closedTransform;
  const float seconds = _settings.openSeconds;
  _turn.Complete();
  _settings.cover->Swing(open, seconds);
  // An earlier opening or closing may still be moving the object.
  tween::Kill(Object());
  tween::Rotate(*this, Object(), open ? _openRotation : closed.Rotation(), seconds)
      .SetEase(Ease::InOutQuad);
  return tween::Move(*this, Object(), open ? _openPosition : closed.Position(), seconds)
      .SetEase(Ease::InOutQuad)
      .Completion();
}

void PoetryBook::SetClosed() {
  const SceneObject& closed = *_settings.closedTransform;
  Object().SetPosition(closed.Position()).SetRotation(closed.Rotation());
  _settings.cover->Lay(false);
}

void PoetryBook::ShowPoem(const Poem& poem, int index) {
  _settings.openPage->Show(poem, index);
  ShowLeftPage(index > 0);
}

void PoetryBook::ShowLeftPage(bool shown) {
  for (const auto& object : _settings.leftPageObjects) object->SetActive(shown);
}

void PoetryBook::TurnPage(const std::vector<Poem>& poems, int from, int to) {
  _turn.Complete();
  // Whichever way it goes, the leaf carries the earlier poem and the later one lies under it.
  const auto [earlier, later] = std::minmax(from, to);
  // Between 2 and 3, in either direction, the leaf shows poem 2 and the open page poem 3; only the
  // way it swings differs.
  _settings.turningPage->Show(poems[earlier], earlier);
  _settings.openPage->Show(poems[later], later);
  ShowLeftPage(earlier > 0);

  BookLeaf& leaf = *_settings.turningLeaf;
  leaf.Object().SetActive(true);
  leaf.Lay(to < from);
  // The callback keeps its own copy of the poem, so it doesn't depend on the caller's vector. On
  // the way back, this is where the open page gets the earlier poem, just before the leaf that
  // showed it is hidden.
  _turn = leaf.Swing(to > from, _settings.turnSeconds).OnComplete([this, poem = poems[to], to] {
    ShowPoem(poem, to);
    _settings.turningLeaf->Object().SetActive(false);
  });
}

}  // namespace perch
