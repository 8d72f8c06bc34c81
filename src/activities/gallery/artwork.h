#pragma once

#include "activities/gallery/artwork_data.h"
#include "engine/scene/component.h"

namespace perch {

class SpriteRenderer;
class WalkableBranch;

// One framed picture, with a perch on top. Its object carries the collider that a finger chooses
// it by.
class Artwork : public Component {
public:
  // The picture's renderer is as large as the frame's window.
  Artwork(SpriteRenderer& picture, SpriteRenderer& frame, WalkableBranch& perch);

  void Populate(ArtworkData data, std::string_view frameSprite);
  void SelectArtwork() { EventArtworkSelected.Raise(*this); }

  Event<Artwork&> EventArtworkSelected;
  const Ref<WalkableBranch> Perch;
  ArtworkData ArtData;

private:
  void Awake() override;
  void Update() override;

  Ref<SpriteRenderer> _picture;
  Ref<SpriteRenderer> _frame;
};

}  // namespace perch
