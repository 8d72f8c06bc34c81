/*
 * Holds the strings and numbers that tie the code to the dialogue scripts, and a few rules of
 * grammar that depend on the language. It has no state: its members are compile-time constants and
 * constexpr functions. The compiler cannot check a node name or a tag against the scripts, so a
 * misspelt one builds without complaint. The lists carry meaning in their order too: the languages
 * follow an enum, and the poems are known by position.
 */
#pragma once

#include <array>

#include "core/localisation/language.h"

namespace perch {

// The names and numbers on which the code and the dialogue scripts must agree.
struct DialogueConfig {
  using Language = perch::Language;
  using Gender = perch::Gender;

  // Both in the order of Language.
  static constexpr std::array LANGUAGES = {"English",
                                           "French",
                                           "Italian",
                                           "German",
                                           "Spanish",
                                           "ChineseSimplified",
                                           "ChineseTraditional",
                                           "Korean",
                                           "Japanese"};
  // Position links this list to LANGUAGES: 3 is German above and de here. The sizes are deduced
  // from the entries, so the compiler does not notice if just one list grows.
  static constexpr std::array LANGUAGE_CODES = {"en",      "fr",      "it", "de", "es",
                                                "zh-hans", "zh-hant", "ko", "ja"};

  // Seconds of a say-nothing timer whose marker gives no number.
  static constexpr float DEFAULT_WAIT_TIME = 4;
  static constexpr float BELLY_RUB_REMINDER_TIME = 15;

  static constexpr const char* LOCALISED_STRINGS_LOOKUP_DIRECTORY = "LocalisedDialogue";

  // An option "{type:key}" opens a typed answer that is stored under the key.
  static constexpr const char* TYPING_COMMAND = "type:";
  // Neither command is a prefix of the other, as they part at the fifth character, so the order of
  // testing for them does not matter.
  static constexpr const char* TYPING_NUM_COMMAND = "typeNum:";

  // Node tags.
  static constexpr const char* ART_NODE_TAG = "Art";
  static constexpr const char* DEMO_NODE_TAG = "Demo";
  static constexpr const char* POEM_START_TAG = "PoemStart";
  // The tags count from 1, unlike positions in the lists here, which count from 0.
  static constexpr const char* AGE_1_TAG = "Age1";
  static constexpr const char* AGE_2_TAG = "Age2";
  static constexpr const char* AGE_3_TAG = "Age3";
  static constexpr const char* AGE_4_TAG = "Age4";

  // The nodes that the code starts by name.
  static constexpr const char* NAMES_INTRO_NODE = "IntroNames";
  static constexpr const char* NAMES_INTRO_NODE_IRIS = "IntroMasked";
  static constexpr const char* INTRO_PLAYER_NAME_NODE = "IntroSetPlayerName";
  static constexpr const char* INTRO_PLAYER_GENDER_NODE = "IntroSetPlayerGender";
  static constexpr const char* INTRO_SET_BIRD_GENDER = "IntroGender";
  static constexpr const char* INTRO_NAMES_END = "IntroNamesEnd";
  static constexpr const char* INTRO_WEATHER_NODE = "IntroWeather";
  static constexpr const char* WATERFALL_TOMORROW = "WaterfallTomorrow";
  static constexpr const char* INTRO_END = "IntroEnd";
  static constexpr const char* INTRO_WATERFALL = "IntroWaterfall";
  static constexpr const char* FIRST_DRAWING_NODE = "FirstDrawing";
  static constexpr const char* FIRST_POEM = "IntroFirstPoem";
  static constexpr const char* FIRST_POEM_COMPLETE = "IntroFirstPoemComplete";
  static constexpr const char* FINAL_POEM_START_NODE = "FinalPoem";
  static constexpr const char* FINAL_POEM_DONE_NODE = "FinalPoemDone";
  static constexpr const char* FINAL_POEM_END_NODE = "FinalPoemEnd";
  static constexpr const char* POETRY_INTRO = "IntroPoetryScene";
  static constexpr const char* POETRY_UNLOCKED = "PoetryUnlocked";
  static constexpr const char* ART_GALLERY_UNLOCKED = "ArtGalleryUnlocked";
  static constexpr const char* ART_GALLERY_INTRO = "IntroArtGallery";
  static constexpr const char* GARDEN_INTRO = "IntroGarden";
  static constexpr const char* GARDEN_INTRO_DONE = "IntroGardenComplete";
  static constexpr const char* GARDEN_COMPLETED = "GardenComplete";
  static constexpr const char* FIRST_SAD_DAY = "SadDay";
  static constexpr const char* CHEERED_UP = "CheeredUp";
  static constexpr const char* END_OF_YOUTH = "EndOfYouth";
  static constexpr const char* END_OF_YOUNG_ADULT = "EndOfYoungAdulthood";
  static constexpr const char* END_OF_MIDDLE_AGED = "EndOfMiddleAge";
  static constexpr const char* END_OF_OLD = "EndOfOld";
  static constexpr const char* SECOND_PENULTIMATE_LAST_DAY = "SecondPenultimateLastDay";
  static constexpr const char* PENULTIMATE_LAST_DAY = "PenultimateLastDay";
  static constexpr const char* EGG = "Egg";

  // The poems of each age stage. Saved games hold positions in these lists.
  static constexpr std::array YOUNG_POEMS = {"NewYoung1", "NewYoung2", "NewYoung3", "NewYoung4"};
  static constexpr std::array YOUNG_ADULT_POEMS = {"NewYoungAdult1", "NewYoungAdult2",
                                                   "NewYoungAdult3", "NewYoungAdult4"};
  // Three entries, where the other stages have four, and the names skip a number: position 2 is
  // NewMiddleAge4. Take the count from the list itself. An entry added anywhere but at the end
  // would shift the positions after it.
  static constexpr std::array MIDDLE_AGE_POEMS = {"NewMiddleAge1", "NewMiddleAge2",
                                                  "NewMiddleAge4"};
  static constexpr std::array OLD_POEMS = {"NewOld1", "NewOld2", "NewOld3", "NewOld4"};

  // Relies on the order of Language, where French, Italian, German and Spanish stand side by side.
  // A language added between them would count as gendered. English, both Chinese forms and Korean
  // give false.
  static constexpr bool LanguageRequiresGenderedPlayer(Language language) {
    return (language >= Language::French && language <= Language::Spanish) ||
           language == Language::Japanese;
  }

  // Gives the same answer as for the player, under a name of its own for callers that ask about
  // the bird.
  static constexpr bool LanguageRequiresGenderedBird(Language language) {
    return LanguageRequiresGenderedPlayer(language);
  }

  // A gender other than Male or Female gets the neutral 自分.
  static constexpr const char* GetJapanesePlayerPronoun(Gender gender) {
    if (gender == Gender::Male) return "僕";
    return gender == Gender::Female ? "私" : "自分";
  }

  // The same three words as for the player, written in katakana.
  static constexpr const char* GetJapaneseBirdPronoun(Gender gender) {
    if (gender == Gender::Male) return "ボク";
    return gender == Gender::Female ? "ワタシ" : "ジブン";
  }
};

}  // namespace perch
