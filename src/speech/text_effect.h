#pragma once

namespace perch {

enum class TextEffect { None, Wavey, Shake, Rainbow, Floaty, Tiny, Old, Slow };
enum class TextSpeed { Normal, Fast, Slow, Poem };

// A run of a label's characters that one effect animates. Both ends are inclusive.
struct TextEffectInfo {
  static constexpr int FROM_START = -1;

  TextEffect effect = TextEffect::None;
  int startIndex = FROM_START;
  int endIndex = 0;

  bool operator==(const TextEffectInfo&) const = default;
};

}  // namespace perch
