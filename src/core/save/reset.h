#pragma once

namespace perch {

// The end of one life and the start of the next.
class Reset {
public:
  // Adds the bird's name to those of earlier birds and deletes all that belonged to its life, in
  // one save. Settings, typed answers and the shuffle bags stay.
  static void ResetMemories();
};

}  // namespace perch
