/*
 * Turns script files into nodes and nodes into the lines a player reads. ReadNodes cuts an
 * optional tags row off the body and counts it in headerRows. LinesOf compiles one node by itself
 * and walks its instructions, adding headerRows back to place each line in the file.
 */
#include "mirl/errors.h"
#include "mirl/library.h"
#include "mirl/loader.h"
#include "mirl/results.h"
#include "words/rows.h"
#include "words/sources.h"

namespace perch::words {
namespace {

constexpr std::string_view TAGS = "// tags:";

mirl::Program Compile(const Node& node) {
  const mirl::Loader::NodeInfo source[] = {{node.title, node.body, node.tags}};
  try {
    return mirl::Loader::Load(source, mirl::StandardLibrary(), node.file.filename().string());
  } catch (const mirl::MirlException& error) {
    // Every compile error is reported at the first body row.
    throw bake::SourceError(node.file, node.headerRows + 1, error.what());
  }
}

}  // namespace

std::vector<std::string> ReadScriptNames(const Path& assets) {
  std::vector<std::string> names;
  for (const Row& row : ReadRows(assets / "dialogue/scripts.txt")) {
    if (!row.text.starts_with('#')) names.push_back(row.text);
  }
  return names;
}

std::vector<Node> ReadNodes(const Path& scriptFolder) {
  std::vector<Node> nodes;
  for (const Path& file : bake::FilesUnder(scriptFolder, ".mirl")) {
    // The added newline ends a tags row that is the whole file; the trim below drops it again.
    Node node{file, file.stem(), "", bake::ReadFile(file) + "\n"};
    std::erase(node.body, '\r');
    if (node.body.starts_with(TAGS)) {
      const size_t end = node.body.find('\n');
      node.tags = Trim(node.body.substr(TAGS.size(), end - TAGS.size()));
      node.body.erase(0, end + 1);
      node.headerRows = 1;
    }
    // With nothing but newlines, npos + 1 wraps to 0 and the whole body goes.
    node.body.erase(node.body.find_last_not_of('\n') + 1);
    nodes.push_back(std::move(node));
  }
  return nodes;
}

std::vector<Line> LinesOf(const Node& node) {
  const mirl::Program program = Compile(node);
  const mirl::Node& compiled = *program.Nodes().front();
  std::vector<Line> lines;
  for (size_t at = 0; at < compiled.instructions.size(); ++at) {
    const mirl::Instruction& step = compiled.instructions[at];
    const bool command = step.operation == mirl::ByteCode::RunCommand;
    const bool shown =
        step.operation == mirl::ByteCode::RunLine || step.operation == mirl::ByteCode::AddOption;
    if (!shown && !command) continue;
    const std::string operand = compiled.OperandA(step).AsString();
    // A command's operand is its text; a line's or option's is a string table ID.
    std::string text = Trim(command ? operand : *program.GetString(operand));
    // A poem is read row by row, not run, and its blank is looked up like any other row. A
    // command has no line of its own, so the blank takes that of its statement.
    if (command && text != "poemblank") continue;
    if (command) text = "<<poemblank>>";
    const int row = command ? compiled.SourceLine(at) : step.lineNumber;
    // After a tags row, body row 3 is reported as file row 4, but its key still uses 3.
    lines.push_back(
        {node.file, node.headerRows + row, mirl::LineKey(node.title, row), node.title, text});
  }
  return lines;
}

}  // namespace perch::words
