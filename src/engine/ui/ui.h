#pragma once

// Everything that a scene's builder needs to make an interface:
//
//   auto& page = ui::AddBox(ui::AddCanvas(scene, "Menu").Object(), "Page", {.anchors = ui::FILL});
//   ui::AddLabel(page, "Title", {.at = {0, 600}, .size = {900, 140}}, "Paused", {.size = 110},
//   ink); auto& back = ui::AddButton(page, "Back", {.at = {120, -120}, .anchors = ui::TOP_LEFT},
//   "ui/back"); back.EventClick.Subscribe(menu, &Menu::Close);

#include <string>
#include <string_view>

#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_clip.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"

namespace perch::ui {

constexpr Anchors CENTRE{{0.5f, 0.5f}, {0.5f, 0.5f}};
constexpr Anchors TOP{{0.5f, 1}, {0.5f, 1}};
constexpr Anchors BOTTOM{{0.5f, 0}, {0.5f, 0}};
constexpr Anchors LEFT{{0, 0.5f}, {0, 0.5f}};
constexpr Anchors RIGHT{{1, 0.5f}, {1, 0.5f}};
constexpr Anchors TOP_LEFT{{0, 1}, {0, 1}};
constexpr Anchors TOP_RIGHT{{1, 1}, {1, 1}};
constexpr Anchors BOTTOM_LEFT{{0, 0}, {0, 0}};
constexpr Anchors BOTTOM_RIGHT{{1, 0}, {1, 0}};
constexpr Anchors FILL{{0, 0}, {1, 1}};
constexpr Anchors FILL_WIDTH{{0, 0.5f}, {1, 0.5f}};

struct Place {
  Vec2 at{0};    // From the anchors.
  Vec2 size{0};  // Along a stretched axis, what is added to the parent's. See also AddImage.
  Anchors anchors;
  Vec2 pivot{0.5f};
};

// The sprites of a slider. The track and the fill are stretched, so they should be sliced.
struct SliderArt {
  std::string_view track;
  std::string_view fill;
  std::string_view handle;
};

Canvas& AddCanvas(SceneObject& parent, std::string name, Canvas::Settings settings = {});
// An object with just a rectangle, to hold others.
SceneObject& AddBox(SceneObject& parent, std::string name, const Place& place);
CanvasGroup& AddGroup(SceneObject& parent, std::string name,
                      const Place& place = {.anchors = FILL});
// With no size and no stretch it takes the sprite's own size; with no sprite it is a plain colour.
UiImage& AddImage(SceneObject& parent, std::string name, Place place, std::string_view sprite,
                  Color color = Color(1));
TextLabel& AddLabel(SceneObject& parent, std::string name, const Place& place, std::string text,
                    const TextStyle& style = {}, Color color = Color(1));
// Its face is a child that shows the sprite, if there is one. Put anything else on the face too.
Button& AddButton(SceneObject& parent, std::string name, Place place, std::string_view sprite = {});
// A label that fills a button's face and shrinks to fit it.
TextLabel& AddCaption(Button& button, std::string text, float size, Color color);
Slider& AddSlider(SceneObject& parent, std::string name, const Place& place, const SliderArt& art,
                  Slider::Settings settings = {});
LayoutGroup& AddColumn(SceneObject& parent, std::string name, const Place& place, float spacing);
LayoutGroup& AddRow(SceneObject& parent, std::string name, const Place& place, float spacing);

}  // namespace perch::ui
