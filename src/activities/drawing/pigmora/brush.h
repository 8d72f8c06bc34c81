#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/forward.h"

namespace perch::pigmora {

class BrushContext;
class FilterWithNextNode;
using Filter = std::shared_ptr<FilterWithNextNode>;

// One link of a brush's chain. It keeps nothing of a line, so that several lines can share it.
class FilterWithNextNode {
public:
  virtual ~FilterWithNextNode() = default;

  void Apply(BrushContext& context);

  Filter NextFilter;

protected:
  // Answers whether the rest of the chain should run.
  virtual bool FilterBody(BrushContext& context) = 0;
  // Always runs, after the rest of the chain.
  virtual void FilterFinalizer(BrushContext&) {}
};

// Links the filters in order, and gives the first.
Filter Chain(const std::vector<Filter>& filters);

// What turns the positions of a finger into stamps.
struct Brush {
  std::string Name;
  Filter StartFilter;
  MaterialPtr Material;
  Vec2 MinSize{1, 1};
  Vec2 BaseSize{100, 100};
};

}  // namespace perch::pigmora
