#pragma once

namespace perch {

// A grown fruit: its kind, and the branch position where it hangs.
struct FruitInfo {
  int Type = 0;
  int Position = 0;

  bool operator==(const FruitInfo&) const = default;
};

}  // namespace perch
