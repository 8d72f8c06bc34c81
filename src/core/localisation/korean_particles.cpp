/*
 * Works in two steps around one table of pairs: Read splits a bracketed text into a name's key and
 * a particle, and After later picks the form that suits the actual name. Since both search the
 * same pairs, a particle that Read accepts is one that After can find.
 */
#include "core/localisation/korean_particles.h"

#include <algorithm>
#include <array>

#include "engine/text/unicode.h"

namespace perch {
namespace {

struct Pair {
  std::string_view afterConsonant;
  std::string_view afterVowel;
  std::string_view eitherWay;
};

// 아/야 calls someone. The longer 으로 goes before 로 so that it is found first.
constexpr std::array<Pair, 6> PAIRS = {{{"아", "야", ""},
                                        {"이", "가", "이(가)"},
                                        {"은", "는", "은(는)"},
                                        {"을", "를", "을(를)"},
                                        {"과", "와", "과(와)"},
                                        {"으로", "로", "(으)로"}}};

// Unicode orders the Hangul syllables so that each run of 28 shares its opening sounds and differs
// in the final consonant, with the first of the run having none.
constexpr char32_t FIRST_SYLLABLE = 0xAC00;
constexpr char32_t LAST_SYLLABLE = 0xD7A3;
constexpr int FINALS = 28;
constexpr int FINAL_RIEUL = 8;

const Pair* PairOf(std::string_view particle) {
  for (const Pair& pair : PAIRS) {
    if (particle == pair.afterConsonant || particle == pair.afterVowel) return &pair;
  }
  return nullptr;
}

}  // namespace

// The Mark's views point into the argument, so the bracketed text must outlive it.
std::optional<KoreanParticles::Mark> KoreanParticles::Read(std::string_view bracketed) {
  for (const Pair& pair : PAIRS) {
    for (const std::string_view particle : {pair.afterConsonant, pair.afterVowel}) {
      if (!bracketed.ends_with(particle)) continue;
      const std::string_view key = bracketed.substr(0, bracketed.size() - particle.size());
      if (std::ranges::find(NAMES, key) != std::end(NAMES)) return Mark{key, particle};
    }
  }
  return std::nullopt;
}

std::string KoreanParticles::After(std::string_view name, std::string_view particle) {
  const Pair* pair = PairOf(particle);
  if (!pair) return std::string(particle);
  const std::u32string letters = unicode::Decode(unicode::Trim(name));
  const char32_t last = letters.empty() ? 0 : letters.back();
  if (last < FIRST_SYLLABLE || last > LAST_SYLLABLE) return std::string(pair->eitherWay);
  // 김 is 576 past the first syllable and 576 % 28 = 16, a consonant; 나 is 1176 past it and gives
  // 0, a vowel; 울 gives 8, which is ㄹ.
  const int final = int(last - FIRST_SYLLABLE) % FINALS;
  // ㄹ takes 로 as a vowel does.
  const bool rieulTakesVowelForm = pair->afterConsonant == "으로" && final == FINAL_RIEUL;
  const bool consonant = final != 0 && !rieulTakesVowelForm;
  return std::string(consonant ? pair->afterConsonant : pair->afterVowel);
}

}  // namespace perch
