#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace perch::JsonHelper {

// Looks into a dialogue script, given as the text of its JSON node list, without running it. A text
// that is no node list has no nodes.
class JsonParser {
public:
  struct MirlNode {
    std::string title;
    std::string tags;
    std::string body;
  };

  struct MirlScript {
    std::vector<MirlNode> nodes;

    static MirlScript CreateFromJSON(std::string_view json);
  };

  static std::vector<std::string> GetNodeNames(std::string_view script);
  // The titles of the nodes that carry all of the tags, in file order and each once.
  static std::vector<std::string> GetNodeTitlesWithTags(std::string_view script,
                                                        const std::vector<std::string>& tags);
  static bool NodeExists(std::string_view script, std::string_view nodeName);
  // The node's body split at every line feed, empty lines included.
  static std::optional<std::vector<std::string>> GetNodeLines(std::string_view script,
                                                              std::string_view nodeName);
  static std::map<std::string, std::vector<std::string>> GetAllNodeLines(std::string_view script);
};

}  // namespace perch::JsonHelper
