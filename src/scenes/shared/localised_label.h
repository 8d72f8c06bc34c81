#pragma once

#include <string>

#include "engine/ui/ui.h"

namespace perch {

// A label, named for its key, that shows an interface text in the current language. It shrinks
// when a language needs more room than its box has.
TextLabel& AddLocalisedLabel(SceneObject& parent, const std::string& key, const ui::Place& place,
                             TextStyle style, Color color);

}  // namespace perch
