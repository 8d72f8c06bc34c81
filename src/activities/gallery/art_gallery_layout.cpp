/*
 * Fills the gallery wall by building one framed picture for each drawing, in the order given, and
 * placing it by its index alone.
 */
#include "activities/gallery/art_gallery_layout.h"

#include "activities/gallery/artwork.h"

namespace perch {

Vec3 ArtGalleryLayout::PlaceOf(size_t index) const {
  const std::vector<Vec3>& slots = _settings.slots;
  if (index == 0) return {0, 0, slots.front().z};
  // With four slots, index 6 gives page 1 and slot 1, one page width along. The list of slots must
  // not be empty.
  const size_t page = (index - 1) / slots.size();
  return slots[(index - 1) % slots.size()] + Vec3(slots.back().x * page, 0, 0);
}

std::vector<Ref<Artwork>> ArtGalleryLayout::LayoutGallery(
    const std::vector<ArtworkData>& drawings) {
  std::vector<Ref<Artwork>> artworks;
  for (size_t i = 0; i < drawings.size(); ++i) {
    SceneObject& frame = Object().Instantiate("Picture", _settings.pictureFrame);
    frame.SetLocalPosition(PlaceOf(i));
    artworks.emplace_back(frame.Get<Artwork>())
        ->Populate(drawings[i], _settings.frames[i % _settings.frames.size()]);
  }
  return artworks;
}

}  // namespace perch
