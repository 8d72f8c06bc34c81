#pragma once

#include "screens/menus/pause_menu.h"

namespace perch {

// The pause menu while it is being built. Each page's builder adds what it made to the parts.
struct Menus {
  SceneObject& Canvas;
  PauseMenu& Menu;
  PauseMenu::Parts Parts;
};

// These two print on the main page.
void BuildSettings(Menus& menus);
// The developer tools take the place of the heading.
void BuildDeveloperPages(Menus& menus, SceneObject& heading);
void BuildCreditsPages(Menus& menus);

}  // namespace perch
