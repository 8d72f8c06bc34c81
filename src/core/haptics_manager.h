#pragma once

#include "core/listeners.h"
#include "engine/platform/haptics.h"

namespace perch {

// Passes requests for a buzz on to the device, if the player wants them.
class HapticsManager : public ISettingsListener {
public:
  void Init();

  static bool IsSupported();
  void Trigger(HapticKind kind) const;

  void SettingsUpdated() override;

private:
  bool _hapticsEnabled = false;
};

}  // namespace perch
