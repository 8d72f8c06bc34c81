#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What a running node hands to the game, one at a time.
namespace mirl {

// An option that holds this marker is taken without the player.
inline constexpr std::string_view AUTO_OPTION = "[auto]";

// The key of a node's line, by which its translations are found: the node's name, "_" and the
// line's number.
inline std::string LineKey(std::string_view node, int line) {
  return std::string(node) + "_" + std::to_string(line);
}

struct Line {
  std::string key;  // LineKey of the node and the line.
  std::string text;
  int lineNumber = 0;
};

struct Options {
  // Each option's text id and "_0", which the runner makes into the key of the option's line.
  std::vector<std::string> optionKeys;
  std::vector<std::string> options;
  std::vector<int> steps;  // The line number of each option.
};

// Takes the place of the chosen option in its set.
using OptionChooser = std::function<void(int)>;

struct LineResult {
  Line line;
};

// The chooser must be called before the next result is asked for.
struct OptionSetResult {
  Options options;
  OptionChooser setSelectedOptionDelegate;
};

struct CommandResult {
  std::string command;
};

struct InterruptResult {
  std::string nodeName;
  int lineNumber = 0;
};

struct NodeCompleteResult {
  std::string nextNode;  // Empty when the run ends here.
};

using RunnerResult =
    std::variant<LineResult, OptionSetResult, CommandResult, InterruptResult, NodeCompleteResult>;

}  // namespace mirl
