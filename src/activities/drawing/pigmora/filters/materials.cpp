/*
 * Chooses the material that points are stamped with and sets its textures and shader values. Most
 * of these filters write to a material and not to the point, so points that share one see the last
 * value written. SetMaterial should therefore come before the filters that write, so that their
 * changes land in the line's own copy and not in the brush's shared material.
 */
#include "activities/drawing/pigmora/filters/make.h"
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace perch::pigmora::filters {
namespace {

Vec2 RandomOffset() { return Vec2{Random::Value(), Random::Value()}; }

Filter BindTexture(const char* name, PointType type) {
  return EachPoint(type, [=](Point& point, BrushContext& context) {
    MaterialOf(point, context)->SetTexture(name, context.LineConfig->Texture);
  });
}

}  // namespace

Filter SetMaterial(PointType type) {
  return EachPoint(type, [](Point& point, BrushContext& context) {
    // Each line has a copy of its own, so that two fingers can keep to different regions.
    if (context.Material == context.Brush->Material) {
      context.Material = context.Canvas->RegionMaterial(context.Material)->Clone();
      context.Material->SetFloat("_OriginX", context.FirstPointUVPosition.x);
      context.Material->SetFloat("_OriginY", context.FirstPointUVPosition.y);
    }
    point.Material = context.Material;
  });
}

Filter SetDifferentMaterials(MaterialPtr firstPoint, MaterialPtr remainingPoints) {
  return EachPoint(BOTH, [=](Point& point, BrushContext&) {
    // The two materials are used as given, without a copy for the line. RenderSwatch passes them
    // over, as it stamps with the context's material.
    point.Material = point.IsFirstBasePointFromInput() ? firstPoint : remainingPoints;
  });
}

Filter RandomClippingMaskOnBegining() {
  return Make([](BrushContext& context) {
    if (!context.IsFirstPointInLine) return;
    context.ClippingMaskOffset = RandomOffset();
    // Goes to the context's material even where a point has one of its own.
    context.Material->SetVector("_ClippingMaskOffset", {context.ClippingMaskOffset, 0, 0});
  });
}

Filter RandomTileTexOffsetOnBegining(PointType type) {
  return EachPoint(type, [](Point& point, BrushContext& context) {
    if (!context.IsFirstPointInLine) return;
    MaterialOf(point, context)->SetTextureOffset("_TileTex", RandomOffset());
  });
}

Filter BindMainTexToLineConfig(PointType type) { return BindTexture("_MainTex", type); }

Filter BindTileTexToLineConfig(PointType type) { return BindTexture("_TileTex", type); }

Filter BindTileTexToStartImage() {
  return EachPoint(BOTH, [](Point& point, BrushContext& context) {
    Material& material = *MaterialOf(point, context);
    material.SetTexture("_TileTex", context.Canvas->Page()->StartImageTexture());
    material.SetTextureScale("_TileTex", {1, 1});
    material.SetTextureOffset("_TileTex", {0, 0});
  });
}

Filter SyncTextureRatioWithCanvas(TextureName texture, PointType type) {
  const char* name = texture == TextureName::Main ? "_MainTex" : "_TileTex";
  return EachPoint(type, [=](Point& point, BrushContext& context) {
    Material& material = *MaterialOf(point, context);
    if (const TexturePtr picture = material.GetTexture(name)) {
      // A canvas of 1024 by 768 with a texture of 256 by 256 gives a scale of 4 by 3, so the
      // texture keeps its proportions. Without a texture the scale is left alone.
      material.SetTextureScale(name, context.Canvas->Size() / picture->Size());
    }
  });
}

}  // namespace perch::pigmora::filters
