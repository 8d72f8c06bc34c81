#pragma once

#include <string>
#include <string_view>

#include "screens/button_fade_in.h"

namespace perch {

class Button;

struct CornerButton {
  ButtonFadeIn& Fader;
  Button& Control;
};

// A paper disc with an icon on it, such as "controls/back", in a top corner of `root`, whose
// rectangle fills the screen. It is hidden until its fader brings it in.
CornerButton AddCornerButton(SceneObject& root, std::string name, std::string_view icon, bool left);

}  // namespace perch
