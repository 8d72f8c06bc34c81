/*
 * Names the phrases that the code can ask for, so a mistyped name fails to compile instead of
 * missing at run time. Each constant pairs a group with a key, and calling it like a function
 * passes both, with the bird's memory, to SaveLoad, which returns one variant. The phrases hold no
 * text and no record of what was said. Both strings are lookup keys, so changing one changes what
 * is looked up. In BirdWords a constant's name is spelt the same as its key.
 */
#pragma once

#include "speech/localisable_dialogue.h"

namespace perch {

class BirdMemory;

// A phrase key and its group. Calling it gives the next variant that suits the bird's age.
struct Phrase {
  // Both are plain pointers to literals, so a Phrase can be a compile-time constant and is cheap
  // to copy. Since both have the same type, a swapped pair compiles as well: the group comes
  // first.
  const char* Group;
  const char* Key;

  // Const, so that it can be called on the constexpr phrases below.
  LocalisableDialogue operator()(const BirdMemory& memory) const;
};

// Every phrase that the code asks for, as in BirdWords::GoodMorning(memory).
struct BirdWords {
  // Phrase has to be complete here, which is why it stands outside and above BirdWords. As static
  // constexpr members these need no definition in a source file.
  static constexpr Phrase Ending{"EndOfDay", "Ending"};
  static constexpr Phrase NotReady{"EndOfDay", "NotReady"};
  static constexpr Phrase StillThinking{"EndOfDay", "StillThinking"};

  static constexpr Phrase GoodMorning{"Greeting", "GoodMorning"};
  static constexpr Phrase GoodAfternoon{"Greeting", "GoodAfternoon"};
  static constexpr Phrase GoodEvening{"Greeting", "GoodEvening"};
  static constexpr Phrase GoodNightLate{"Greeting", "GoodNightLate"};
  static constexpr Phrase BeenAWhile{"Greeting", "BeenAWhile"};
  static constexpr Phrase FullMoon{"Greeting", "FullMoon"};
  static constexpr Phrase NewMoon{"Greeting", "NewMoon"};
  static constexpr Phrase NewYear{"Greeting", "NewYear"};
  static constexpr Phrase Halloween{"Greeting", "Halloween"};
  // The days are seven separate constants, so a caller that has a weekday number must choose among
  // them itself.
  static constexpr Phrase Monday{"Greeting", "Monday"};
  static constexpr Phrase Tuesday{"Greeting", "Tuesday"};
  static constexpr Phrase Wednesday{"Greeting", "Wednesday"};
  static constexpr Phrase Thursday{"Greeting", "Thursday"};
  static constexpr Phrase Friday{"Greeting", "Friday"};
  static constexpr Phrase Saturday{"Greeting", "Saturday"};
  static constexpr Phrase Sunday{"Greeting", "Sunday"};
  static constexpr Phrase SeenYouALot{"Greeting", "SeenYouALot"};
  static constexpr Phrase DefaultGreeting{"Greeting", "DefaultGreeting"};
  static constexpr Phrase WakeUp{"Greeting", "WakeUp"};
  static constexpr Phrase ActionReady{"Greeting", "ActionReady"};

  static constexpr Phrase LinkGetToKnowEachOther{"LinkingPhrases", "LinkGetToKnowEachOther"};
  static constexpr Phrase LinkSomethingToShowYou{"LinkingPhrases", "LinkSomethingToShowYou"};
  static constexpr Phrase LinkGoingOverThere{"LinkingPhrases", "LinkGoingOverThere"};
  static constexpr Phrase LinkShowYouFromLastTime{"LinkingPhrases", "LinkShowYouFromLastTime"};
  static constexpr Phrase LinkFollowMe{"LinkingPhrases", "LinkFollowMe"};
  static constexpr Phrase UnfinishedIntro{"LinkingPhrases", "UnfinishedIntro"};

  static constexpr Phrase MoodAskFresh{"Moods", "MoodAskFresh"};
  static constexpr Phrase MoodAskStillBad{"Moods", "MoodAskStillBad"};
  static constexpr Phrase MoodAskStillGood{"Moods", "MoodAskStillGood"};
  // Each answer key for Good has a twin for Bad with the rest spelt the same, which makes four
  // pairs.
  static constexpr Phrase MoodAnswerGoodFirst{"Moods", "MoodAnswerGoodFirst"};
  static constexpr Phrase MoodAnswerBadFirst{"Moods", "MoodAnswerBadFirst"};
  static constexpr Phrase MoodAnswerUsuallyGood{"Moods", "MoodAnswerUsuallyGood"};
  static constexpr Phrase MoodAnswerUsuallyBad{"Moods", "MoodAnswerUsuallyBad"};
  static constexpr Phrase MoodAnswerUsuallyGoodNotToday{"Moods", "MoodAnswerUsuallyGoodNotToday"};
  static constexpr Phrase MoodAnswerUsuallyBadNotToday{"Moods", "MoodAnswerUsuallyBadNotToday"};
  static constexpr Phrase MoodAnswerMixButGoodToday{"Moods", "MoodAnswerMixButGoodToday"};
  static constexpr Phrase MoodAnswerMixButBadToday{"Moods", "MoodAnswerMixButBadToday"};
  static constexpr Phrase BadBirdDay{"Moods", "BadBirdDay"};
  static constexpr Phrase BadBirdCheerUp{"Moods", "BadBirdCheerUp"};
  static constexpr Phrase BellyRubReminder{"Moods", "BellyRubReminder"};

  static constexpr Phrase MusicInvite{"Music", "MusicInvite"};

  // Group and key happen to be the same word here; both are still needed.
  static constexpr Phrase Musings{"Musings", "Musings"};

  static constexpr Phrase NotifTitle{"Notifications", "NotifTitle"};
  static constexpr Phrase NotifConvoMessage{"Notifications", "NotifConvoMessage"};
  static constexpr Phrase NotifPoemMessage{"Notifications", "NotifPoemMessage"};
  static constexpr Phrase NotifMusicMessage{"Notifications", "NotifMusicMessage"};
  static constexpr Phrase NotifStoryMessage{"Notifications", "NotifStoryMessage"};
  // The reminder has three keys, plain, Mid and Long, each looked up on its own.
  static constexpr Phrase NotifReminderMessage{"Notifications", "NotifReminderMessage"};
  static constexpr Phrase NotifReminderMidMessage{"Notifications", "NotifReminderMidMessage"};
  static constexpr Phrase NotifReminderLongMessage{"Notifications", "NotifReminderLongMessage"};

  static constexpr Phrase Planting{"Plants", "Planting"};
  static constexpr Phrase PlantingChoose{"Plants", "PlantingChoose"};

  static constexpr Phrase PoemPositive{"Poetry", "PoemPositive"};
  static constexpr Phrase PoemAfterReading{"Poetry", "PoemAfterReading"};

  // These keys begin with Mood but belong to Responses, not to Moods, so the group cannot be told
  // from a key's name.
  static constexpr Phrase MoodGood{"Responses", "MoodGood"};
  static constexpr Phrase MoodBad{"Responses", "MoodBad"};
  static constexpr Phrase MoodStillGood{"Responses", "MoodStillGood"};
  static constexpr Phrase MoodStillBad{"Responses", "MoodStillBad"};
  static constexpr Phrase MoodBetter{"Responses", "MoodBetter"};
  static constexpr Phrase MoodBadNow{"Responses", "MoodBadNow"};

  // Late night is spelt LateNight here but NightLate in the greetings, so one key cannot be built
  // from the other by changing the ends.
  static constexpr Phrase TimeMorningShort{"TimeOfDay", "TimeMorningShort"};
  static constexpr Phrase TimeAfternoonShort{"TimeOfDay", "TimeAfternoonShort"};
  static constexpr Phrase TimeEveningShort{"TimeOfDay", "TimeEveningShort"};
  static constexpr Phrase TimeLateNightShort{"TimeOfDay", "TimeLateNightShort"};

  // Rain, clear sky, cloud and snow have a Rare, a Regular and a Short key each, twelve in all.
  // WeatherDefault is the thirteenth and has no such forms.
  static constexpr Phrase WeatherRainRare{"Weather", "WeatherRainRare"};
  static constexpr Phrase WeatherRainRegular{"Weather", "WeatherRainRegular"};
  static constexpr Phrase WeatherClearSkyRare{"Weather", "WeatherClearSkyRare"};
  static constexpr Phrase WeatherClearSkyRegular{"Weather", "WeatherClearSkyRegular"};
  static constexpr Phrase WeatherCloudyRare{"Weather", "WeatherCloudyRare"};
  static constexpr Phrase WeatherCloudyRegular{"Weather", "WeatherCloudyRegular"};
  static constexpr Phrase WeatherSnowRare{"Weather", "WeatherSnowRare"};
  static constexpr Phrase WeatherSnowRegular{"Weather", "WeatherSnowRegular"};
  static constexpr Phrase WeatherDefault{"Weather", "WeatherDefault"};
  static constexpr Phrase WeatherRainShort{"Weather", "WeatherRainShort"};
  static constexpr Phrase WeatherClearSkyShort{"Weather", "WeatherClearSkyShort"};
  static constexpr Phrase WeatherCloudyShort{"Weather", "WeatherCloudyShort"};
  static constexpr Phrase WeatherSnowShort{"Weather", "WeatherSnowShort"};
};

}  // namespace perch
