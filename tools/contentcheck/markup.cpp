/*
 * Works out what the player would read, with keys filled by long values, and reports markup that
 * would not work. LongestValue serves both sides: AsShown takes the length of a key from it, and
 * CheckMarkup takes its silence to mean that the key is unknown in that text. Options that are
 * markers skip all this and have their form checked instead.
 */
#include "contentcheck/checks.h"
#include "core/localisation/korean_particles.h"
#include "core/util/text_utils.h"
#include "dialogue/mirl_custom_commands.h"
#include "engine/text/rich_text.h"
#include "speech/dialogue_config.h"
#include "speech/speech_markup.h"

namespace perch::contentcheck {
namespace {

// As long as a typed answer can be.
constexpr const char* LONG_ANSWER = "Maximiliana Wood";

// CheckMarker also holds the key of a typed answer against this list.
const std::map<std::string, std::string> ANSWERS = {{"name", LONG_ANSWER},
                                                    {"birdname", LONG_ANSWER},
                                                    {"artgallery", LONG_ANSWER},
                                                    {"bookofpoems", LONG_ANSWER}};

// Nothing when the game would not fill the key in that text.
std::optional<std::string> LongestValue(const std::string& key, const Text& text) {
  using enum Text::Kind;
  // A key may carry a Korean particle, whose form depends on the word before it, so it is chosen
  // for the long answer itself.
  const auto mark = KoreanParticles::Read(key);
  if (mark && text.language == Language::Korean && (text.kind == Speech || text.kind == Option)) {
    return LONG_ANSWER + KoreanParticles::After(LONG_ANSWER, mark->particle);
  }
  // Stands before the line that turns verses and notifications away, so the two pronouns are known
  // there too in Japanese.
  if (text.language == Language::Japanese && text.kind != Interface) {
    if (key == "birdpronoun") return DialogueConfig::GetJapaneseBirdPronoun(Gender::Female);
    if (key == "playerpronoun") return DialogueConfig::GetJapanesePlayerPronoun(Gender::NotSet);
  }
  // A key with a particle ends here outside Korean speech and options, even if its name is among
  // the answers.
  if (mark || text.kind == Notification || text.kind == Verse) return std::nullopt;
  if (key == "hoursLeft") return "24";
  if (ANSWERS.contains(key)) return ANSWERS.at(key);
  return std::nullopt;
}

// Finds the innermost brackets: "[[name]]" gives "name", and the outer pair stays in the text to
// be reported as broken.
std::vector<std::string> KeysIn(const std::string& text) {
  static const std::regex KEY(R"(\[([^\[\]]*)\])");
  return FindAll(text, KEY);
}

// The marks are taken out by the game's own readers, so whatever they leave would be on screen.
std::string WithoutMarks(const Text& text) {
  using enum Text::Kind;
  if (text.kind != Speech && text.kind != Option) return text.text;
  const std::string line = text.kind == Speech ? LineMarkup::Read(text.text).Text : text.text;
  return RichText::Plain(EffectMarkup::Read(line, false).Text);
}

void CheckMarker(const Text& option, Report& report) {
  static const std::regex TYPED(R"(^\{type(?:Num)?:(\w+)\}$)");
  // The whole option has to match: "[say nothing 2.5]" passes and "[say nothing soon]" does not,
  // while [auto] may stand anywhere among other words.
  static const std::regex UNSHOWN(R"(\[say nothing( [0-9.]+)?\]|.*\[auto\].*)");
  const std::vector<std::string> keys = FindAll(option.text, TYPED);
  if (keys.empty() && !std::regex_match(option.text, UNSHOWN)) {
    report.Fault(option.place, "broken option marker");
  } else if (!keys.empty() && !ANSWERS.contains(keys.front())) {
    report.Fault(option.place, "unknown key \"{}\" for a typed answer", keys.front());
  }
}

}  // namespace

bool IsMarker(const Text& text) {
  // Finding the marker anywhere is enough, so an option with a malformed rest still reaches
  // CheckMarker and is not taken for words.
  const auto has = [&](std::string_view marker) { return TextUtils::Contains(text.text, marker); };
  return text.kind == Text::Kind::Option &&
         (has(DialogueConfig::TYPING_COMMAND) || has(DialogueConfig::TYPING_NUM_COMMAND) ||
          has(MirlCustomCommands::SAY_NOTHING) || has(MirlCustomCommands::AUTO));
}

std::string AsShown(const Text& text) {
  std::string shown = WithoutMarks(text);
  for (const std::string& key : KeysIn(shown)) {
    // An unknown key loses its brackets, so CheckMarkup reports it once as unknown and not again
    // as broken markup.
    shown = TextUtils::Replace(shown, "[" + key + "]", LongestValue(key, text).value_or(key));
  }
  return shown;
}

void CheckMarkup(const Text& text, Report& report) {
  if (IsMarker(text)) return CheckMarker(text, report);
  for (const std::string& key : KeysIn(text.text)) {
    if (!LongestValue(key, text)) report.Fault(text.place, "the key [{}] is unknown here", key);
  }
  // Braces in an interface text are placeholders for the code to fill.
  if (text.kind == Text::Kind::Interface) return;
  const std::string shown = AsShown(text);
  if (shown.find_first_of("{}[]") != shown.npos) {
    report.Fault(text.place, "broken markup: the player would read \"{}\"", shown);
  }
}

}  // namespace perch::contentcheck
