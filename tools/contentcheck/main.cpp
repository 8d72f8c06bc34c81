// Holds all content against what the code asks for, and names the file and line of each fault.

#include <CLI/CLI.hpp>

#include "contentcheck/checks.h"
#include "engine/app.h"
#include "speech/dialogue_config.h"

using namespace perch;
using namespace perch::contentcheck;

namespace {

// The division rounds down, so 100% means that nothing is left: 199 of 200 gives 99. A total of
// zero counts as complete.
std::string Share(const Report::Count& count) {
  const int percent = count.total == 0 ? 100 : 100 * count.translated / count.total;
  return fmt::format("{:>4} of {} ({}%)", count.translated, count.total, percent);
}

// The position in LANGUAGE_CODES is the value of the enum, so both must keep the same order. An
// unknown code would give a value past the last language; the IsMember checks on the options keep
// such codes out.
Language LanguageOf(const std::string& code) {
  return Language(std::ranges::find(DialogueConfig::LANGUAGE_CODES, code) -
                  DialogueConfig::LANGUAGE_CODES.begin());
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App command("Checks Perch's words, art and sound against its code.");
  std::string project = PERCH_PROJECT;
  command.add_option("project", project, "The folder that holds src and assets")
      ->check(CLI::ExistingDirectory);
  std::string untranslated;
  command
      .add_option("--untranslated", untranslated,
                  "Only list the texts that have no translation in this language, a row each: "
                  "place, kind, context and English, parted by tabs")
      ->check(CLI::IsMember(std::vector<std::string>(DialogueConfig::LANGUAGE_CODES.begin() + 1,
                                                     DialogueConfig::LANGUAGE_CODES.end())))
      ->type_name("CODE");
  std::string layout;
  command
      .add_option("--layout", layout,
                  "Only print each line, option and verse of this language as the game sets it in "
                  "its narrowest box, a row each: place, context and the lines, parted by \" | \"")
      ->check(CLI::IsMember(std::vector<std::string>(DialogueConfig::LANGUAGE_CODES.begin(),
                                                     DialogueConfig::LANGUAGE_CODES.end())))
      ->type_name("CODE");
  // The macro returns from main by itself, after a bad argument as well as after --help.
  CLI11_PARSE(command, argc, argv);

  try {
    // Goes before the App, since it only reads and compares words. It wins when both options are
    // given. Faults found on the way are dropped, and the exit code stays 0.
    if (!untranslated.empty()) {
      Report report;
      const Content content = Content::Read(Path(project) / "assets", report);
      // Indexed by Text::Kind, so the names must follow the order of that enum: Option is 1 and
      // prints "option".
      constexpr const char* KINDS[] = {"line", "option", "verse", "notification", "interface"};
      for (const Text& text : Untranslated(content, LanguageOf(untranslated))) {
        fmt::print("{}:{}\t{}\t{}\t{}\n", text.place.file.lexically_relative(project).string(),
                   text.place.line, KINDS[int(text.kind)], text.context, text.text);
      }
      return 0;
    }
    App app;
    if (!layout.empty()) {
      Report report;
      const Content content = Content::Read(Path(project) / "assets", report);
      const Language language = LanguageOf(layout);
      // The translated texts can be of several languages, so the loop below picks out the one
      // asked for.
      std::vector<Text> texts =
          language == Language::English ? content.english : CheckTranslations(content, report);
      for (const Text& text : texts) {
        if (text.language != language || IsMarker(text) || IsPoemBlank(text)) continue;
        // The other kinds have no box in BoxesFor, and so no layout to show.
        if (text.kind != Text::Kind::Speech && text.kind != Text::Kind::Option &&
            text.kind != Text::Kind::Verse) {
          continue;
        }
        fmt::print("{}:{}\t{}\t{}\n", text.place.file.lexically_relative(project).string(),
                   text.place.line, text.context, fmt::join(LaidOut(text), " | "));
      }
      return 0;
    }
    const Report report = CheckProject(project);
    for (const auto& [language, dialogue, interface] : report.coverage) {
      fmt::print("{:<19} dialogue {}, interface {}\n", language, Share(dialogue), Share(interface));
    }
    // Faults go to stderr and the summary to stdout, so the two can be parted. They come from a
    // set: sorted, and with equal messages counted once.
    for (const std::string& fault : report.faults) fmt::print(stderr, "{}\n", fault);
    fmt::print("Faults: {}\n", report.faults.size());
    // The exit code lets a build step fail on any fault. An exception below gives 1 as well.
    return report.faults.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "contentcheck: {}\n", error.what());
    return 1;
  }
}
