/*
 * Builds interface objects from a Place, each helper starting from AddBox and adding its component
 * to the new object. AddBox settles the rectangle against its parent at once, so a parent has to
 * be in place before its children are added. Images, buttons and labels given neither size nor
 * stretch are treated specially, through TakesOwnSize. The references returned are to components
 * or objects that live in the scene.
 */
#include "engine/ui/ui.h"

namespace perch::ui {
namespace {

bool TakesOwnSize(const Place& place) {
  // Equal anchor corners mean no stretch on either axis. A zero size with FILL anchors is an
  // ordinary box as large as its parent.
  return place.size == Vec2(0) && place.anchors.Min == place.anchors.Max;
}

}  // namespace

Canvas& AddCanvas(SceneObject& parent, std::string name, Canvas::Settings settings) {
  auto& canvas = AddBox(parent, std::move(name), {}).Add<Canvas>(std::move(settings));
  // Gives the canvas its size now rather than in its first late update, so that children added
  // next are anchored to real dimensions.
  canvas.Fit();
  return canvas;
}

SceneObject& AddBox(SceneObject& parent, std::string name, const Place& place) {
  SceneObject& object = parent.AddChild(std::move(name), {place.at, 0});
  object.Add<UiRect>({place.size, place.anchors, place.pivot}).FollowAnchors();
  return object;
}

CanvasGroup& AddGroup(SceneObject& parent, std::string name, const Place& place) {
  return AddBox(parent, std::move(name), place).Add<CanvasGroup>();
}

UiImage& AddImage(SceneObject& parent, std::string name, Place place, std::string_view sprite,
                  Color color) {
  auto& image = AddBox(parent, std::move(name), place).Add<UiImage>(sprite, color);
  if (TakesOwnSize(place)) image.Box().SetSize(image.NativeSize());
  return image;
}

TextLabel& AddLabel(SceneObject& parent, std::string name, const Place& place, std::string text,
                    const TextStyle& style, Color color) {
  auto& label =
      AddBox(parent, std::move(name), place).Add<TextLabel>(std::move(text), style, color);
  // A label that is given no room has no width to wrap to.
  if (TakesOwnSize(place)) label.Style.wrap = false;
  return label;
}

Button& AddButton(SceneObject& parent, std::string name, Place place, std::string_view sprite) {
  SceneObject& object = AddBox(parent, std::move(name), place);
  // The sprite goes on the face, while the button's own object keeps the rectangle that is
  // touched.
  SceneObject& face = AddBox(object, "Face", {.anchors = FILL});
  if (!sprite.empty()) {
    const Vec2 size = face.Add<UiImage>(sprite).NativeSize();
    // The size is set on the button, not on the face, whose anchors stretch it over the button.
    if (TakesOwnSize(place)) object.Get<UiRect>()->SetSize(size);
  }
  return object.Add<Button>(&face);
}

TextLabel& AddCaption(Button& button, std::string text, float size, Color color) {
  const Margins margins{size * 0.6f, size * 0.1f, size * 0.6f, size * 0.1f};
  // For a size of 100 the text may shrink to 50, inside margins of 60, 10, 60 and 10.
  return AddLabel(*button.Face(), "Caption", {.anchors = FILL}, std::move(text),
                  {.size = size, .minSize = size / 2, .margins = margins, .lineSpacing = 0.88f},
                  color);
}

Slider& AddSlider(SceneObject& parent, std::string name, const Place& place, const SliderArt& art,
                  Slider::Settings settings) {
  SceneObject& object = AddBox(parent, std::move(name), place);
  const auto addBar = [&](const char* barName, std::string_view sprite) -> UiRect& {
    UiImage& bar = AddImage(object, barName, {.anchors = FILL_WIDTH}, sprite);
    // The bars stretch in width only, so their height comes from the sprite.
    bar.Box().SetHeight(bar.NativeSize().y);
    return bar.Box();
  };
  // Children are drawn in order, which puts the fill over the track and the handle over both.
  addBar("Track", art.track);
  UiRect& fill = addBar("Fill", art.fill);
  UiImage& handle = AddImage(object, "Handle", {}, art.handle);
  // At either end, half of the handle hangs outside the slider's own rectangle.
  handle.BlocksPointer = true;
  return object.Add<Slider>(std::move(settings), &fill, &handle.Box());
}

LayoutGroup& AddColumn(SceneObject& parent, std::string name, const Place& place, float spacing) {
  // The column is still empty here. Children added later are lined up by the group's own update.
  return AddBox(parent, std::move(name), place).Add<LayoutGroup>({.spacing = spacing});
}

LayoutGroup& AddRow(SceneObject& parent, std::string name, const Place& place, float spacing) {
  return AddBox(parent, std::move(name), place)
      .Add<LayoutGroup>({.direction = LayoutGroup::Direction::Horizontal, .spacing = spacing});
}

}  // namespace perch::ui
