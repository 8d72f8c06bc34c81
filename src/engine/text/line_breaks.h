#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace perch {

// How well a line may end after a character, from not at all to unavoidably.
enum class LineBreak { Never, Awkward, Ordinary, Clause, Sentence, Forced };

// The quality of a break after each character. On top of Unicode's rules, Korean words stay whole,
// small kana and French spaced punctuation never start a line, and Japanese prefers to break
// between phrases.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text);

struct WrappedLines {
  std::vector<int> ends;   // One past the last character of each line.
  int awkward = 0;         // How many of them end awkwardly.
  bool splitWord = false;  // A word was wider than a line, and had to be cut.
};

// Chooses where lines end. Balanced lines are as few as greedy ones, but of similar length and cut
// at punctuation where possible, so that no word is left alone on the last line.
WrappedLines WrapLines(std::u32string_view text, std::span<const LineBreak> breaks,
                       std::span<const float> advances, float width, bool balanced);

}  // namespace perch
