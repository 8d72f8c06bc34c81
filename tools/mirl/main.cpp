// mirl: compiles a dialogue script, or plays one of its nodes in the terminal.

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "mirl/dialogue.h"
#include "mirl/errors.h"
#include "mirl/transcript.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view TAGS_LINE = "// tags:";

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw mirl::MirlException("Cannot read " + path.string());
  // A file of known size is read in one piece; a stream would grow the text, and then copy it.
  std::error_code error;
  if (const auto size = fs::file_size(path, error); !error) {
    std::string text(size, '\0');
    file.read(text.data(), static_cast<std::streamsize>(size));
    text.resize(static_cast<size_t>(file.gcount()));
    return text;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

// The text of a script file. One of some size is mapped rather than read: its pages are then those
// of the file's cache, which come as they are first needed, where a read would copy every byte into
// fresh memory.
class ScriptFile {
public:
  explicit ScriptFile(const fs::path& path) {
    const int file = open(path.c_str(), O_RDONLY);
    struct stat status{};
    if (file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_size >= MAPPED_SIZE) {
      _size = static_cast<size_t>(status.st_size);
      _mapped = mmap(nullptr, _size, PROT_READ, MAP_PRIVATE, file, 0);
    }
    if (file >= 0) close(file);
    if (_mapped == MAP_FAILED) _mapped = nullptr;
    if (!_mapped) _read = ReadFile(path);
  }
  ScriptFile(const ScriptFile&) = delete;
  ~ScriptFile() {
    if (_mapped) munmap(_mapped, _size);
  }

  std::string_view Text() const {
    return _mapped ? std::string_view(static_cast<const char*>(_mapped), _size) : _read;
  }

private:
  static constexpr off_t MAPPED_SIZE = 64 * 1024;

  void* _mapped = nullptr;
  size_t _size = 0;
  std::string _read;
};

// The tags line is a comment, so it can stay, and messages give the lines of the file itself.
mirl::Loader::NodeInfo NodeFromSource(const fs::path& path, const std::string& source) {
  const std::string firstLine = source.substr(0, source.find('\n'));
  const bool tagged = firstLine.starts_with(TAGS_LINE);
  return {path.stem().string(), source, tagged ? firstLine.substr(TAGS_LINE.size()) : ""};
}

void Load(mirl::Dialogue& dialogue, const fs::path& path) {
  std::vector<mirl::Loader::NodeInfo> nodes;
  if (fs::is_directory(path)) {
    for (const fs::path& file : fs::directory_iterator(path)) {
      if (file.extension() == ".mirl") nodes.push_back(NodeFromSource(file, ReadFile(file)));
    }
    std::ranges::sort(nodes, {}, &mirl::Loader::NodeInfo::title);
  } else {
    const ScriptFile file(path);
    const std::string_view text = file.Text();
    const bool plainScript = text.starts_with("//") && !text.starts_with(TAGS_LINE);
    if (path.extension() != ".mirl" || plainScript) return dialogue.LoadString(text, path.string());
    nodes.push_back(NodeFromSource(path, std::string(text)));
  }
  dialogue.LoadNodes(nodes, path.string());
}

std::string DefaultNode(const mirl::Program& program) {
  return program.Nodes().size() == 1 ? program.Nodes()[0]->name : mirl::Dialogue::DEFAULT_START;
}

}  // namespace

int main(int argc, char** argv) {
  std::string file, node;
  std::vector<int> choices;
  const auto print = [](const std::string& row) { fmt::print("{}\n", row); };
  mirl::Loader::Listings listings{.log = print};
  CLI::App app("Compiles and plays Mirl dialogue scripts.");
  app.require_subcommand(1);
  CLI::App* check = app.add_subcommand("check", "Compile a script, and report the first fault");
  CLI::App* run = app.add_subcommand("run", "Print the lines, options and commands of a node");
  for (CLI::App* command : {check, run}) {
    command->add_option("FILE", file, "A JSON node list, one .mirl node, or a folder of them")
        ->required();
  }
  check->add_flag("--tokens", listings.tokens, "List each node's tokens");
  check->add_flag("--tree", listings.parseTree, "List each node's parse tree");
  run->add_option("--node", node, "The node to start with (default: the only one, or Start)");
  run->add_option("--choose", choices, "The options to take, as 1,0,...; option 0 after that")
      ->delimiter(',')
      ->allow_extra_args(false);
  CLI11_PARSE(app, argc, argv);

  bool failed = false;
  const auto fail = [&](const std::string& message) {
    const bool located = message.starts_with("In file ");
    std::fflush(stdout);
    fmt::print(stderr, "{}{}\n", located ? "" : "In file " + file + ": ", message);
    failed = true;
  };
  mirl::VariableStorage variables;
  mirl::Dialogue dialogue(variables, [](const std::string&) {}, fail);
  dialogue.Listings = listings;
  try {
    Load(dialogue, file);
  } catch (const std::runtime_error& error) {
    fail(error.what());
  }
  try {
    if (*run && !failed) {
      mirl::Transcribe(dialogue, node.empty() ? DefaultNode(*dialogue.GetProgram()) : node, choices,
                       print);
    }
  } catch (const std::runtime_error& error) {
    // A failure while running names its place at its end.
    std::fflush(stdout);
    fmt::print(stderr, "{}\n", error.what());
    failed = true;
  }
  // The program goes with the process: freeing its many small pieces one by one would take a tenth
  // of the time of a large check.
  std::fflush(stdout);
  std::_Exit(failed ? 1 : 0);
}
