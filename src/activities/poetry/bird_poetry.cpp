/*
 * CreatePoem reads a node of the script, translates it line by line and puts the caller's text in
 * place of the line that holds the BLANK marker. It records where that line lands among the lines
 * kept, not among those of the script. TextWithLine uses this index to swap in another line on a
 * copy, leaving the poem as it is.
 */
#include "activities/poetry/bird_poetry.h"

#include "core/localisation/localisation_manager.h"
#include "core/util/text_utils.h"
#include "dialogue/dialogue_scripts.h"
#include "engine/log.h"
#include "speech/json_helper.h"

namespace perch {
namespace {

const std::string& Script() { return DialogueScripts::Text(DialogueScripts::POEMS); }

}  // namespace

std::string Poem::TextWithLine(const std::string& line) const {
  std::vector<std::string> lines = Lines;
  if (BlankLineIndex < std::ssize(lines)) lines[BlankLineIndex] = line;
  return fmt::to_string(fmt::join(lines, "\n"));
}

bool BirdPoetry::Exists(const std::string& name) {
  return JsonHelper::JsonParser::NodeExists(Script(), name);
}

Poem BirdPoetry::CreatePoem(Language language, const std::string& name,
                            const std::string& missingLine) {
  const auto body = JsonHelper::JsonParser::GetNodeLines(Script(), name);
  if (!body) Log::Error("There is no poem named {}", name);

  Poem poem{.Name = name, .Language = language};
  int number = 0;
  for (const std::string& source : body.value_or(std::vector<std::string>{BLANK})) {
    // The number counts empty source lines too, so the keys follow the script: for two lines with
    // an empty one between, they end in _1 and _3.
    const std::string key = fmt::format("{}_{}", name, ++number);
    if (TextUtils::Trim(source).empty()) continue;
    // A translation may move the blank to another line, or leave a line out.
    const std::string line = LocalisationManager::GetLocalisedText(key, source, language);
    if (TextUtils::Trim(line).empty()) continue;
    const bool blank = TextUtils::Contains(line, BLANK);
    if (blank) poem.BlankLineIndex = static_cast<int>(poem.Lines.size());
    // The whole line gives way, not just the marker, and an empty missingLine still keeps its
    // place.
    poem.Lines.push_back(blank ? missingLine : line);
  }
  poem.FullText = fmt::to_string(fmt::join(poem.Lines, "\n"));
  return poem;
}

}  // namespace perch
