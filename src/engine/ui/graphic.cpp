/*
 * Looks up a graphic's rectangle on first use, adding one if needed, and keeps the reference.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/ui_rect.h"

namespace perch {

UiRect& Graphic::Box() const {
  if (!_box) _box = Object().Get<UiRect>();
  if (!_box) _box = Object().Add<UiRect>();
  return *_box;
}

}  // namespace perch
