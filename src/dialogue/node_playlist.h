#pragma once

#include <optional>
#include <string>
#include <vector>

namespace perch {

// Deals out a fixed list of nodes in a shuffled order, which is saved, so that a restart goes on
// where the last run stopped. No node comes twice in a row, unless it is the only one.
class NodePlaylist {
public:
  // Which of the two saved orders it keeps.
  enum class Kind { Demo, Art };

  NodePlaylist(Kind kind, std::vector<std::string> startNodes);

  // Nothing when the list is empty.
  std::optional<std::string> Next();

private:
  void Refill();
  void Save() const;

  Kind _kind;
  std::vector<std::string> _startNodes;
  std::vector<std::string> _stillToPlay;
  std::string _last;
};

}  // namespace perch
