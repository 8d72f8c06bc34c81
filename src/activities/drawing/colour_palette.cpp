/*
 * Turns each entry of the palette data into a paper colour and its list of crayon colours, keeping
 * the order of the data in both.
 */
#include "activities/drawing/colour_palette.h"

#include "engine/assets/assets.h"

namespace perch {

std::vector<ColourPalette> ColourPalette::LoadAll() {
  std::vector<ColourPalette> palettes;
  for (const Data& entry : Assets::GetData("drawing_palettes")) {
    ColourPalette& palette = palettes.emplace_back(ColourPalette{entry["paper"].AsColor()});
    for (const Data& colour : entry["crayons"]) palette.Colours.push_back(colour.AsColor());
  }
  return palettes;
}

}  // namespace perch
