/*
 * Ends one life in the preferences and leaves the list of old bird names, with the latest added,
 * for the next. The order matters throughout: what is still needed is read first, then composed
 * keys go, then the fixed keys that include the lists they are composed from. The pictures are
 * files outside the preferences, so they are deleted only once a save has succeeded.
 */
#include "core/save/reset.h"

#include <algorithm>
#include <utility>

#include "core/save/prefs_codec.h"
#include "core/save/save_keys.h"
#include "core/save/save_load.h"
#include "engine/app.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "services/notification_bindings.h"

namespace perch {
namespace {

using Keys = SaveKeys;

// Whatever must not carry over into the next life belongs here, or in DeleteListedKeys if its key
// is composed. OLD_NAMES is left out because it builds up from life to life.
constexpr const char* KEYS_OF_ONE_LIFE[] = {
    Keys::NUM_DRAWINGS,
    Keys::SAVED_DRAWINGS,
    Keys::FINISHED_POEMS,
    Keys::ALL_NOTIF_DATES,
    Keys::POETRY_UNLOCKED,
    Keys::GALLERY_UNLOCKED,
    Keys::GARDEN_UNLOCKED,
    Keys::DEBUG_MODE,
    Keys::EVERY_NOTIFICATION,
    Keys::AGE_KEY,
    Keys::MOOD_DAYS_KEY,
    Keys::LAST_DAY,
    Keys::LAST_MONTH,
    Keys::LAST_YEAR,
    Keys::LAST_HOUR,
    Keys::SEPARATE_DAYS,
    Keys::SET_NAMES,
    Keys::SEEN_WATERFALL,
    Keys::SEEN_WEATHER,
    Keys::SEEN_POETRY,
    Keys::SEEN_ART_GALL,
    Keys::SEEN_GARDEN,
    Keys::NUM_POEMS_SEEN,
    Keys::NUM_ART_SEEN,
    Keys::TIMES_RAINED,
    Keys::TIMES_CLEAR,
    Keys::TIMES_SNOWED,
    Keys::TIMES_CLOUDY,
    Keys::AVAIL_ACTIONS,
    Keys::ACTION_HISTORY,
    Keys::ACTION_QUEUE_POS,
    Keys::SING_DAYS_KEY,
    Keys::FIRST_VISIT_KEY,
    Keys::DEBUG_HOURS,
    Keys::LIFE_AGE,
    Keys::HAD_LAST_DAY_CHAT,
    Keys::HAD_END_OF_YOUTH_CHAT,
    Keys::HAD_END_OF_ADULT_CHAT,
    Keys::HAD_END_OF_MIDDLE_AGE_CHAT,
    Keys::DAY_OF_LIFE_CHAT,
    Keys::SAID_MOON_TODAY,
    Keys::LAST_GREETING,
    Keys::SEEN_PENULTIMATE_CONVO,
    Keys::SEEN_SECOND_PENULTIMATE_CONVO,
    Keys::SAD_DAYS,
    Keys::SEEN_DEATH_GALLERY,
    Keys::SEEN_FULL_GARDEN,
    Keys::PLAYER_GENDER,
    Keys::BIRD_GENDER,
    Keys::SEEN_FINAL_POEM,
    Keys::UNLOCKED_SEEDS,
    Keys::UNLOCKED_SHRUBS,
    Keys::PLANTED_SHRUBS,
    Keys::SHRUB_SITES,
    Keys::CURRENT_FRUITS,
};

// The keys that are composed from a list's entries. They must go before the lists do.
void DeleteListedKeys() {
  // Each poem in the list has two keys, its name followed by each suffix. The loops below do the
  // same for days, shrubs and notifications: a list's entry is the only record here of which
  // composed keys to delete.
  for (const std::string& poem : PrefsCodec::GetStringArray(Keys::FINISHED_POEMS)) {
    Prefs::DeleteKey(poem + Keys::POEM_LINE);
    Prefs::DeleteKey(poem + Keys::POEM_LANG);
  }
  for (int day : PrefsCodec::GetIntArray(Keys::MOOD_DAYS_KEY)) {
    Prefs::DeleteKey(Keys::GetDayMoodKey(day));
  }
  for (int day : PrefsCodec::GetIntArray(Keys::SEPARATE_DAYS)) {
    Prefs::DeleteKey(Keys::GetDayVisitsKey(day));
    Prefs::DeleteKey(Keys::GetDayAlertsKey(day));
  }
  for (int day : PrefsCodec::GetIntArray(Keys::SING_DAYS_KEY)) {
    Prefs::DeleteKey(Keys::GetDaysSangKey(day));
  }
  for (const std::string& seed : PrefsCodec::GetStringArray(Keys::PLANTED_SHRUBS)) {
    Prefs::DeleteKey(Keys::GetPlantedSeedHoleKey(seed));
    Prefs::DeleteKey(Keys::GetPlantBirthdayKey(seed));
    Prefs::DeleteKey(Keys::GetPlantedShrubKey(seed));
  }
  for (const std::string& alert : PrefsCodec::GetStringArray(Keys::ALL_NOTIF_DATES)) {
    Prefs::DeleteKey(Keys::GetNotificationDateKey(alert));
    Prefs::DeleteKey(Keys::GetNotificationInfoKey(alert));
  }
}

// Deletes the pictures of a life once a save has put the next one in its place. That may be the
// reset's own save, or a later one if that failed.
class PicturesOfALife : public Owner {
public:
  void DeleteOnceSaved(std::vector<std::string> drawings) {
    // Adds to the names still waiting, so two resets without a good save between them lose track
    // of no pictures.
    _drawings.insert(_drawings.end(), drawings.begin(), drawings.end());
    // Unsubscribing first keeps this to one subscription, however often a reset comes before a
    // save.
    Prefs::EventSaved().Unsubscribe(*this);
    Prefs::EventSaved().Subscribe(*this, [this] { Delete(); });
  }

  void Delete() {
    // One successful save is enough; later saves of the new life must not run this again.
    Prefs::EventSaved().Unsubscribe(*this);
    // A name may have been given again to a drawing of the new life.
    const auto listed = PrefsCodec::GetStringArray(Keys::SAVED_DRAWINGS);
    // Empties the waiting list as it is read, so another call finds nothing left to delete.
    for (const std::string& drawing : std::exchange(_drawings, {})) {
      if (std::ranges::find(listed, drawing) == listed.end()) {
        Files::Remove(SaveLoad::GetSavePath(drawing));
      }
    }
  }

private:
  std::vector<std::string> _drawings;
};

}  // namespace

void Reset::ResetMemories() {
  // Both of these are read now because their keys are among those deleted below.
  const std::vector<std::string> drawings = PrefsCodec::GetStringArray(Keys::SAVED_DRAWINGS);
  const bool hasSystemNotifications = Prefs::HasKey(Keys::EVERY_NOTIFICATION);

  // The bird's present name joins the old ones before the keys of this life go.
  std::vector<std::string> names = SaveLoad::GetOldBirdNames();
  names.push_back(SaveLoad::GetKey("birdname"));
  PrefsCodec::SetStringArray(Keys::OLD_NAMES, names);
  DeleteListedKeys();
  for (const char* key : KEYS_OF_ONE_LIFE) Prefs::DeleteKey(key);
  // The deletions above are one change with the new list of names: this single save stores them
  // together.
  const bool saved = Prefs::Save();

  if (hasSystemNotifications) {
    NotificationsAndroid::UnscheduleAllUndelivered();
  }
  // While the old life is still the saved one, it keeps its pictures.
  PicturesOfALife& pictures = App::Current().Get<PicturesOfALife>();
  // Subscribes after the save above, so that save's success is handled by the direct call below.
  // If it failed, the names wait for the next saved event.
  pictures.DeleteOnceSaved(drawings);
  if (saved) pictures.Delete();
}

}  // namespace perch
