#pragma once

#include <vector>

#include "screens/alert_element.h"
#include "screens/screen_position.h"

namespace perch {

struct BirdAction;

// Decides which badges blink: towards what the bird wants to do on another screen, and on the
// rooms that hold something new.
class AlertHandler : public Component {
public:
  explicit AlertHandler(std::vector<Ref<AlertElement>> elements)
      : _alertElements(std::move(elements)) {}

  void HandleAlerts(const std::vector<BirdAction>& readyActions, ScreenPosition screen);
  void CancelAllAlerts();
  void SetAlert(AlertType type, bool state);

private:
  std::vector<Ref<AlertElement>> _alertElements;
};

}  // namespace perch
