#pragma once

namespace perch {

struct QualityCore {
  // Whether to draw more cheaply. No device that we run on needs it.
  static bool OldDevice() { return false; }
};

}  // namespace perch
