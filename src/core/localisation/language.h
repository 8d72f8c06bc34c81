#pragma once

namespace perch {

// Both are saved as their numbers.
enum class Language {
  English,
  French,
  Italian,
  German,
  Spanish,
  ChineseSimplified,
  ChineseTraditional,
  Korean,
  Japanese
};

enum class Gender { NotSet, Male, Female, NonBinary };

// The language of all text. Game code knows it as BirdCore::Language().
struct CurrentLanguage {
  static Language Get();
  static void Set(Language language);
};

}  // namespace perch
