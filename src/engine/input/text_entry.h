#pragma once

#include "engine/math/math.h"

namespace perch {

// What a text field asks of the keyboard. An on-screen keyboard shows the kind and refuses text
// beyond the limit; the field cuts what comes from any other keyboard itself.
struct TextEntry {
  enum class Keyboard { Default, NumberPad };

  Rect Field;  // Where the text shows on the screen, for the input method's own window.
  Keyboard Kind = Keyboard::Default;
  int Limit = 0;  // In characters, and none at 0.
};

}  // namespace perch
