#pragma once

#include <map>
#include <string>
#include <vector>

namespace perch {

// The baked dialogue scripts, each the text of a JSON node list.
class DialogueScripts {
public:
  // The script in which nodes are picked by tag, and the one that holds the poems.
  static constexpr const char* TALKS = "talks";
  static constexpr const char* POEMS = "poems";

  // In the order of loading.
  static std::vector<std::string> Names();
  static const std::string& Text(const std::string& name);
  // Puts a text in the place of a baked script for this game. Call it before the runner is made.
  static void Replace(const std::string& name, std::string text);

private:
  std::map<std::string, std::string> _texts;
};

}  // namespace perch
