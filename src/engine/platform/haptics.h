#pragma once

namespace perch {

enum class HapticKind {
  SelectionChange,
  ImpactLight,
  ImpactMedium,
  ImpactHeavy,
  Success,
  Warning,
  Failure,
  None
};

// The device's vibration motor. This one stands for a device that has none.
class HapticsDevice {
public:
  virtual ~HapticsDevice() = default;

  virtual bool IsSupported() const { return false; }
  virtual void Trigger(HapticKind /*kind*/) {}
};

}  // namespace perch
