/*
 * Finds a text by trying forms of its key against a list of tables that belongs to the current
 * App. The list starts as names only; a table is parsed when a search first reaches it, through a
 * cache that the whole process shares. Dialogue searches every table until one has the key, while
 * interface texts come from the UI table alone. SetLookup puts a ready-made table into the same
 * list, where the same searches find it.
 */
#include "core/localisation/localisation_manager.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "core/localisation/localisation_tools.h"
#include "core/localisation/localised_dialogue.h"
#include "core/save/save_load.h"
#include "core/util/text_utils.h"
#include "engine/app.h"
#include "engine/assets/assets.h"
#include "engine/log.h"
#include "engine/text/font.h"
#include "speech/dialogue_config.h"

namespace perch {
namespace {

// The tables as last read from their files. Each game that starts in the same process reads the
// same files, and a table takes far longer to parse than its file takes to compare. A file is known
// again by its size and hash, so that its text need not be kept beside the table.
struct ParsedTable {
  size_t size = 0;
  size_t hash = 0;
  std::shared_ptr<const LocalisedDialogue> table;
};
// Outlives any one App. The tables are shared and constant, so replacing an entry here leaves a
// Lookup that holds the old table unharmed.
std::map<std::string, ParsedTable, std::less<>> parsedTables;

std::shared_ptr<const LocalisedDialogue> Parse(const std::string& path) {
  const std::string file = Assets::Read(path).value_or("{}");
  const size_t hash = std::hash<std::string>{}(file);
  // A new path gets an entry without a table, which the check below takes as not yet parsed. The
  // entry is filled only after parsing succeeds, so a parse that throws leaves it as it was.
  ParsedTable& parsed = parsedTables[path];
  if (parsed.table && parsed.size == file.size() && parsed.hash == hash) return parsed.table;
  auto table = std::make_shared<LocalisedDialogue>();
  for (const Data& entry : Data::Parse(file)) {
    LocalisedDialogue::Texts& texts = table->LocalisedStrings[entry.Key()];
    for (const Data& text : entry) texts[text.Key()] = text.AsString();
  }
  parsed = {file.size(), hash, table};
  return table;
}

// A table that is read from its file when it is first looked into.
struct Lookup {
  std::string name;
  std::shared_ptr<const LocalisedDialogue> table;

  const LocalisedDialogue& Table() {
    if (!table) {
      // One that cannot be parsed throws once, and is empty from then on.
      table = std::make_shared<const LocalisedDialogue>();
      table = Parse(
          fmt::format("{}/{}.json", DialogueConfig::LOCALISED_STRINGS_LOOKUP_DIRECTORY, name));
    }
    return *table;
  }
};

struct Lookups {
  // A deque does not move its elements when one is added at the end, so a pointer from Find stays
  // good after SetLookup adds a table.
  std::deque<Lookup> all;

  Lookups() {
    for (std::string& name : Assets::List(DialogueConfig::LOCALISED_STRINGS_LOOKUP_DIRECTORY)) {
      all.push_back({std::move(name), nullptr});
    }
  }

  Lookup* Find(std::string_view name) {
    const auto found = std::ranges::find(all, name, &Lookup::name);
    return found == all.end() ? nullptr : &*found;
  }
};

}  // namespace

std::string LocalisationManager::GetLocalisedText(std::string_view key, std::string_view fallback) {
  return GetLocalisedText(key, fallback, CurrentLanguage::Get());
}

std::string LocalisationManager::GetLocalisedText(std::string_view key, std::string_view fallback,
                                                  Language language) {
  // The forms are the outer loop, so the plain key in the last table wins over a gendered form in
  // the first. For "greet", a female player and a male bird, the order is "greet", "greet_F",
  // "greet_BM"; the two suffixes are never joined. Within one form, the earliest table wins.
  for (const char* suffix : {"", GetSuffixForPlayerGender(SaveLoad::GetPlayerGender()),
                             GetSuffixForBirdGender(SaveLoad::GetBirdGender())}) {
    const std::string form = std::string(key) + suffix;
    for (Lookup& lookup : App::Current().Get<Lookups>().all) {
      if (!lookup.Table().HasKey(form)) continue;
      return GetLocalisedStringFromKnownKey(lookup.Table(), form, fallback, language);
    }
  }
  Log::Warning("<color=red>{} localised text not found, returning original: {}</color>", key,
               fallback);
  return std::string(fallback);
}

std::string LocalisationManager::GetLocalisedStringFromKnownKey(const LocalisedDialogue& table,
                                                                std::string_view key,
                                                                std::string_view fallback,
                                                                Language language) {
  // The table itself tries English before it gives nothing, so the fallback is used only when both
  // are missing. Japanese pronouns are then filled in whichever text was chosen.
  std::string text = table.GetLocalisedString(key, language).value_or(std::string(fallback));
  if (language == Language::Japanese) {
    text = TextUtils::Replace(text, "[birdpronoun]",
                              DialogueConfig::GetJapaneseBirdPronoun(SaveLoad::GetBirdGender()));
    text =
        TextUtils::Replace(text, "[playerpronoun]",
                           DialogueConfig::GetJapanesePlayerPronoun(SaveLoad::GetPlayerGender()));
  }
  Log::Info("{} | Localised: {} | Original: {}", key, text, fallback);
  return text;
}

// NotSet shares the suffix of NonBinary, so a gender that was never chosen still finds a form. The
// bird's suffixes work alike.
const char* LocalisationManager::GetSuffixForPlayerGender(Gender gender) {
  if (gender == Gender::Male) return "_M";
  return gender == Gender::Female ? "_F" : "_N";
}

const char* LocalisationManager::GetSuffixForBirdGender(Gender gender) {
  if (gender == Gender::Male) return "_BM";
  return gender == Gender::Female ? "_BF" : "_BN";
}

std::string LocalisationManager::GetLocalisedUIText(std::string_view key) {
  const LocalisedDialogue* table = GetUILookup();
  if (!table) {
    Log::Warning("UI Lookup not found, cannot localise {}", key);
    return "";
  }
  if (!table->HasKey(key)) {
    Log::Warning("Localisation key {} not found in UI Lookup", key);
    return "";
  }
  return table->GetLocalisedString(key, CurrentLanguage::Get()).value_or("");
}

// May read the file on the first call. The pointer does not own the table, which a later SetLookup
// of the same name can release, so fetch it anew for each use.
const LocalisedDialogue* LocalisationManager::GetUILookup() {
  Lookup* lookup = App::Current().Get<Lookups>().Find(UI_SCRIPT_NAME);
  return lookup ? &lookup->Table() : nullptr;
}

// The new entry already holds a table, so its file is never read. The shared cache is not touched,
// and other Apps do not see the change.
void LocalisationManager::SetLookup(std::string_view name, LocalisedDialogue table) {
  Lookups& lookups = App::Current().Get<Lookups>();
  Lookup* known = lookups.Find(name);
  (known ? *known : lookups.all.emplace_back()) = {
      std::string(name), std::make_shared<const LocalisedDialogue>(std::move(table))};
}

LocalisationManager::FontData LocalisationManager::GetFonts(Language language) {
  // Relies on the order of the enum: the languages before ChineseSimplified, English to Spanish,
  // share the English fonts, and each later one has a folder of its own.
  if (language < Language::ChineseSimplified) language = Language::English;
  const std::string folder = "Fonts/" + LocalisationTools::GetReadableLanguageName(language);
  return {Font::Load(folder + "/Regular"), Font::Load(folder + "/Bold")};
}

}  // namespace perch
