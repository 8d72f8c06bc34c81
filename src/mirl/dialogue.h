#pragma once

#include <map>
#include <memory>
#include <set>

#include "mirl/library.h"
#include "mirl/loader.h"
#include "mirl/variable_storage.h"
#include "mirl/virtual_machine.h"

namespace mirl {

// The language as the game sees it: load any number of scripts, then run nodes by name.
//
//   const auto run = dialogue.Run("Hello");
//   while (const auto result = run->Next()) std::visit(show, *result);
class Dialogue {
public:
  static constexpr const char* DEFAULT_START = "Start";

  struct OptionChoice {
    int counter;
    int choice;
  };

  Dialogue(VariableStorage& variables, Logger logDebug, Logger logError);
  Dialogue(const Dialogue&) = delete;

  // Both add to the program. When they throw MirlException, the program is as it was before.
  void LoadString(std::string_view script, std::string_view fileName,
                  std::string_view onlyThisNode = {});
  void LoadNodes(std::span<const Loader::NodeInfo> nodes, std::string_view fileName);

  bool Ready() const { return _program != nullptr; }
  // Null until the first load.
  const Program* GetProgram() const { return _program.get(); }

  std::shared_ptr<VirtualMachine> Run(const std::string& startNode = DEFAULT_START);

  // These concern the latest run.
  void Stop();
  std::string CurrentNode() const { return _vm ? _vm->CurrentNodeName() : ""; }
  bool PeekNextOperationIsOptionChoice() const { return _vm && _vm->NextOperationIsOptionChoice(); }
  bool PeekNextOperationIsCommand() const { return _vm && _vm->NextOperationIsCommand(); }

  VariableStorage& continuity;
  Library library = StandardLibrary();
  Logger LogDebugMessage;
  Logger LogErrorMessage;
  Loader::Listings Listings{};
  // Shuffles options. Replace it to make runs repeatable.
  std::function<int(int)> RandomBelow;
  std::set<std::string> visitedNodeNames;
  std::map<std::string, std::vector<OptionChoice>> ChosenOptions;

private:
  std::shared_ptr<const Program> _program;
  std::shared_ptr<VirtualMachine> _vm;
};

}  // namespace mirl
