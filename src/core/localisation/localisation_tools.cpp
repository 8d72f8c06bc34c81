/*
 * Converts between languages and their names or codes by using the enum's number as an index, so
 * the lists in DialogueConfig must keep the enum's order. The rest reads dialogue scripts:
 * CleanNodes passes each line through CleanString and keeps those with words left, while WordCount
 * judges the raw lines by its own test.
 */
#include "core/localisation/localisation_tools.h"

#include <algorithm>

#include "core/util/text_utils.h"
#include "speech/dialogue_config.h"
#include "speech/json_helper.h"

namespace perch {
namespace {

constexpr std::string_view POEM_BLANK = "<<poemblank>>";
constexpr std::string_view ARROW = "->";

bool Has(std::string_view text, std::string_view part) { return TextUtils::Contains(text, part); }

std::string Without(std::string_view text, std::string_view part) {
  return TextUtils::Replace(text, part, "");
}

// Deletes every copy of the text from the first `open` to the first character of the first `close`.
std::string WithoutSpan(const std::string& text, std::string_view open, std::string_view close) {
  // When `open` is missing, its position is npos, which is greater than any found `close`, so the
  // text comes back unchanged. With "<<wave>>" only "<<wave>" goes; CleanString removes the
  // leftover ">" afterwards.
  const size_t first = text.find(open);
  const size_t last = text.find(close);
  if (last == std::string::npos || first > last) return text;
  return Without(text, text.substr(first, last - first + 1));
}

// A tag alone rules a line out, but not when the line also has a colon or an option arrow.
// Comments and double-bracketed links are never counted.
bool IsSpoken(const std::string& line) {
  const bool tagged = Has(line, "<") && Has(line, ">") && !Has(line, ":") && !Has(line, ARROW);
  return !tagged && !Has(line, "//") && !(Has(line, "[[") && Has(line, "]]"));
}

}  // namespace

std::string LocalisationTools::GetLanguageCodeForLanguage(Language language) {
  return DialogueConfig::LANGUAGE_CODES.at(static_cast<size_t>(language));
}

std::string LocalisationTools::GetReadableLanguageName(Language language) {
  return DialogueConfig::LANGUAGES.at(static_cast<size_t>(language));
}

Language LocalisationTools::GetLanguageFromName(std::string_view name) {
  for (size_t i = 0; i < DialogueConfig::LANGUAGES.size(); ++i) {
    if (TextUtils::ToLower(DialogueConfig::LANGUAGES[i]) == TextUtils::ToLower(name)) {
      return static_cast<Language>(i);
    }
  }
  return Language::English;
}

std::string LocalisationTools::CleanString(std::string_view line, bool removeOptionSymbol) {
  std::string text(TextUtils::Trim(line));
  if (removeOptionSymbol) text = Without(text, ARROW);
  // A line with a poem blank skips the removal of tags, which would delete the marker that
  // CleanNodes looks for.
  if (!Has(text, POEM_BLANK)) {
    text = WithoutSpan(text, "<<", ">>");
    // The arrow contains a ">", so it is taken off before those are deleted and put back at the
    // front: "-> Yes" stays "-> Yes".
    const bool option = Has(text, ARROW);
    text = Without(WithoutSpan(Without(text, ARROW), "<", ">"), ">");
    if (option) text.insert(0, ARROW);
  }
  text = Without(text, "]");
  // A line of nothing but dots and spaces becomes empty here, since erasing up to npos clears it.
  return text.erase(0, text.find_first_not_of(" ."));
}

std::vector<CleanNode> LocalisationTools::CleanNodes(std::string_view script,
                                                     std::optional<std::string_view> onlyNode) {
  std::vector<CleanNode> cleaned;
  for (const auto& node : JsonHelper::JsonParser::MirlScript::CreateFromJSON(script).nodes) {
    if (onlyNode && node.title != *onlyNode) continue;
    CleanNode kept{node.title, {}, {}};
    int number = 0;
    for (const std::string& line : TextUtils::Split(node.body, '\n')) {
      // Counts skipped lines too, so the number points into the node's original body.
      ++number;
      const std::string text = CleanString(line, true);
      const bool words = !text.empty() && !text.starts_with('<') && !Has(text, "{type:");
      if (!words && !Has(text, POEM_BLANK)) continue;
      kept.CleanedLines.push_back(text);
      kept.CleanedLineNumbers.push_back(number);
    }
    if (!kept.CleanedLines.empty()) cleaned.push_back(std::move(kept));
  }
  return cleaned;
}

int LocalisationTools::WordCount(std::string_view script) {
  int gaps = 0;
  for (const auto& node : JsonHelper::JsonParser::MirlScript::CreateFromJSON(script).nodes) {
    for (const std::string& line : TextUtils::Split(node.body, '\n')) {
      if (IsSpoken(line)) gaps += static_cast<int>(std::ranges::count(TextUtils::Trim(line), ' '));
    }
  }
  return gaps;
}

}  // namespace perch
