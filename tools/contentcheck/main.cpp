// Holds all content against what the code asks for, and names the file and line of each fault.

#include <CLI/CLI.hpp>

#include "contentcheck/checks.h"
#include "engine/app.h"

using namespace perch;
using namespace perch::contentcheck;

namespace {

std::string Share(const Report::Count& count) {
  const int percent = count.total == 0 ? 100 : 100 * count.translated / count.total;
  return fmt::format("{:>4} of {} ({}%)", count.translated, count.total, percent);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App command("Checks Perch's words, art and sound against its code.");
  std::string project = PERCH_PROJECT;
  command.add_option("project", project, "The folder that holds src and assets")
      ->check(CLI::ExistingDirectory);
  CLI11_PARSE(command, argc, argv);

  try {
    App app;
    const Report report = CheckProject(project);
    for (const auto& [language, dialogue, interface] : report.coverage) {
      fmt::print("{:<19} dialogue {}, interface {}\n", language, Share(dialogue), Share(interface));
    }
    for (const std::string& fault : report.faults) fmt::print(stderr, "{}\n", fault);
    fmt::print("Faults: {}\n", report.faults.size());
    return report.faults.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "contentcheck: {}\n", error.what());
    return 1;
  }
}
