#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace perch {

// How well a line may end after a character, from not at all to unavoidably. Joined is inside what
// a reader sees as one character (a letter and its marks, a flag, an emoji of several), which is
// never cut, not even in a word too long for a line, as one is where it may Never end. Inside is
// within a word of a script that writes no spaces, Unclear where such a word may as well go on,
// Within is inside a word of Chinese, which may break anywhere but reads better between words, and
// Phrase between two phrases of Japanese, which reads better still at a comma.
enum class LineBreak {
  Joined,
  Never,
  Inside,
  Unclear,
  Within,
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

// The quality of a break after each character of a text in a language, given as a BCP 47 tag. On
// top of Unicode's rules, Korean words stay whole, small kana and French spaced punctuation never
// start a line, Japanese breaks between phrases and not within a word, and Chinese between words.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text, std::string_view language);

struct WrappedLines {
  std::vector<int> ends;   // One past the last character of each line.
  int awkward = 0;         // How many of them end awkwardly.
  int inside = 0;          // How many of them end inside a word.
  int unclear = 0;         // How many end where a word may go on.
  int within = 0;          // How many end inside a word that may be parted.
  int phrases = 0;         // How many end between phrases, and not at punctuation.
  bool splitWord = false;  // A word was wider than a line, and had to be cut.
  std::size_t looked = 0;  // Characters looked at, as many times as they were, to find the ends.
};

// Chooses where lines end. Balanced lines are as few as greedy ones, but of similar length and cut
// at punctuation where possible, so that no word is left alone on the last line. With whole words,
// a line is added rather than break inside a word. The time it takes grows with the text alone.
WrappedLines WrapLines(std::u32string_view text, std::span<const LineBreak> breaks,
                       std::span<const float> advances, float width, bool balanced,
                       bool wholeWords);

}  // namespace perch
