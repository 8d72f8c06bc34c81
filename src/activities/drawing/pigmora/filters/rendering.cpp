/*
 * Turns points into textured quads and records them for drawing. Points that are ready go to the
 * canvas camera's commands and are marked as copied, while temporary ones go to the input
 * handler's preview, if it has one. RenderSwatchCB leaves the commands queued; the other two call
 * Print straight after stamping.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "activities/drawing/pigmora/filters/make.h"
#include "activities/drawing/pigmora/input_controller.h"
#include "engine/app.h"

namespace perch::pigmora::filters {
namespace {

// A command buffer copies what it is given, so one quad serves for every stamp.
class MeshPool {
public:
  // One for each game.
  static MeshPool& Instance() { return App::Current().Get<MeshPool>(); }

  // In the canvas's space. Its second coordinates run from 0 to 1 over the canvas.
  const Mesh& GetMesh(const BrushContext& context, const Point& point) {
    // Neither side falls below the brush's MinSize, however small the scale.
    const Vec2 size = glm::max(point.Size * point.Scale, context.Brush->MinSize);
    const Vec2 right(std::cos(point.Rotation * DEG_TO_RAD), std::sin(point.Rotation * DEG_TO_RAD));
    // The columns are the quad's turned x and y axes: at 90 degrees, right is (0, 1) and up is
    // (-1, 0).
    const glm::mat2 turn(right, Vec2(-right.y, right.x));
    for (Vertex& corner : _quad->Vertices) {
      const Vec2 position = point.Position + point.Offset + turn * ((corner.Uv - 0.5f) * size);
      corner.Position = {position, context.Canvas->Tuning().brushOffset};
      corner.Tint = point.PointColor.GetColor();
      corner.Local = context.Canvas->ToUv(position);
    }
    return *_quad;
  }

private:
  // GetMesh rewrites this quad on each call, so a mesh it returned holds good just until the next
  // one.
  MeshPtr _quad = Mesh::Quad({1, 1});
};

void Stamp(BrushContext& context, bool pointMaterials) {
  MeshPool& pool = MeshPool::Instance();
  CanvasCameraController& printer = context.Canvas->CanvasCamera();
  CommandBuffer* preview = context.SourceInputHandler->Preview();
  // The corners are in the canvas's space, so the same quad is moved to the camera's place for
  // printing and to the canvas's place for previewing.
  const Mat4 toPrinter = glm::translate(Mat4(1), printer.Object().Position());
  const Mat4 toCanvas = glm::translate(Mat4(1), context.Canvas->Object().Position());
  for (auto point = context.Points.rbegin(); point != context.Points.rend(); ++point) {
    const MaterialPtr& material = pointMaterials ? MaterialOf(*point, context) : context.Material;
    if (point->Status == PointStatus::ReadyToApply) {
      printer.Commands().DrawMesh(pool.GetMesh(context, *point), toPrinter, material);
      // Without this the point would be stamped again in the next step. A temporary point keeps
      // its status and is previewed anew for as long as it stays in the list.
      point->Status = PointStatus::CopiedToCanvas;
    } else if (point->Status == PointStatus::Temporary && preview) {
      preview->DrawMesh(pool.GetMesh(context, *point), toCanvas, material);
    }
  }
}

Filter StampAtOnce(bool pointMaterials) {
  return Make([=](BrushContext& context) {
    Stamp(context, pointMaterials);
    context.Canvas->CanvasCamera().Print();
  });
}

}  // namespace

Filter RenderSwatchCB() {
  return Make([](BrushContext& context) { Stamp(context, true); });
}

Filter RenderSwatch() { return StampAtOnce(false); }

Filter RenderSwatchWithPointMaterial() { return StampAtOnce(true); }

}  // namespace perch::pigmora::filters
