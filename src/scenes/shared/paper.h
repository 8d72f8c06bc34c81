#pragma once

#include <string>

#include "scenes/shared/localised_label.h"

// Pages from the picture book, and the things that are printed on them.
namespace perch::paper {

inline const Color INK = Rgb(0x35211c);
inline const Color SEPIA = Rgb(0x7d553c);
inline const Color RUST = Rgb(0x9c4229);
inline const Color CREAM = Rgb(0xfdf3d8);

// A drawing of bare paper, whose grain is darker than itself.
SceneObject& AddSheet(SceneObject& parent, std::string_view sprite);
// A sheet in the middle of the screen, about 1020 by 1870. It starts faded out and inactive.
CanvasGroup& AddPage(SceneObject& parent, std::string name);
// A heading with a brush stroke under it.
void AddTitle(SceneObject& page, const std::string& key, float y);

// Buttons with an interface text: a paper one, and a green one for the way on.
Button& AddButton(SceneObject& parent, const std::string& key, Vec2 at, float width);
Button& AddMainButton(SceneObject& parent, const std::string& key, Vec2 at, float width);
Button& AddArrow(SceneObject& parent, std::string name, Vec2 at, bool left);

// A small button for the developer pages, named for its caption, which is English in any language.
Button& AddToolButton(SceneObject& parent, const std::string& caption, Vec2 at, float width);
// Gives a tool button a green face to show while its switch is on. It starts inactive.
SceneObject& AddLitFace(Button& toolButton);

}  // namespace perch::paper
