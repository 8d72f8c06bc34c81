/*
 * Compares each language's dialogue.po and ui.po with the English texts, reports what does not
 * fit, and measures how much is translated. CheckTranslations runs one Translations object over
 * the languages, because the gender that a line follows must agree between them. Check matches
 * entries to the English by context and text, Add tests markers and collects the results, and the
 * checks on forms and poems wait until a whole file is read. Untranslated stands apart and lists
 * the English texts that still have no entry.
 */
#include <algorithm>

#include <fmt/ranges.h>

#include "contentcheck/checks.h"
#include "core/util/text_utils.h"
#include "dialogue/line_text.h"
#include "speech/dialogue_config.h"

namespace perch::contentcheck {
namespace {

// A text's context and its English.
using Source = std::pair<std::string, std::string>;
using Forms = std::set<std::string>;

const Forms PLAIN = {""};
const Forms BY_PLAYER = {":M", ":F", ":N"};
const Forms BY_BIRD = {":BM", ":BF", ":BN"};

Path LocaleFolder(const Content& content, Language language) {
  // LANGUAGE_CODES is indexed by the language's number, so its order must match the enum's.
  return content.assets / "locale" / DialogueConfig::LANGUAGE_CODES[int(language)];
}

// A translation's context is its text's, with the gendered form that it gives after a colon.
std::string LineContext(const words::PoEntry& entry) {
  // "greeting:BM" gives "greeting". Without a colon find returns npos, and the whole context is
  // kept.
  return entry.context.substr(0, entry.context.find(':'));
}

// Effect closers, placeholders and bracketed keys. Pronouns are the translator's own to add. A
// name keeps its key when a Korean particle follows it; CheckMarkup says where that may be.
std::set<std::string> MarkersOf(const std::string& text) {
  static const std::regex MARKER(R"((/[a-z]+\}|\{\d*\}|\[(?!\w+pronoun)\w+\]))");
  static const std::regex PARTICLE(R"(\[(\w+)[^\w\[\]]+\])");
  // As a set, it holds a marker once however often the text repeats it, and the order of markers
  // may change in translation.
  std::set<std::string> markers;
  for (const std::string& marker : FindAll(text, MARKER)) markers.insert(marker);
  for (const std::string& key : FindAll(text, PARTICLE)) markers.insert("[" + key + "]");
  return markers;
}

class Translations {
public:
  Translations(const Content& content, Report& report) : _content(content), _report(report) {}

  Report::Count Check(Language language, bool interface) {
    // Points into _content.english, which must not change during the check. Texts with the same
    // context and wording share one entry.
    std::map<Source, const Text*> english;
    for (const Text& text : _content.english) {
      if ((text.kind == Text::Kind::Interface) != interface || IsMarker(text)) continue;
      english[{text.context, text.text}] = &text;
    }

    const Path file = LocaleFolder(_content, language) / (interface ? "ui.po" : "dialogue.po");
    std::map<Source, std::pair<Place, Forms>> translated;
    std::map<Source, std::string> localised;
    for (const words::PoEntry& entry : ReadEntries(file, _report)) {
      // An entry left empty is no fault. It only lowers the coverage.
      if (entry.text.empty()) continue;
      const Place place{file, entry.lineInFile};
      const std::string context = LineContext(entry);
      const auto original = english.find({context, entry.id});
      if (original == english.end()) {
        _report.Fault(place, "the English has changed: {} no longer says \"{}\"", context,
                      entry.id);
        continue;
      }
      Add(*original->second, {place, original->second->kind, context, entry.text, language});
      // Of several gendered forms the first in the file is kept, and CheckPoems counts that one.
      localised.try_emplace(original->first, entry.text);
      // Gathers the endings found for one source: "greeting:M" adds ":M", and a plain "greeting"
      // adds the empty ending. An ending that is already there means a second translation.
      auto& forms = translated.try_emplace(original->first, place, Forms()).first->second.second;
      if (!forms.insert(entry.context.substr(context.size())).second) {
        _report.Fault(place, "this line is translated twice");
      }
    }
    // The forms of a line may be spread through the file, so they can be judged only after the
    // loop.
    for (const auto& [source, found] : translated) CheckForms(source, found.first, found.second);
    if (!interface) CheckPoems(language, localised);
    // A blank that stays where it is needs no translation.
    const auto counted = [](const auto& texts) {
      return int(std::ranges::count_if(
          texts, [](const auto& text) { return text.first.second != Content::POEM_BLANK; }));
    };
    // Both numbers count sources, not entries, so a line in three gendered forms counts once.
    return {counted(translated), counted(english)};
  }

  std::vector<Text> Texts;

private:
  void Add(const Text& original, Text translation) {
    if (original.kind == Text::Kind::Speech) {
      // Done before the markers are compared, so that the comparison sees the same text that is
      // stored.
      translation.text = LineText::KeepEffectMark(original.text, translation.text);
    }
    const std::set<std::string> kept = MarkersOf(translation.text);
    // Only lost markers are faulted, not added ones, and the translation is stored either way.
    for (const std::string& marker : MarkersOf(original.text)) {
      if (!kept.contains(marker)) {
        _report.Fault(translation.place, "the translation lost the marker {}", marker);
      }
    }
    Texts.push_back(std::move(translation));
  }

  // Each poem keeps its four rows and its blank, wherever the translation puts them.
  void CheckPoems(Language language, const std::map<Source, std::string>& localised) {
    // By poem, its first English row, which gives faults their place, and three counts: rows with
    // text, rows with a blank in the shown text, and blanks in the English.
    std::map<std::string, std::pair<const Text*, std::array<long, 3>>> poems;
    for (const Text& text : _content.english) {
      if (text.kind != Text::Kind::Verse) continue;
      const auto found = localised.find({text.context, text.text});
      // A row without a translation counts in English, so a half-translated poem is not faulted
      // for missing rows.
      const std::string& shown = found == localised.end() ? text.text : found->second;
      auto& [first, counts] =
          poems.try_emplace(text.context, &text, std::array<long, 3>{}).first->second;
      counts[0] += !TextUtils::Trim(shown).empty();
      counts[1] += shown.find(Content::POEM_BLANK) != shown.npos;
      counts[2] += IsPoemBlank(text);
    }
    const auto name = DialogueConfig::LANGUAGES[int(language)];
    for (const auto& [title, poem] : poems) {
      const auto& [rows, blanks, englishBlanks] = poem.second;
      if (blanks != englishBlanks) {
        _report.Fault(poem.first->place, "in {} this poem has {} blanks, and its English {}", name,
                      blanks, englishBlanks);
      } else if (rows != Content::POEM_LINES) {
        _report.Fault(poem.first->place, "in {} this poem has {} lines, not {}", name, rows,
                      Content::POEM_LINES);
      }
    }
  }

  void CheckForms(const Source& source, const Place& place, const Forms& forms) {
    // Plain lines leave before _genders is touched, so a language without gendered forms does not
    // bind the others.
    if (forms == PLAIN) return;
    // The set must be complete: ":M" and ":F" without ":N" fail, as does a plain form beside a
    // gendered one.
    if (forms != BY_PLAYER && forms != BY_BIRD) {
      _report.Fault(place, "a gendered line has the forms {} or {}, and no other",
                    fmt::join(BY_PLAYER, " "), fmt::join(BY_BIRD, " "));
    } else if (_genders.try_emplace(source, forms).first->second != forms) {
      _report.Fault(place, "another language makes this line follow the other one's gender");
    }
  }

  const Content& _content;
  Report& _report;
  // Kept across languages. The first one to gender a line decides: if it used the player's forms,
  // a later one with the bird's is faulted.
  std::map<Source, Forms> _genders;
};

}  // namespace

std::vector<Text> Untranslated(const Content& content, Language language) {
  // Faults met while reading go into this local report and are dropped, as only the list is
  // wanted.
  Report report;
  std::set<Source> translated;
  for (const char* name : {"dialogue.po", "ui.po"}) {
    for (const words::PoEntry& entry :
         ReadEntries(LocaleFolder(content, language) / name, report)) {
      if (!entry.text.empty()) translated.insert({LineContext(entry), entry.id});
    }
  }
  std::vector<Text> missing;
  for (const Text& text : content.english) {
    // The insert does two jobs: it fails for a text that is translated and for one already listed,
    // so repeated English appears once.
    if (!IsMarker(text) && !IsPoemBlank(text) &&
        translated.insert({text.context, text.text}).second) {
      missing.push_back(text);
    }
  }
  return missing;
}

std::vector<Text> CheckTranslations(const Content& content, Report& report) {
  Translations translations(content, report);
  // Starts at 1 because the language at index 0 has no translation to check.
  for (size_t i = 1; i < DialogueConfig::LANGUAGES.size(); ++i) {
    report.coverage.push_back({DialogueConfig::LANGUAGES[i], translations.Check(Language(i), false),
                               translations.Check(Language(i), true)});
  }
  // Texts is a member, not a local variable, so without the move the return would copy it.
  return std::move(translations.Texts);
}

}  // namespace perch::contentcheck
