#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace perch {

// One variant of a phrase.
struct DialogueLine {
  std::vector<std::string> Lines;
  // The only age stage at which it is said, or 0 for any.
  int Age = 0;
  int Index = 0;
};

struct DialogueLines {
  std::vector<DialogueLine> Lines;
};

// A phrase group: for each phrase key, the interchangeable ways in which the bird may say it.
struct GenerativeDialogue {
  static constexpr const char* GENERATIVE_TEXT_DIRECTORY = "GenerativeDialogue";

  std::map<std::string, DialogueLines, std::less<>> GenerativeLines;

  // Appends a variant, whose lines are separated by line feeds.
  void AddLine(const std::string& key, std::string_view text, int age);

  // The group of that name, read once for each game. Null when there is none.
  static const GenerativeDialogue* Load(std::string_view group);
  // Stands in for the baked group of that name for the rest of this game.
  static void Override(std::string_view group, GenerativeDialogue phrases);
};

}  // namespace perch
