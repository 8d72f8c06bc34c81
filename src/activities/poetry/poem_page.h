#pragma once

#include "engine/scene/component.h"

namespace perch {

class SpriteRenderer;
class TextLabel;
struct Poem;

// One side of a page: a poem in the type of its own language, with the player's line in another
// ink, under a sprig pressed in the season in which it was written.
class PoemPage : public Component {
public:
  struct Settings {
    Ref<TextLabel> poemText;
    Ref<TextLabel> pageNumber;
    Ref<SpriteRenderer> keepsake;
    std::vector<std::string> keepsakes;  // A sprite for each stage of life.
    Color playerInk = Rgb(0xa8381c);
  };

  explicit PoemPage(Settings settings) : _settings(std::move(settings)) {}

  // The index counts from 0.
  void Show(const Poem& poem, int index);
  const TextLabel& PoemText() const { return *_settings.poemText; }

private:
  Settings _settings;
};

}  // namespace perch
