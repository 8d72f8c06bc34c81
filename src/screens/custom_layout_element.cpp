/*
 * Applies the layout table to one scene object. Refresh notes the platform, moves the object if
 * the table lists its name, then hands over to DoExtraJob for the values of its kind. Update
 * compares platforms and runs Refresh again on a change.
 */
#include "screens/custom_layout_element.h"

#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

namespace perch {

void CustomLayoutElement::Start() {
  // The palette takes its parent's width, which may not have been known when it woke.
  if (_customObject == CustomObject::PaletteColours) Refresh();
}

void CustomLayoutElement::Update() {
  if (CustomLayoutConfig::Get().GetPlatform() != _lastPlatform) Refresh();
}

void CustomLayoutElement::Refresh() {
  const CustomLayoutConfig& config = CustomLayoutConfig::Get();
  // Noted before DoExtraJob runs, because the palette case reads it to choose a width.
  _lastPlatform = config.GetPlatform();
  // An unlisted name would give a zero position and pull the object to its parent's origin.
  if (config.HasElement(Object().Name))
    Object().SetLocalPosition(config.GetPosition(Object().Name));
  DoExtraJob(config);
}

void CustomLayoutElement::DoExtraJob(const CustomLayoutConfig& config) {
  const auto placeCollider = [&](const std::vector<WaterfallColliderLayout>& layouts) {
    const auto* layout = config.ForCurrentPlatform(layouts);
    // Replaces any position Refresh has just set by name.
    if (layout) Object().SetLocalPosition(layout->Position).SetLocalScale(layout->Scale);
  };
  switch (_customObject) {
    case CustomObject::None: break;
    case CustomObject::WaterfallCollider: placeCollider(config.WaterfallColliderLayouts); break;
    case CustomObject::WaterfallTrailCollider:
      placeCollider(config.WaterfallTrailColliderLayouts);
      break;
    case CustomObject::DrawingCanvasLayout: {
      const auto* layout = config.ForCurrentPlatform(config.DrawingCanvasLayouts);
      auto* camera = Object().Get<Camera>();
      if (layout && camera) camera->OrthographicSize = layout->CameraSize;
      break;
    }
    case CustomObject::PaletteColours: {
      const auto* layout = config.ForCurrentPlatform(config.PaletteColoursLayouts);
      auto* box = Object().Get<UiRect>();
      const auto* parent = Object().Parent()->Get<UiRect>();
      if (!layout || !box || !parent) break;
      // Only a tablet uses the table's width, but the other platforms still need an entry, or the
      // width is left alone.
      box->SetWidth(_lastPlatform == Platform::Tablet ? layout->Width : parent->Size().x);
      break;
    }
  }
}

}  // namespace perch
