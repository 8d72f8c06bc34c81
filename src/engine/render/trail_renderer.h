#pragma once

#include <optional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace perch {

// A soft-edged ribbon along the path that its object has lately taken.
class TrailRenderer : public MaterialRenderer {
public:
  struct Settings {
    // "Unlit/Transparent" when empty. A texture runs along the trail in x, from the head.
    MaterialPtr material;
    int sortingOrder = 0;
    // How many seconds a point lasts.
    float time = 0.5f;
    float minVertexDistance = 0.02f;
    float startWidth = 0.1f;
    float endWidth = 0;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    // The share of the width that fades out towards the edges.
    float softness = 0.4f;
    bool emitting = true;
    // Destroys the object once no trail is left.
    bool autodestruct = false;
  };

  explicit TrailRenderer(Settings settings);

  void Clear();
  int PointCount() const { return static_cast<int>(_points.size()); }

  void Draw(DrawList& list, const Camera& camera) override;

  // All but the material and the sorting order may be changed at any time.
  Settings Tuning;

protected:
  void OnDisable() override { Clear(); }
  void LateUpdate() override;

private:
  struct Point {
    Vec3 position;
    float age;
  };

  // The oldest comes first.
  std::vector<Point> _points;
  std::optional<Vec3> _lastLaid;
  Mesh _ribbon;
};

}  // namespace perch
