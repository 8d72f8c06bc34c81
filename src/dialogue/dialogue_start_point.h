#pragma once

#include <string>

#include "engine/scene/component.h"

namespace perch {

// Starts a node as soon as it is enabled, in a scene that has a bird but no brain.
class DialogueStartPoint : public Component {
public:
  explicit DialogueStartPoint(std::string startNode) : StartNode(std::move(startNode)) {}

  std::string StartNode;

private:
  void OnEnable() override;
};

}  // namespace perch
