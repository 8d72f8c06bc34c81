/*
 * Makes an empty label and leaves its words to a LocalisedText on the same object.
 */
#include "scenes/shared/localised_label.h"

#include "core/localisation/localised_text.h"

namespace perch {

TextLabel& AddLocalisedLabel(SceneObject& parent, const std::string& key, const ui::Place& place,
                             TextStyle style, Color color) {
  // A size of 92 may shrink to 55.2, while a minSize given by the caller is kept.
  if (style.minSize == 0) style.minSize = style.size * 0.6f;
  TextLabel& label = ui::AddLabel(parent, key, place, "", style, color);
  label.Object().Add<LocalisedText>(key);
  return label;
}

}  // namespace perch
