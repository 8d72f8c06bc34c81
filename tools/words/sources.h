#pragma once

#include <string>
#include <vector>

#include "bake/common/files.h"

// The bird's words as they are written under assets/; docs/writing.md describes the formats. Every
// reader throws bake::SourceError at a fault.
namespace perch::words {

using bake::Path;

// One line that the player reads.
struct Line {
  Path file;
  int lineInFile = 0;
  // What the game looks it up by.
  std::string key;
  // The node's title or the phrase's key, which with the text finds its translations.
  std::string context;
  std::string text;
};

struct Node {
  Path file;
  std::string title;
  std::string tags;
  std::string body;
  // The rows of the file that come before the body.
  int headerRows = 0;
};

struct Variant {
  Path file;
  int lineInFile = 0;
  std::string phraseKey;
  // Its place among the variants of its phrase.
  int index = 0;
  // 0 for any age stage.
  int age = 0;
  std::vector<std::string> lines;
};

struct PoEntry {
  Path file;
  int lineInFile = 0;
  std::string context;
  std::string id;
  // Empty when the entry is untranslated or marked fuzzy.
  std::string text;
};

// In the order in which the game loads them.
std::vector<std::string> ReadScriptNames(const Path& assets);
std::vector<Node> ReadNodes(const Path& scriptFolder);
std::vector<Variant> ReadPhrases(const Path& groupFile);
// Without the header entry.
std::vector<PoEntry> ReadPo(const Path& file);

// The node's lines, options and poem blanks, as the compiler sees them.
std::vector<Line> LinesOf(const Node& node);
std::vector<Line> LinesOf(const Variant& variant);

}  // namespace perch::words
