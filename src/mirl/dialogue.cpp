/*
 * Each load hands the current program to the loader and puts the result in its place, and a run
 * starts from the program in place at that moment. The function library serves loading, while the
 * latest machine is kept so that the run can be stopped or asked about later.
 */
#include "mirl/dialogue.h"

#include <fmt/core.h>
#include <random>

#include "mirl/errors.h"

namespace mirl {

Dialogue::Dialogue(VariableStorage& variables, Logger logDebug, Logger logError)
    : continuity(variables),
      LogDebugMessage(std::move(logDebug)),
      LogErrorMessage(std::move(logError)) {
  // The count must be at least 1, because the distribution needs a range that is not empty: a
  // count of 3 gives 0, 1 or 2.
  RandomBelow = [random = std::minstd_rand(std::random_device()())](int count) mutable {
    return std::uniform_int_distribution(0, count - 1)(random);
  };
  library.RegisterFunction(
      "visited", 1, [this](Parameters p) { return visitedNodeNames.contains(p[0].AsString()); });
}

void Dialogue::LoadString(std::string_view script, std::string_view fileName,
                          std::string_view onlyThisNode) {
  std::vector<Loader::NodeInfo> nodes;
  try {
    nodes = Loader::ParseInput(script, LogErrorMessage);
  } catch (const MirlException& error) {
    throw MirlException(fmt::format("In file {}: {}", fileName, error.what()));
  }
  if (!onlyThisNode.empty()) {
    std::erase_if(nodes, [&](const auto& node) { return node.title != onlyThisNode; });
  }
  // The pointer is replaced only after Load has returned, so a throw leaves the earlier program in
  // use.
  _program = std::make_shared<Program>(
      Loader::Load(std::move(nodes), library, fileName, _program.get(), Listings));
}

void Dialogue::LoadNodes(std::span<const Loader::NodeInfo> nodes, std::string_view fileName) {
  _program =
      std::make_shared<Program>(Loader::Load(nodes, library, fileName, _program.get(), Listings));
}

std::shared_ptr<VirtualMachine> Dialogue::Run(const std::string& startNode) {
  _vm = std::make_shared<VirtualMachine>(*this, _program);
  if (Ready()) {
    _vm->SetNode(startNode);
  } else {
    LogErrorMessage("Dialogue.Run was called, but no program was loaded. Stopping.");
  }
  return _vm;
}

void Dialogue::Stop() {
  if (_vm) _vm->Stop();
}

}  // namespace mirl
