#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace perch {

class BookLeaf;
class PoemPage;
class TextLabel;
struct Poem;

// The book itself: a cover that bears the title and the authors' names, the open page, and a loose
// leaf that shows only while a page is being turned.
class PoetryBook : public Component {
public:
  static constexpr const char* AUTHOR_NAMES_LOCALISED_KEY = "PoetryBook_AuthorNames";

  struct Settings {
    Ref<SceneObject> closedTransform;
    Ref<BookLeaf> cover;
    Ref<TextLabel> bookTitle;
    Ref<TextLabel> bookAuthors;
    Ref<PoemPage> openPage;
    Ref<BookLeaf> turningLeaf;
    Ref<PoemPage> turningPage;                      // The front of that leaf.
    std::vector<Ref<SceneObject>> leftPageObjects;  // Shown when there is an earlier page.
    float openSeconds = 1;
    float turnSeconds = 0.6f;
  };

  explicit PoetryBook(Settings settings) : _settings(std::move(settings)) {}

  // Takes the book's present pose as the open one.
  void Init(bool startClosed);
  Promise<> ChangeOpenState(bool open);
  void SetClosed();

  void ShowPoem(const Poem& poem, int index);
  // Turns the leaf between two neighbouring poems.
  void TurnPage(const std::vector<Poem>& poems, int from, int to);
  const PoemPage& OpenPage() const { return *_settings.openPage; }

private:
  void FillCover();
  void ShowLeftPage(bool shown);

  Settings _settings;
  Vec3 _openPosition{0};
  Quat _openRotation{1, 0, 0, 0};
  Tween _turn;
};

}  // namespace perch
