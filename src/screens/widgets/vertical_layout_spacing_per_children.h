#pragma once

#include <algorithm>
#include <vector>

#include "engine/ui/layout_group.h"

namespace perch {

// Sets the spacing of its object's layout group by how many children are shown when it starts.
class VerticalLayoutSpacingPerChildren : public Component {
public:
  struct SpacingInfo {
    int NumOptions = 0;
    float Spacing = 0;
  };
  struct Settings {
    SpacingInfo spacing;
    // The spacing for particular numbers of children; the first that matches counts.
    std::vector<SpacingInfo> extras;
  };

  explicit VerticalLayoutSpacingPerChildren(Settings settings) : _settings(std::move(settings)) {}

private:
  void Start() override {
    int shown = 0;
    for (size_t i = 0; i < Object().ChildCount(); ++i) shown += Object().Child(i).Active();
    const auto extra = std::ranges::find(_settings.extras, shown, &SpacingInfo::NumOptions);
    Object().Get<LayoutGroup>()->SetSpacing(
        (extra == _settings.extras.end() ? _settings.spacing : *extra).Spacing);
  }

  Settings _settings;
};

}  // namespace perch
