/*
 * Reads a file of phrases, where a "== Key" row heads its variants, and turns each variant into
 * lines with keys of their own. The phrase's key goes along as the context by which translations
 * are matched.
 */
#include <fmt/format.h>

#include <map>

#include "words/rows.h"
#include "words/sources.h"

namespace perch::words {

std::vector<Variant> ReadPhrases(const Path& groupFile) {
  constexpr std::string_view BREAK = " | ";
  std::vector<Variant> variants;
  std::map<std::string, int> counts;
  std::string key;
  for (auto [number, text] : ReadRows(groupFile)) {
    if (text.starts_with('#')) continue;
    if (text.starts_with("==")) {
      key = Trim(text.substr(2));
      continue;
    }
    if (key.empty()) throw bake::SourceError(groupFile, number, "a variant needs a '== Key' above");

    // Counted by key, so a key that is headed twice in the file goes on from its last index.
    Variant variant{groupFile, number, key, counts[key]++, 0, {}};
    // "2: Hello | there" gives age 2 and the lines "Hello" and "there". Without such a prefix the
    // age stays 0.
    if (text[0] >= '1' && text[0] <= '4' && text.compare(1, 2, ": ") == 0) {
      variant.age = text[0] - '0';
      text.erase(0, 3);
    }
    for (size_t end; (end = text.find(BREAK)) != std::string::npos;) {
      variant.lines.push_back(Trim(text.substr(0, end)));
      text.erase(0, end + BREAK.size());
    }
    variant.lines.push_back(Trim(text));
    variants.push_back(std::move(variant));
  }
  return variants;
}

std::vector<Line> LinesOf(const Variant& variant) {
  std::vector<Line> lines;
  for (const std::string& text : variant.lines) {
    // The second line of the first variant of Greeting is "Greeting_0_1".
    const auto key = fmt::format("{}_{}_{}", variant.phraseKey, variant.index, lines.size());
    lines.push_back({variant.file, variant.lineInFile, key, variant.phraseKey, text});
  }
  return lines;
}

}  // namespace perch::words
