#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "mirl/program.h"

namespace mirl {

class Library;

using Logger = std::function<void(const std::string&)>;

// The front door of the compiler: it splits a script file into nodes, and takes each of them
// through the lexer, the parser and the compiler.
class Loader {
public:
  struct NodeInfo {
    std::string title;
    std::string text;
    std::string tags;
  };

  // What to print of each node on its way to the compiler.
  struct Listings {
    bool tokens;
    bool parseTree;
    Logger log;
  };

  // A script is a JSON list of nodes, or, when it begins with "//", the source of the one node
  // "Start". Text that is not such a list is logged; a list with a broken node throws.
  static std::vector<NodeInfo> ParseInput(std::string_view script, const Logger& logError);

  // Compiles the nodes, and adds those of `include` when it is given. A failure throws a
  // MirlException that names the file, the node and the line.
  static Program Load(std::span<const NodeInfo> nodes, const Library& library,
                      std::string_view fileName, const Program* include = nullptr,
                      const Listings& show = {});
  // The same, but each node's text is let go once the node is compiled, so that the program can
  // grow into the room of the texts rather than into fresh memory.
  static Program Load(std::vector<NodeInfo>&& nodes, const Library& library,
                      std::string_view fileName, const Program* include = nullptr,
                      const Listings& show = {});
};

}  // namespace mirl
