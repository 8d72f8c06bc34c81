#pragma once

#include <map>
#include <optional>

#include "activities/drawing/pigmora/brush_context.h"
#include "activities/drawing/pigmora/line_config.h"

namespace perch::pigmora {

// Keeps the lines that are being drawn on a canvas, one for each id. Positions are in the world.
class InputController : public Component {
public:
  void BeginLine(LineConfig& config, int lineId, Vec2 position, bool interactionAllowCheck = true,
                 bool overrideEnable = false);
  // With the check, a line ends where it leaves the canvas's bounds and begins anew where it comes
  // back.
  void ContinueLine(int lineId, Vec2 position, bool checkCoordInRect = true);
  void EndLine(int lineId, Vec2 position);
  void EndAllLines();

  bool HasLine(int lineId) const;
  // In the order of their ids.
  std::vector<const BrushContext*> LiveContexts() const;
  // Where stamps go that are to be seen for one frame only, if there is such a place.
  virtual CommandBuffer* Preview() { return nullptr; }

  Ref<CanvasController> Canvas;
  // Whether new lines may start.
  bool LinesEnabled = true;
  // Whether each stroke can be undone, and is followed by an autosave.
  bool AutomakeSnapshotOnLineEnd = false;

protected:
  virtual bool DontAllowInteraction(Vec2 worldPosition) const = 0;
  virtual void OnLineDropped(int) {}

private:
  // Each finger has its own, so that one leaving the canvas does not disturb another.
  struct Line {
    Ref<LineConfig> config;
    // Empty while the finger is out of bounds.
    std::optional<BrushContext> context;
    Vec2 previousPosition{0};
  };

  void StartStroke(Line& line, Vec2 position);
  void FinishStroke(Line& line, Vec2 position);
  bool AnyLive() const;
  Routine TakeSnapshot();

  std::map<int, Line> _lines;
};

}  // namespace perch::pigmora
