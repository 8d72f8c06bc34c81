/*
 * Keeps one entry for each line id and feeds its positions through the brush's filters. BeginLine
 * stores the config and starts a stroke, ContinueLine adds to it, and EndLine finishes it and
 * forgets the id. An entry can outlive its stroke: a line that leaves the input bounds loses its
 * context but keeps its config, so coming back starts a new stroke.
 */
#include "activities/drawing/pigmora/input_controller.h"

#include "activities/drawing/pigmora/canvas_controller.h"

namespace perch::pigmora {

void InputController::BeginLine(LineConfig& config, int lineId, Vec2 position,
                                bool interactionAllowCheck, bool overrideEnable) {
  if (!LinesEnabled && !overrideEnable) return;
  if (!config.Brush || !Canvas || !Canvas->IsSetUp()) return;
  if (interactionAllowCheck && DontAllowInteraction(position)) return;
  Line& line = _lines[lineId];
  // An id that is begun again first finishes its running stroke, which was built from the config
  // about to be replaced.
  FinishStroke(line, line.previousPosition);
  line.config = config;
  StartStroke(line, position);
}

void InputController::ContinueLine(int lineId, Vec2 position, bool checkCoordInRect) {
  const auto found = _lines.find(lineId);
  if (found == _lines.end()) return;
  Line& line = found->second;
  if (checkCoordInRect && !Canvas->InputBoundsContain(position)) {
    FinishStroke(line, line.previousPosition);
  } else if (!line.context) {
    StartStroke(line, position);
  } else {
    line.context->AddPoint(line.previousPosition = position);
    line.context->ApplyFilters(false);
  }
}

void InputController::EndLine(int lineId, Vec2 position) {
  const auto found = _lines.find(lineId);
  if (found == _lines.end()) return;
  FinishStroke(found->second, position);
  _lines.erase(found);
}

void InputController::EndAllLines() {
  // Looks up the first entry afresh each time because EndLine erases it.
  while (!_lines.empty()) {
    const int lineId = _lines.begin()->first;
    EndLine(lineId, _lines.begin()->second.previousPosition);
    OnLineDropped(lineId);
  }
}

void InputController::StartStroke(Line& line, Vec2 position) {
  // Taken just when no other stroke is live, so that overlapping fingers share one undo step.
  if (AutomakeSnapshotOnLineEnd && !AnyLive()) Canvas->History().SnapshotBefore();
  line.context.emplace(*Canvas, *line.config, *this);
  line.context->AddPoint(line.previousPosition = position);
  line.context->ApplyFilters(false);
}

void InputController::FinishStroke(Line& line, Vec2 position) {
  if (!line.context) return;
  line.context->AddPoint(position);
  line.context->ApplyFilters(true);
  // Must come before AnyLive, or this stroke would count itself as live and no snapshot would
  // follow.
  line.context.reset();
  if (AutomakeSnapshotOnLineEnd && !AnyLive()) TakeSnapshot();
}

Routine InputController::TakeSnapshot() {
  // Stamps may reach the picture as late as the end of the step, so the snapshot waits a frame. If
  // a new stroke has begun by then, the snapshot is left to the end of that one.
  co_await NextFrame();
  if (AnyLive()) co_return;
  Canvas->History().SnapshotAfter();
  Canvas->Autosave();
}

bool InputController::HasLine(int lineId) const {
  const auto found = _lines.find(lineId);
  return found != _lines.end() && found->second.context;
}

bool InputController::AnyLive() const {
  return std::ranges::any_of(_lines, [](const auto& line) { return bool(line.second.context); });
}

std::vector<const BrushContext*> InputController::LiveContexts() const {
  std::vector<const BrushContext*> contexts;
  for (const auto& [id, line] : _lines) {
    // The pointers lead into the entries and hold good just until the stroke ends.
    if (line.context) contexts.push_back(&*line.context);
  }
  return contexts;
}

}  // namespace perch::pigmora
