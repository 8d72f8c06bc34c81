/*
 * Gathers the strings under which the game's facts are stored, so that the code that writes a
 * value and the code that reads it share one spelling. Some constants are whole keys; others are
 * only a prefix or a suffix, to which the functions at the end join a day, a seed, an identifier,
 * a phrase or tags. A new string must differ from the whole keys and from whatever the joined
 * forms can give, since two facts under one key would overwrite each other.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace perch {

// Every key of the preferences store, apart from those that the scripts name for typed answers.
// Saved games depend on these strings, so none may ever change. Reset lists the keys of one life.
struct SaveKeys {
  // The last known place and its sun times.
  static constexpr const char* SAVED_LAT = "LLat";
  // A place counts as known only when this and SAVED_LAT are both present, so the two are written
  // together.
  static constexpr const char* SAVED_LONG = "LLng";
  // An hour counts only along with its minute: if either is missing or out of range, the reader
  // takes a default time for both.
  static constexpr const char* SUNSET_HOUR = "SetHr";
  static constexpr const char* SUNSET_MINUTE = "SetMn";
  static constexpr const char* SUNRISE_HOUR = "RseHr";
  static constexpr const char* SUNRISE_MINUTE = "RseMn";

  // Drawings, and the exhibition's nodes.
  static constexpr const char* NUM_DRAWINGS = "NmDr";
  // Holds the nodes still to be played, not those already seen: SaveLoad reads it as the unseen
  // list and replaces it whole. SEEN_ART_NODES works the same way.
  static constexpr const char* SEEN_DEMO_NODES = "DSN";
  static constexpr const char* SEEN_ART_NODES = "SAN";
  // The drawings' full names, as an array. Its mere presence means that a first drawing has been
  // saved, even if the array is empty by now. The number of drawings is the size of this array,
  // while NUM_DRAWINGS is where the search for the next running number starts.
  static constexpr const char* SAVED_DRAWINGS = "SvD";

  // Suffixes of the shuffle bags.
  static constexpr const char* GENERATED_TERM = "_Trm";
  // After a phrase's key, this leads to the index of the variant drawn last, which the next draw
  // avoids if it can. A missing value reads as -1, which matches no variant.
  static constexpr const char* LAST_SAID_TERM = "_Lst";
  // Ends the key of a bag of node titles, after its tags. That bag is an array of strings, whereas
  // the one under GENERATED_TERM holds indices.
  static constexpr const char* SHUFFLED_NODES = "_NShf";

  // Poems. The last two are suffixes to a poem's name.
  static constexpr const char* FINISHED_POEMS = "AllP";
  static constexpr const char* SEEN_YOUNG_POEMS = "symp";
  static constexpr const char* SEEN_YOUNG_ADULT_POEMS = "syapm";
  static constexpr const char* SEEN_MIDDLE_AGED_POEMS = "smap";
  static constexpr const char* SEEN_OLD_POEMS = "soldp";
  static constexpr const char* POEM_LINE = "PLn";
  static constexpr const char* POEM_LANG = "PNg";

  // Planned alerts. The first two are prefixes to an identifier.
  static constexpr const char* NOTIF_DATE_PREFIX = "nP";
  static constexpr const char* NOTIF_INFO_KEY = "nD";
  static constexpr const char* ALL_NOTIF_DATES = "nDat";

  // Unlocks and one-time prompts.
  static constexpr const char* POETRY_UNLOCKED = "pUn";
  static constexpr const char* GALLERY_UNLOCKED = "gUn";
  static constexpr const char* GARDEN_UNLOCKED = "grUn";
  static constexpr const char* SEEN_PERMISSIONS = "pMis";
  static constexpr const char* DEBUG_MODE = "dbgsfls";
  static constexpr const char* REQUESTED_REVIEW = "rvw";

  // Notifications handed to the device.
  static constexpr const char* NUM_NOTIFICATIONS = "nNtfs";
  static constexpr const char* EVERY_NOTIFICATION = "eNtf";
  static constexpr const char* CLEARED_ON_ANDROID = "clA";

  // The bird's memory.
  static constexpr const char* AGE_KEY = "MmAg";
  static constexpr const char* MOOD_DAYS_KEY = "UrMds";
  // A prefix to a day's number, as VISITS_PER_DAY, ALERTS_PER_DAY and SING_KEY are.
  static constexpr const char* MOOD_KEY = "Md";
  static constexpr const char* VISITS_PER_DAY = "DyVs";
  static constexpr const char* ALERTS_PER_DAY = "DyAl";
  static constexpr const char* LAST_DAY = "LstDy";
  static constexpr const char* LAST_MONTH = "LstMnt";
  static constexpr const char* LAST_YEAR = "LstYr";
  static constexpr const char* LAST_HOUR = "LstHr";
  static constexpr const char* SEPARATE_DAYS = "EvDay";
  static constexpr const char* SET_NAMES = "Nms";
  static constexpr const char* SEEN_WATERFALL = "SWa";
  static constexpr const char* SEEN_WEATHER = "SWe";
  static constexpr const char* SEEN_POETRY = "SPo";
  static constexpr const char* SEEN_ART_GALL = "SAr";
  static constexpr const char* SEEN_GARDEN = "SGa";
  static constexpr const char* NUM_POEMS_SEEN = "pmSn";
  static constexpr const char* NUM_ART_SEEN = "atSn";
  static constexpr const char* SEEN_NOTIF_REQUEST = "SNR";
  static constexpr const char* TIMES_RAINED = "TRn";
  static constexpr const char* TIMES_CLEAR = "TNi";
  static constexpr const char* TIMES_SNOWED = "TSn";
  static constexpr const char* TIMES_CLOUDY = "TCl";
  static constexpr const char* AVAIL_ACTIONS = "AvAc";
  static constexpr const char* ACTION_HISTORY = "AcHs";
  static constexpr const char* ACTION_QUEUE_POS = "qPos";
  static constexpr const char* STORY_QUEUE_DATA = "StrQ";
  static constexpr const char* LAST_CONVO_NODE = "LCnv";
  static constexpr const char* LAST_ART_NODE = "LArn";
  static constexpr const char* SING_DAYS_KEY = "Sdys";
  static constexpr const char* SING_KEY = "SDy";
  static constexpr const char* FIRST_VISIT_KEY = "fVis";
  // A number of hours, which may be negative. One beyond the limit that SaveLoad sets on reading
  // counts as zero.
  static constexpr const char* DEBUG_HOURS = "dbgHrs";
  static constexpr const char* LIFE_AGE = "lfAge";
  static constexpr const char* HAD_LAST_DAY_CHAT = "ldCh";
  static constexpr const char* HAD_END_OF_YOUTH_CHAT = "yCh";
  static constexpr const char* HAD_END_OF_ADULT_CHAT = "adCh";
  static constexpr const char* HAD_END_OF_MIDDLE_AGE_CHAT = "maCh";
  static constexpr const char* DAY_OF_LIFE_CHAT = "lcD";
  // The names of earlier birds, oldest first. This list has to outlast a life, since each reset
  // adds to it.
  static constexpr const char* OLD_NAMES = "rip";
  static constexpr const char* SAID_MOON_TODAY = "mTd";
  static constexpr const char* LAST_GREETING = "lGr";
  static constexpr const char* SEEN_PENULTIMATE_CONVO = "PnCv";
  static constexpr const char* SEEN_SECOND_PENULTIMATE_CONVO = "PCvS";
  static constexpr const char* SAD_DAYS = "nSd";
  static constexpr const char* SEEN_DEATH_GALLERY = "sGD";
  static constexpr const char* SEEN_FULL_GARDEN = "grdnF";
  // Here and under BIRD_GENDER the enumerator's number is stored, so the order of Gender is part
  // of the save format: a new value in the middle would change what old saves mean.
  static constexpr const char* PLAYER_GENDER = "pGn";
  static constexpr const char* BIRD_GENDER = "bGn";
  static constexpr const char* SEEN_FINAL_POEM = "sFnPm";

  // The garden.
  static constexpr const char* UNLOCKED_SEEDS = "unSeed";
  static constexpr const char* UNLOCKED_SHRUBS = "unShrb";
  static constexpr const char* PLANTED_SHRUBS = "plShrb";
  // A prefix to a seed's identifier, as PLANT_BIRTHDAY and SHRUB_POSITION are.
  static constexpr const char* SEED_HOLE = "seedHole";
  static constexpr const char* PLANT_BIRTHDAY = "plantAge";
  static constexpr const char* SHRUB_SITES = "shrbSpts";
  static constexpr const char* SHRUB_POSITION = "shrbPos";

  // Fruit. The second is a prefix to a branch number.
  static constexpr const char* CURRENT_FRUITS = "fPs";
  static constexpr const char* LAST_FRUIT_TIME = "fDy";

  // Settings and authorisations.
  static constexpr const char* SEEN_NOTIFICATION_POPUP = "SnP";
  static constexpr const char* SEEN_LOCATION_POPUP = "SlP";
  static constexpr const char* ALLOW_NOTIFICATIONS = "alNot";
  static constexpr const char* NOTIFICATIONS_AUTHORISED = "notA";
  static constexpr const char* LOCATION_AUTHORISED = "SlA";
  static constexpr const char* LOCATION_ENABLED = "Slc";
  static constexpr const char* HAPTICS_ENABLED = "SHp";
  static constexpr const char* VOLUME = "SVl";
  static constexpr const char* SLOW_TEXT = "SSt";
  static constexpr const char* HIGH_CONTRAST_TEXT = "HCT";
  static constexpr const char* ICLOUD_ENABLED = "SIc";
  static constexpr const char* TILT_LEVEL = "STl";
  static constexpr const char* LANGUAGE = "Lan";

  // The day is written in plain decimal without padding, and any int is taken as it is: -1 gives
  // "Md-1".
  static std::string GetDayMoodKey(int day);
  static std::string GetDayVisitsKey(int day);
  static std::string GetDayAlertsKey(int day);
  static std::string GetDaysSangKey(int day);
  static std::string GetPlantedSeedHoleKey(std::string_view seedId);
  static std::string GetPlantBirthdayKey(std::string_view seedId);
  static std::string GetPlantedShrubKey(std::string_view seedId);
  static std::string GetNotificationDateKey(std::string_view identifier);
  static std::string GetNotificationInfoKey(std::string_view identifier);
  // This one is a path, not a key of the store: the directory of the generative texts, a slash and
  // the group.
  static std::string GetGenerativeTermsPath(std::string_view group);
  // The indices of a phrase's variants that are still to come lie under this key, and the last one
  // drawn under GetLastSaidTerm. Both take the bare phrase key.
  static std::string GetGenerativeTextKey(std::string_view phraseKey);
  static std::string GetLastSaidTerm(std::string_view phraseKey);
  // The order of the tags counts: the same tags in another order name another bag.
  static std::string GetShuffledDialogueNodesTerm(const std::vector<std::string>& tags);
};

}  // namespace perch
