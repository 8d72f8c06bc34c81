#pragma once

#include "bake/art/svg.h"

namespace perch::bake {

// One SVG, rendered and trimmed, waiting for its place in an atlas.
struct Drawing {
  static Drawing From(const Svg& svg, std::string name);

  void Transfer(auto& archive) { archive(entry, page, bleeds, pictures); }

  atlas_file::Entry entry;
  // Its size, and the kind of page that it needs.
  atlas_file::Page page;
  // Whether its edge pixels go on into the padding around it.
  bool bleeds = false;
  // One picture, or one for each life stage.
  std::vector<atlas_file::Level> pictures;
};

}  // namespace perch::bake
