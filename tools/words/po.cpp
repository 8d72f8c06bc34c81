/*
 * Reads translation entries from a .po file, row by row. A keyword chooses the field that the
 * quoted text goes to, and rows of bare quoted text carry on the same field.
 */
#include "words/rows.h"
#include "words/sources.h"

namespace perch::words {
namespace {

std::string Unquote(const Path& file, const Row& row) {
  // With no quote in the row this is empty, and ends in the error below.
  const std::string quoted = row.text.substr(std::min(row.text.find('"'), row.text.size()));
  std::string text;
  for (size_t i = 1; i < quoted.size(); ++i) {
    if (quoted[i] == '"' && i + 1 == quoted.size()) return text;
    if (quoted[i] == '"') break;
    // Steps over the backslash, so an escaped quote does not end the text.
    if (quoted[i] == '\\' && ++i < quoted.size()) {
      text += quoted[i] == 'n' ? '\n' : quoted[i] == 't' ? '\t' : quoted[i];
    } else {
      text += quoted[i];
    }
  }
  throw bake::SourceError(file, row.number, "expected one text in double quotes");
}

}  // namespace

std::vector<PoEntry> ReadPo(const Path& file) {
  std::vector<PoEntry> entries;
  std::string* field = nullptr;
  std::string fuzzyText;
  bool fuzzy = false;
  for (const Row& row : ReadRows(file)) {
    if (row.text.starts_with('#')) {
      fuzzy |= row.text.starts_with("#,") && row.text.find("fuzzy") != std::string::npos;
      continue;
    }
    const std::string keyword = row.text.substr(0, row.text.find_first_of(" \t\""));
    // A msgid straight after a context belongs to the same entry. Any other begins a new one.
    const bool afterContext = !entries.empty() && field == &entries.back().context;
    if (keyword == "msgctxt" || (keyword == "msgid" && !afterContext)) {
      // This may move the entries and leave `field` dangling, so it is set again below before it
      // is used.
      entries.push_back({file, row.number, "", "", ""});
    }

    if (keyword == "msgctxt") {
      field = &entries.back().context;
    } else if (keyword == "msgid") {
      field = &entries.back().id;
    } else if (keyword == "msgstr" && field) {
      // A fuzzy text goes to a string that is not read, and the entry's own stays empty, as if
      // untranslated. The mark holds for one entry.
      field = fuzzy ? &fuzzyText : &entries.back().text;
      fuzzy = false;
    } else if (!keyword.empty() || !field) {
      throw bake::SourceError(file, row.number, "expected msgctxt, msgid or msgstr");
    }
    *field += Unquote(file, row);
  }
  // Drops entries without an id, such as the header of a .po file.
  std::erase_if(entries, [](const PoEntry& entry) { return entry.id.empty(); });
  return entries;
}

}  // namespace perch::words
