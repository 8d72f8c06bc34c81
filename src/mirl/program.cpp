/*
 * Stores compiled nodes and their texts, and finds both by name or id. A text's id joins the name
 * of the node that registered it to its place in the table, as in "Start-12", so a lookup parses
 * the number, indexes with it, and then checks the name. Including another program shares its
 * nodes and string tables instead of copying them. Node names stay unique across what was added
 * and what was included.
 */
#include "mirl/program.h"

#include <fmt/core.h>
#include <algorithm>
#include <charconv>

#include "mirl/errors.h"

namespace mirl {

namespace {

// The number at the end of a string's id, which is its place in its table.
std::optional<size_t> NumberOf(std::string_view id) {
  const size_t dash = id.rfind('-');
  if (dash == std::string_view::npos) return std::nullopt;
  size_t number = 0;
  // The digits have to reach the end of the id: "Start-12" gives 12, while "Start-" and "Start-1x"
  // give nothing.
  const auto [end, error] = std::from_chars(id.data() + dash + 1, id.data() + id.size(), number);
  if (error != std::errc() || end != id.data() + id.size()) return std::nullopt;
  return number;
}

}  // namespace

std::optional<size_t> Node::FindLabel(std::string_view label) const {
  const auto name = [this](const Label& entry) { return NameOf(entry); };
  // The binary search relies on the labels being sorted by name. It stops at the first name not
  // below the wanted one, which may be a different label, hence the check that follows.
  const auto found = std::ranges::lower_bound(labels, label, {}, name);
  if (found == labels.end() || name(*found) != label) return std::nullopt;
  return found->place;
}

const std::string* Program::StringTable::Find(std::string_view id, size_t number) const {
  if (number >= texts.size()) return nullptr;
  // Finds the run that holds the number, which is the last one starting at or before it. With runs
  // (0, A) and (2, B), number 1 belongs to A and number 3 to B. The first run starts at 0, so a
  // number that passed the bounds check has a run before the one found here.
  const auto owner =
      std::ranges::upper_bound(owners, number, {}, &decltype(owners)::value_type::first);
  const std::string& node = std::prev(owner)->second;
  // The last dash must come right after the owner's name. With the runs above, "A-3" is refused
  // because B owns number 3.
  const bool mine = id.size() > node.size() && id.starts_with(node) && id.rfind('-') == node.size();
  return mine ? &texts[number] : nullptr;
}

std::string Program::StringTable::IdOf(size_t number) const {
  const auto owner =
      std::ranges::upper_bound(owners, number, {}, &decltype(owners)::value_type::first);
  return Program::IdOf(std::prev(owner)->second, number);
}

// Made often enough for a format to cost more than the rest of registering a string.
std::string Program::IdOf(const std::string& nodeName, size_t number) {
  // Room enough for the 20 digits of the largest 64-bit number.
  char digits[24];
  const char* end = std::to_chars(digits, std::end(digits), number).ptr;
  std::string id;
  id.reserve(nodeName.size() + 1 + (end - digits));
  return id.append(nodeName).append(1, '-').append(digits, end - digits);
}

std::string Program::RegisterString(std::string text, const std::string& nodeName) {
  StringTable& table = *_strings;
  const size_t number = table.texts.size();
  // Consecutive strings of one node share a run. Registering for A, A, B and A gives the runs (0,
  // A), (2, B) and (3, A), with the ids A-0, A-1, B-2 and A-3.
  if (table.owners.empty() || table.owners.back().second != nodeName) {
    table.owners.emplace_back(number, nodeName);
  }
  table.texts.push_back(std::move(text));
  return IdOf(nodeName, number);
}

const std::string* Program::GetString(std::string_view id) const {
  const auto number = NumberOf(id);
  if (!number) return nullptr;
  if (const std::string* text = _strings->Find(id, *number)) return text;
  // Tables number their strings independently, so the same number can occur in several, and the
  // node's name decides which one answers.
  for (const auto& table : _includedStrings) {
    if (const std::string* text = table->Find(id, *number)) return text;
  }
  return nullptr;
}

void Program::ForEachString(
    const std::function<void(const std::string&, const std::string&)>& each) const {
  for (size_t i = 0; i < _strings->texts.size(); ++i) each(_strings->IdOf(i), _strings->texts[i]);
  for (const auto& table : _includedStrings) {
    for (size_t i = 0; i < table->texts.size(); ++i) each(table->IdOf(i), table->texts[i]);
  }
}

const std::string* Program::GetTextForNode(const std::string& name) const {
  const Node* node = FindNode(name);
  return node && node->sourceTextStringID ? GetString(*node->sourceTextStringID) : nullptr;
}

void Program::ReserveNodes(size_t count) {
  _nodes.reserve(_nodes.size() + count);
  _nodesByName.reserve(_nodesByName.size() + count);
}

void Program::AddNode(Node node) {
  auto added = std::make_shared<const Node>(std::move(node));
  // The key is a view of the name inside the shared node, not of the parameter, so it stays valid
  // for as long as _nodes holds that node.
  if (!_nodesByName.emplace(added->name, added.get()).second) {
    throw MirlException("Duplicate node name " + added->name);
  }
  _nodes.push_back(std::move(added));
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
  // Ids are compared before the tables are attached below; afterwards, GetString would find the
  // other program's own strings and report a clash for each.
  other.ForEachString([&](const std::string& id, const std::string&) {
    if (GetString(id)) throw MirlException("This program already contains a string with key " + id);
  });
  _includedStrings.push_back(other._strings);
  _includedStrings.insert(_includedStrings.end(), other._includedStrings.begin(),
                          other._includedStrings.end());
}

}  // namespace mirl
