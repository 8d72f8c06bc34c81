#include "mirl/program.h"

#include "mirl/errors.h"

namespace mirl {

std::string Program::RegisterString(std::string text, std::string_view nodeName) {
  std::string id = std::string(nodeName) + '-' + std::to_string(_stringCount++);
  _strings.emplace(id, std::move(text));
  return id;
}

const std::string* Program::GetString(const std::string& id) const {
  const auto found = _strings.find(id);
  return found == _strings.end() ? nullptr : &found->second;
}

const std::string* Program::GetTextForNode(const std::string& name) const {
  const Node* node = FindNode(name);
  return node && node->sourceTextStringID ? GetString(*node->sourceTextStringID) : nullptr;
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
  for (const auto& [id, text] : other._strings) {
    if (!_strings.emplace(id, text).second) {
      throw MirlException("This program already contains a string with key " + id);
    }
  }
}

}  // namespace mirl
