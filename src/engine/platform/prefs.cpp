/*
 * Keeps the preferences in memory, together with a list of what has changed since the last commit.
 * Reads look only at the values; writes and deletions update both, and Save hands the list to the
 * backend in one piece. All of it is shared through one state object held by the app, which also
 * saves on pause and quit events.
 */
#include "engine/platform/prefs.h"

#include <stdexcept>
#include <utility>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/platform/memory_prefs.h"

namespace perch {
namespace {

struct PrefsState : Owner {
  PrefsState() {
    App::Current().EventPause.Subscribe(*this, [](bool /*paused*/) { Prefs::Save(); });
    App::Current().EventQuit.Subscribe(*this, [] { Prefs::Save(); });
  }

  std::shared_ptr<PrefsBackend> backend = std::make_shared<MemoryPrefs>();
  PrefValues values;
  PrefChanges unsaved;
  int savesPutOff = 0;
  bool failing = false;
  Event<> saved;
  Event<bool> savingWorks;
};

PrefsState& State() { return App::Current().Get<PrefsState>(); }

template <class T>
T Read(std::string_view key, T fallback) {
  const PrefValues& values = State().values;
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Write(std::string_view key, const PrefValue& value) {
  PrefsState& state = State();
  // An existing entry is left alone here, so an equal value can be skipped and causes no save. The
  // kind counts as well: the float 1 over the int 1 is a change.
  const auto [entry, added] = state.values.try_emplace(std::string(key), value);
  if (!added && entry->second == value) return;
  entry->second = value;
  state.unsaved[entry->first] = value;
}

}  // namespace

bool Prefs::HasKey(std::string_view key) { return State().values.contains(key); }
int Prefs::GetInt(std::string_view key, int fallback) { return Read(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return Read(key, fallback); }
std::string Prefs::GetString(std::string_view key) { return Read(key, std::string()); }

void Prefs::SetInt(std::string_view key, int value) { Write(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Write(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) {
  Write(key, std::string(value));
}

void Prefs::DeleteKey(std::string_view key) {
  PrefsState& state = State();
  const std::string name(key);
  if (state.values.erase(name) > 0) state.unsaved[name] = std::nullopt;
}

void Prefs::DeleteAll() {
  PrefsState& state = State();
  for (const auto& entry : state.values) state.unsaved[entry.first] = std::nullopt;
  state.values.clear();
}

bool Prefs::Save() {
  PrefsState& state = State();
  // Saves that are put off also return true, since nothing has failed.
  if (state.unsaved.empty() || state.savesPutOff > 0) return true;
  try {
    state.backend->Commit(state.unsaved);
  } catch (const std::runtime_error& error) {
    // The game saves very often, and a full disk needs saying only once.
    if (std::exchange(state.failing, true)) return false;
    Log::Error("Could not save the game: {}", error.what());
    state.savingWorks.Raise(false);
    return false;
  }
  // Cleared only after Commit has returned, so changes that failed stay and merge with later
  // writes. It comes before the events, so what a listener writes belongs to the next save.
  state.unsaved.clear();
  if (std::exchange(state.failing, false)) {
    Log::Notice("The game can be saved again, and what was waiting has been saved.");
    state.savingWorks.Raise(true);
  }
  state.saved.Raise();
  return true;
}

Event<>& Prefs::EventSaved() { return State().saved; }
Event<bool>& Prefs::EventSavingWorks() { return State().savingWorks; }
bool Prefs::SavingWorks() { return !State().failing; }

Prefs::OneSave::OneSave() { ++State().savesPutOff; }

// The count must drop first, or Save would put itself off. With two of these nested, only the
// outer one's end brings it to 0 and saves.
Prefs::OneSave::~OneSave() {
  --State().savesPutOff;
  Save();
}

const PrefValues& Prefs::All() { return State().values; }

void Prefs::Use(std::shared_ptr<PrefsBackend> backend) {
  PrefsState& state = State();
  // Load comes first, so if it throws, the old values, changes and backend all stay.
  state.values = backend->Load();
  state.unsaved.clear();
  state.backend = std::move(backend);
}

}  // namespace perch
