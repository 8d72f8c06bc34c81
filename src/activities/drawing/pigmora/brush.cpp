/*
 * Runs a brush as nested calls: each filter applies the next from inside its own Apply, so
 * finalizers run backwards, and a filter that answers false still gets its own.
 */
#include "activities/drawing/pigmora/brush.h"

#include "activities/drawing/pigmora/brush_context.h"
#include "engine/log.h"

namespace perch::pigmora {

void FilterWithNextNode::Apply(BrushContext& context) {
  if (context.Points.empty() && context.BasePoints.empty()) {
    Log::Warning("No points in brush context");
  }
  if (FilterBody(context) && NextFilter) NextFilter->Apply(context);
  FilterFinalizer(context);
}

Filter Chain(const std::vector<Filter>& filters) {
  for (size_t i = 1; i < filters.size(); ++i) filters[i - 1]->NextFilter = filters[i];
  return filters.empty() ? nullptr : filters.front();
}

}  // namespace perch::pigmora
