#pragma once

#include "activities/gallery/artwork_data.h"
#include "engine/scene/component.h"

namespace perch {

class Artwork;

// Hangs the drawings under its object. The first hangs alone at the origin. The others fill a page
// of slots, two to a column, and the page repeats along the wall as often as it is needed.
class ArtGalleryLayout : public Component {
public:
  struct Settings {
    std::vector<Vec3> slots;          // From left to right; the last one's x is the page's width.
    Template pictureFrame;            // With an Artwork on its root.
    std::vector<std::string> frames;  // Sprites, used in turn.
  };

  explicit ArtGalleryLayout(Settings settings) : _settings(std::move(settings)) {}

  Vec3 PlaceOf(size_t index) const;
  std::vector<Ref<Artwork>> LayoutGallery(const std::vector<ArtworkData>& drawings);

private:
  Settings _settings;
};

}  // namespace perch
