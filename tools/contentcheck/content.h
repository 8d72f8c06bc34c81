#pragma once

#include <map>
#include <memory>
#include <optional>
#include <regex>

#include "contentcheck/report.h"
#include "core/localisation/language.h"
#include "mirl/program.h"
#include "words/sources.h"

namespace perch::contentcheck {

using bake::Path;

// A node of a script. Its instructions are numbered by the rows of its file.
struct ScriptNode {
  bool HasTag(const std::string& tag) const { return tags.contains(tag); }
  Place Start() const { return {file}; }
  // The place of a line or an option, and of the instruction at that place of the code.
  Place PlaceOf(const mirl::Instruction& step) const { return {file, step.lineNumber}; }
  Place PlaceAt(size_t at) const { return {file, code.SourceLine(at)}; }
  // The trimmed text of a line, an option or a command.
  std::string TextOf(const mirl::Instruction& step) const;
  // The text of a command, and empty for any other instruction.
  std::string CommandOf(const mirl::Instruction& step) const;

  Path file;
  std::string script;
  std::set<std::string> tags;
  // Without instructions when the node does not compile.
  mirl::Node code;
  // Holds the texts of its lines and options.
  std::shared_ptr<const mirl::Program> program;
};

// Something that the player reads, in one language.
struct Text {
  enum class Kind { Speech, Option, Verse, Notification, Interface };

  Place place;
  Kind kind = Kind::Speech;
  // The node's title, the phrase's key or the UI key.
  std::string context;
  std::string text;
  Language language = Language::English;
};

// The words under a project's assets/, as they are written.
struct Content {
  static constexpr std::string_view GALLERY_SCRIPT = "gallery";
  static constexpr std::string_view POEM_SCRIPT = "poems";
  // The row of a poem that the player writes. A translation may put it on another row.
  static constexpr std::string_view POEM_BLANK = "<<poemblank>>";
  static constexpr long POEM_LINES = 4;

  // A source that cannot be read is reported and left out.
  static Content Read(const Path& assets, Report& report);

  const ScriptNode* FindNode(std::string_view title) const;

  Path assets;
  std::vector<std::string> scripts;
  std::vector<ScriptNode> nodes;
  std::map<std::string, std::vector<words::Variant>> phraseGroups;
  std::vector<Text> english;
};

// The blank of a poem, in its English or in a translation.
inline bool IsPoemBlank(const Text& text) {
  return text.kind == Text::Kind::Verse && text.text.find(Content::POEM_BLANK) != text.text.npos;
}

// The entries of a PO file; none when it is missing, or broken, which is reported.
std::vector<words::PoEntry> ReadEntries(const Path& file, Report& report);

// What the pattern's first group matches, each time that the pattern is found.
std::vector<std::string> FindAll(const std::string& text, const std::regex& pattern);

}  // namespace perch::contentcheck
