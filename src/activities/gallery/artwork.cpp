#include "activities/gallery/artwork.h"

#include "body/walkable_branch.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer.h"

namespace perch {

Artwork::Artwork(SpriteRenderer& picture, SpriteRenderer& frame, WalkableBranch& perch)
    : Perch(perch), _picture(picture), _frame(frame) {}

void Artwork::Awake() {
  Object().Get<Collider>()->EventPointerDown.Subscribe(*this, [this] {
    // The arrows lie over the pictures at the edges of the screen.
    if (!Pointer::IsOverUi(Input::PointerPosition())) SelectArtwork();
  });
}

void Artwork::Populate(ArtworkData data, std::string_view frameSprite) {
  ArtData = std::move(data);
  _picture->SetSprite(ArtData.Artwork);
  _frame->SetSprite(frameSprite);
}

}  // namespace perch
