#pragma once

#include <optional>

#include "activities/drawing/pigmora/brush.h"
#include "activities/drawing/pigmora/point.h"

// Every filter that a brush can be made of. Those that take a PointType work on the points of that
// type that are not on the canvas yet.
namespace perch::pigmora::filters {

// A fixed distance, or else the line's own Spacing.
using Spacing = std::optional<float>;
// What a value is at a velocity; between two of these it changes evenly.
struct AtVelocity {
  float Value, Velocity;
};
enum class TextureName { Main, Tile };
constexpr PointType BOTH = PointType::Both;

// Which points are kept, and when they are ready (filters/selection.cpp).
Filter IgnorePositionsCloseThanSpacing(Spacing spacing = {});
Filter RemoveDuplicateLastInputPositions();
Filter RemoveAllTempPoints();
Filter RemoveAppliedPointsExceptLast(PointType type = BOTH);
Filter CloneLastBasePointToPoints();
Filter DrawFirstPoint();
// `states` is a set of PointState bits.
Filter SetLastBasePointStatus(PointStatus status, int states);
Filter SetLastPointReadyToApply();
Filter SetReadyAllPointsExceptLast();
Filter IsDefaultColorOpaque(Filter yes, Filter no);
// Makes the whole line one stamp that covers the canvas.
Filter FloodFillFilter();

// Points at even distances along the line (filters/interpolation.cpp).
Filter LinearInterpolator(Spacing spacing = {});
// The newest stretch is only previewed until the next point tells how it bends.
Filter SplineInterpolator(Spacing spacing = {});

// Colour, size and place (filters/properties.cpp).
Filter AlignAlongPath(float angleAdd = 0, PointType type = BOTH);
Filter BindColorToLineConfig(PointType type = BOTH);
Filter BindColorToDefaultCanvasColor(PointType type = BOTH);
Filter BindColorToScale(ChangeType channel, PointType type = BOTH);
Filter BindHueOffsetToVelocity(AtVelocity min, AtVelocity max, PointType type = BOTH);
Filter BindScaleToLineConfig(PointType type = BOTH);
Filter BindScaleToVelocity(AtVelocity min, AtVelocity max, PointType type = BOTH);
Filter BindSizeToSourceTexture(PointType type = BOTH);
Filter SetFixedAlpha(float alpha, PointType type = BOTH);
Filter JitterPosition(float offset, PointType type = BOTH);
Filter JitterScale(float scaleMin, float scaleMax, PointType type = BOTH);
Filter RandomScale(float scaleMin, float scaleMax, PointType type = BOTH);
Filter RandomRotation(float minAngle = 0, float maxAngle = 360, PointType type = BOTH);
Filter RandomColor(PointType type = BOTH);
Filter RandomHue(PointType type = BOTH);
Filter MoveToRandomOffset(float radius, bool multiplyToBrushSize, PointType type = BOTH);

// Materials (filters/materials.cpp).
Filter SetMaterial(PointType type = BOTH);
Filter SetDifferentMaterials(MaterialPtr firstPoint, MaterialPtr remainingPoints);
Filter RandomClippingMaskOnBegining();
Filter RandomTileTexOffsetOnBegining(PointType type = BOTH);
Filter BindMainTexToLineConfig(PointType type = BOTH);
Filter BindTileTexToLineConfig(PointType type = BOTH);
Filter BindTileTexToStartImage();
Filter SyncTextureRatioWithCanvas(TextureName texture, PointType type = BOTH);

// Stamping (filters/rendering.cpp): at the end of the step, or at once with the line's material or
// with each point's own.
Filter RenderSwatchCB();
Filter RenderSwatch();
Filter RenderSwatchWithPointMaterial();

// Two fingers pan and zoom the screen's camera (filters/camera_control.cpp).
Filter CameraControllFilter(float screenMagnitudeToCameraStepRatio = 0.5f);

}  // namespace perch::pigmora::filters
