/*
 * Answers questions about a script by parsing its JSON into nodes and searching them in file
 * order. Each query goes through CreateFromJSON and parses the whole text again, as nothing is
 * kept between calls, so GetAllNodeLines is cheaper than many single lookups.
 */
#include "speech/json_helper.h"

#include <algorithm>
#include <stdexcept>

#include "core/util/list_extentions.h"
#include "core/util/text_utils.h"
#include "engine/assets/data.h"
#include "engine/log.h"

namespace perch::JsonHelper {

JsonParser::MirlScript JsonParser::MirlScript::CreateFromJSON(std::string_view json) {
  MirlScript script;
  try {
    const Data list = Data::Parse(json);
    if (!list.IsArray()) return {};
    for (const Data& node : list) {
      script.nodes.push_back(
          {node["title"].AsString(), node["tags"].AsString(), node["body"].AsString()});
    }
  } catch (const std::runtime_error& error) {
    // Nodes read before the error are kept: if the third one throws, the result holds two.
    Log::Error("Cannot read a script's nodes: {}", error.what());
  }
  return script;
}

std::vector<std::string> JsonParser::GetNodeNames(std::string_view script) {
  std::vector<std::string> titles;
  for (const MirlNode& node : MirlScript::CreateFromJSON(script).nodes)
    titles.push_back(node.title);
  return titles;
}

std::vector<std::string> JsonParser::GetNodeTitlesWithTags(std::string_view script,
                                                           const std::vector<std::string>& tags) {
  const auto wanted = [&](const std::string& tag) { return ListExtentions::Contains(tags, tag); };
  std::vector<std::string> titles;
  for (const MirlNode& node : MirlScript::CreateFromJSON(script).nodes) {
    // For the wanted tags "rain" and "intro", a node tagged "day rain intro" counts 2 and passes,
    // while "day rain" counts 1 and does not. An empty list of tags accepts every node.
    if (std::ranges::count_if(TextUtils::Split(node.tags, ' '), wanted) >= std::ssize(tags)) {
      ListExtentions::AddOnce(titles, node.title);
    }
  }
  return titles;
}

bool JsonParser::NodeExists(std::string_view script, std::string_view nodeName) {
  return ListExtentions::Contains(GetNodeNames(script), nodeName);
}

std::optional<std::vector<std::string>> JsonParser::GetNodeLines(std::string_view script,
                                                                 std::string_view nodeName) {
  for (const MirlNode& node : MirlScript::CreateFromJSON(script).nodes) {
    // The first node of that title wins. No value means no such node, as distinct from a node with
    // an empty body.
    if (node.title == nodeName) return TextUtils::Split(node.body, '\n');
  }
  return std::nullopt;
}

std::map<std::string, std::vector<std::string>> JsonParser::GetAllNodeLines(
    std::string_view script) {
  std::map<std::string, std::vector<std::string>> lines;
  for (const MirlNode& node : MirlScript::CreateFromJSON(script).nodes) {
    // The first of several equal titles stays, as in GetNodeLines.
    lines.emplace(node.title, TextUtils::Split(node.body, '\n'));
  }
  return lines;
}

}  // namespace perch::JsonHelper
