#include "mirl/program.h"

#include "mirl/errors.h"

namespace mirl {

const std::string* Program::GetTextForNode(const std::string& name) const {
  const Node* node = FindNode(name);
  return node && node->source ? &*node->source : nullptr;
}

void Program::AddNode(Node node) {
  if (FindNode(node.name)) throw MirlException("Duplicate node name " + node.name);
  const auto& added = _nodes.emplace_back(std::make_shared<const Node>(std::move(node)));
  _nodesByName.emplace(added->name, added.get());
}

const Node* Program::FindNode(const std::string& name) const {
  const auto found = _nodesByName.find(name);
  return found == _nodesByName.end() ? nullptr : found->second;
}

void Program::Include(const Program& other) {
  for (const auto& node : other._nodes) {
    if (!_nodesByName.emplace(node->name, node.get()).second) {
      throw MirlException("This program already contains a node named " + node->name);
    }
    _nodes.push_back(node);
  }
}

}  // namespace mirl
