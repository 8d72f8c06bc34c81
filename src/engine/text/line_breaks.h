#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace perch {

// How well a line may end after a character, from not at all to unavoidably. Inside is within a
// word of a script that writes no spaces, Unclear where such a word may as well go on, and Phrase
// between two phrases of Japanese, which reads better still at a comma.
enum class LineBreak {
  Never,
  Inside,
  Unclear,
  Awkward,
  Phrase,
  Ordinary,
  Clause,
  Sentence,
  Forced
};

// Whether a break would, or may, part a word, which costs a line sooner than be done.
constexpr bool MayPartAWord(LineBreak quality) {
  return quality == LineBreak::Inside || quality == LineBreak::Unclear;
}

// The quality of a break after each character. On top of Unicode's rules, Korean words stay whole,
// small kana and French spaced punctuation never start a line, and Japanese breaks between phrases
// and not within a word.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text);

struct WrappedLines {
  std::vector<int> ends;   // One past the last character of each line.
  int awkward = 0;         // How many of them end awkwardly.
  int inside = 0;          // How many of them end inside a word.
  int unclear = 0;         // How many end where a word may go on.
  int phrases = 0;         // How many end between phrases, and not at punctuation.
  bool splitWord = false;  // A word was wider than a line, and had to be cut.
};

// Chooses where lines end. Balanced lines are as few as greedy ones, but of similar length and cut
// at punctuation where possible, so that no word is left alone on the last line. With whole words,
// a line is added rather than break inside a word.
WrappedLines WrapLines(std::u32string_view text, std::span<const LineBreak> breaks,
                       std::span<const float> advances, float width, bool balanced,
                       bool wholeWords);

}  // namespace perch
