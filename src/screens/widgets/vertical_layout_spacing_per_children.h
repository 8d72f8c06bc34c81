#pragma once

#include <map>

#include "engine/ui/layout_group.h"

namespace perch {

// Sets the spacing of its object's layout group by how many children are shown when it starts.
class VerticalLayoutSpacingPerChildren : public Component {
public:
  struct Settings {
    float spacing = 0;
    // The spacing for particular numbers of children.
    std::map<int, float> extras;
  };

  explicit VerticalLayoutSpacingPerChildren(Settings settings) : _settings(std::move(settings)) {}

private:
  void Start() override {
    int shown = 0;
    for (size_t i = 0; i < Object().ChildCount(); ++i) shown += Object().Child(i).Active();
    const auto extra = _settings.extras.find(shown);
    Object().Get<LayoutGroup>()->SetSpacing(extra == _settings.extras.end() ? _settings.spacing
                                                                            : extra->second);
  }

  Settings _settings;
};

}  // namespace perch
