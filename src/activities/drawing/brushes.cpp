#include "activities/drawing/brushes.h"

#include "activities/drawing/pigmora/filters.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"

namespace perch {

using namespace pigmora;
using namespace pigmora::filters;

std::shared_ptr<const Brush> MakeCrayonBrush() {
  const MaterialPtr wax = Material::Create("Crayon");
  wax->SetTexture("_TileTex", Assets::GetTexture("drawing/tooth"));
  const Filter chain = Chain({
      SplineInterpolator(3),
      BindColorToLineConfig(),
      BindScaleToVelocity({1, 300}, {0.74f, 6000}),
      // A line builds up from many faint stamps, but its first must make a dot alone.
      SetFixedAlpha(0.5f, PointType::InterpolatedPoint),
      SetMaterial(),
      SyncTextureRatioWithCanvas(TextureName::Tile),
      // Each line meets the paper's bumps anew, so going over a patch fills it in.
      RandomTileTexOffsetOnBegining(),
      RenderSwatchCB(),
  });
  return std::make_shared<Brush>(
      Brush{.Name = "Crayon", .StartFilter = chain, .Material = wax, .BaseSize = {42, 42}});
}

std::shared_ptr<const Brush> MakeFloodBrush() {
  return std::make_shared<Brush>(Brush{.Name = "Flood",
                                       .StartFilter = Chain({FloodFillFilter(), RenderSwatchCB()}),
                                       .Material = Material::Stock("Unlit/Transparent")});
}

}  // namespace perch
