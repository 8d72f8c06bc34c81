#include "activities/gallery/artwork.h"

#include "body/walkable_branch.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/screen.h"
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

// The wall may be any length, so only the pictures near the view stay in memory.
void Artwork::Update() {
  const Camera* camera = Camera::Main();
  if (!camera || !ArtData.Artwork) return;
  const float screensAcross = camera->WorldToScreenPoint(Object().Position()).x / Screen::Size().x;
  if (screensAcross < -1 || screensAcross > 2) ArtData.Artwork->Page->Release();
}

void Artwork::Populate(ArtworkData data, std::string_view frameSprite) {
  ArtData = std::move(data);
  _picture->SetSprite(ArtData.Artwork);
  _frame->SetSprite(frameSprite);
}

}  // namespace perch
