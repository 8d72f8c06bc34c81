// The language's tests are the scripts beside this file. Each "// Case:" is a script of its own,
// and its comments give the choices to make and every row that the run must produce.

#include <gmock/gmock.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "mirl/dialogue.h"
#include "mirl/errors.h"
#include "mirl/transcript.h"

namespace mirl {
namespace {

struct Case {
  std::string source;
  std::vector<int> choices;
  std::vector<std::string> rows;
};

// Splits a file into cases. A case line opens a new entry, and each line up to the next one,
// comments included, goes into that entry's source. The first line of a file has to be a case
// line, because cases.back() needs an element.
std::vector<Case> ReadCases(const std::filesystem::path& path) {
  std::vector<Case> cases;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with("// Case:")) cases.emplace_back();
    Case& current = cases.back();
    current.source += line + '\n';
    if (line.starts_with("// choose:")) {
      std::istringstream list(line.substr(line.find(':') + 1));
      // For "// choose: 0,2" the stream holds " 0,2": it reads 0, ignore() drops the comma, it
      // reads 2, and the read after that fails and ends the loop.
      for (int choice; list >> choice; list.ignore()) current.choices.push_back(choice);
    }
    for (const std::string kind : {"line:", "option:", "command:", "print:", "error:"}) {
      // The marker may also follow code on the same line. Skipping 3 characters drops only "// ",
      // so the row keeps its kind, as in "line: Hello".
      const size_t comment = line.find("// " + kind);
      if (comment != std::string::npos) current.rows.push_back(line.substr(comment + 3));
    }
  }
  // Blank lines between two cases would otherwise count as the end of the earlier script.
  for (Case& each : cases) each.source.resize(each.source.find_last_not_of('\n') + 1);
  return cases;
}

std::vector<std::string> Play(const Case& script) {
  std::vector<std::string> rows;
  const auto fail = [&](const std::string& message) { rows.push_back("error: " + message); };
  VariableStorage variables;
  Dialogue dialogue(variables, [](const std::string&) {}, fail);
  // Chance is fixed at the highest result, so that rows can be written down beforehand: of 6 it
  // gives 5.
  dialogue.RandomBelow = [](int count) { return count - 1; };
  dialogue.library.RegisterFunction("count", FunctionInfo::ANY_COUNT,
                                    [](Parameters p) { return static_cast<int>(p.size()); });
  dialogue.library.RegisterFunction("print", 1, [&](Parameters p) {
    rows.push_back("print: " + p[0].AsString());
    return Value();
  });
  try {
    dialogue.LoadString(script.source, "test");
    Transcribe(
        dialogue, "Start", script.choices, [&](const auto& row) { rows.push_back(row); }, 99);
  } catch (const MirlException& error) {
    // An exception becomes the same sort of row as a reported error, after the rows already
    // played, so a script that fails to load can be a case too.
    fail(error.what());
  }
  return rows;
}

TEST(Scripts, GiveTheRowsTheyExpect) {
  int played = 0;
  for (const auto& file : std::filesystem::directory_iterator("tests/mirl/scripts")) {
    for (const Case& script : ReadCases(file)) {
      EXPECT_EQ(Play(script), script.rows) << file.path() << '\n' << script.source;
      ++played;
    }
  }
  // Without this, a folder with no scripts in it would pass.
  EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace mirl
