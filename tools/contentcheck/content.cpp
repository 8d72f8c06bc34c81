/*
 * Gathers scripts, phrases and interface entries into one Content, whose list of English texts
 * keeps the place, kind and context of each. Nodes are compiled first, and their lines and options
 * are then picked out of the instructions. Faults go to the report that is passed along, so that
 * one broken node, phrase file or PO file does not end the reading.
 */
#include "contentcheck/content.h"

#include <algorithm>

#include "core/util/text_utils.h"
#include "mirl/errors.h"
#include "mirl/library.h"
#include "mirl/loader.h"
#include "speech/bird_words.h"

namespace perch::contentcheck {
namespace {

using Kind = Text::Kind;

// The result has the reader's own type, so a failed read gives an empty value of it and callers
// need no second path.
template <class Reader>
auto ReadOrReport(Reader read, const Path& file, Report& report) -> decltype(read(file)) {
  try {
    return read(file);
  } catch (const bake::SourceError& error) {
    report.faults.insert(error.what());
    return {};
  }
}

// The node's code, and the program that holds the texts that it shows.
std::pair<mirl::Node, std::shared_ptr<const mirl::Program>> Compile(const words::Node& source,
                                                                    Report& report) {
  // Empty rows stand in for the header, so that the compiler counts rows as the file does: after 3
  // header rows, the body starts on row 4.
  const mirl::Loader::NodeInfo info[] = {
      {source.title, std::string(source.headerRows, '\n') + source.body, source.tags}};
  try {
    auto program = std::make_shared<const mirl::Program>(
        mirl::Loader::Load(info, mirl::StandardLibrary(), source.file.filename().string()));
    return {*program->Nodes().front(), program};
  } catch (const mirl::MirlException& error) {
    // Takes the row out of a message that holds " 12:5", here 12. A message without such a pair is
    // placed on row 1.
    const auto rows = FindAll(error.what(), std::regex(R"( (\d+):\d+)"));
    report.Fault({source.file, rows.empty() ? 1 : std::stoi(rows.front())}, "does not compile: {}",
                 error.what());
    // The title is kept, so FindNode still finds the node and requests for it are not reported as
    // missing too.
    return {{.name = source.title}, std::make_shared<const mirl::Program>()};
  }
}

void AddNode(Content& content, const std::string& script, const words::Node& source,
             Report& report) {
  // A second node of the same title is reported but still added. FindNode goes on giving the
  // first.
  if (const ScriptNode* twin = content.FindNode(source.title)) {
    report.Fault({source.file}, "the script \"{}\" has a node of this title too", twin->script);
  }
  const auto tags = TextUtils::Split(source.tags, ' ');
  auto [code, program] = Compile(source, report);
  // The reference holds until another node is added, which nothing below does.
  const ScriptNode& node = content.nodes.emplace_back(ScriptNode{
      source.file, script, {tags.begin(), tags.end()}, std::move(code), std::move(program)});

  for (size_t at = 0; at < node.code.instructions.size(); ++at) {
    const mirl::Instruction& step = node.code.instructions[at];
    const auto add = [&](Kind kind, std::string_view text) {
      // An instruction without a row of its own has a negative number, and is placed by its index
      // in the code instead.
      const Place place = step.lineNumber >= 0 ? node.PlaceOf(step) : node.PlaceAt(at);
      content.english.push_back({place, kind, source.title, std::string(text)});
    };
    if (step.operation == mirl::ByteCode::AddOption) add(Kind::Option, node.TextOf(step));
    if (step.operation == mirl::ByteCode::RunLine) {
      add(script == Content::POEM_SCRIPT ? Kind::Verse : Kind::Speech, node.TextOf(step));
    }
    // The row that the player writes is a command and not a line, so it has to be entered as a
    // verse here to stand among the poem's rows.
    if (script == Content::POEM_SCRIPT && node.CommandOf(step) == "poemblank") {
      add(Kind::Verse, Content::POEM_BLANK);
    }
  }
}

Kind KindOfPhrase(const std::string& group, const std::string& key) {
  // The group decides before the key does: anything in the notification group is a notification.
  if (group == BirdWords::NotifTitle.Group) return Kind::Notification;
  const bool button = group == BirdWords::MoodGood.Group || key == BirdWords::PlantingChoose.Key;
  return button ? Kind::Option : Kind::Speech;
}

void AddPhrases(Content& content, const Path& file, Report& report) {
  const std::string group = file.stem();
  content.phraseGroups[group] = ReadOrReport(words::ReadPhrases, file, report);
  for (const words::Variant& variant : content.phraseGroups[group]) {
    const Place place{file, variant.lineInFile};
    const Kind kind = KindOfPhrase(group, variant.phraseKey);
    if (kind != Kind::Speech && variant.lines.size() > 1) {
      report.Fault(place, "only the first line of this phrase is ever shown");
    }
    for (const std::string& line : variant.lines) {
      content.english.push_back({place, kind, variant.phraseKey, line});
    }
  }
}

}  // namespace

// For a line or an option the operand is a key into the program's strings, and for other
// instructions it is the text itself. A key that the program does not hold is given back as the
// text.
std::string ScriptNode::TextOf(const mirl::Instruction& step) const {
  const bool shown =
      step.operation == mirl::ByteCode::RunLine || step.operation == mirl::ByteCode::AddOption;
  const std::string operand = code.OperandA(step).AsString();
  const std::string* text = shown ? program->GetString(operand) : nullptr;
  return std::string(TextUtils::Trim(text ? *text : operand));
}

std::string ScriptNode::CommandOf(const mirl::Instruction& step) const {
  return step.operation == mirl::ByteCode::RunCommand ? TextOf(step) : "";
}

Content Content::Read(const Path& assets, Report& report) {
  Content content{.assets = assets, .scripts = words::ReadScriptNames(assets)};
  for (const Path& file : bake::FilesUnder(assets / "dialogue", ".mirl")) {
    // The first part of the relative path: "extra" for dialogue/extra/a.mirl. Each file in an
    // unlisted folder is reported, and its nodes are not read.
    const std::string folder = *file.lexically_relative(assets / "dialogue").begin();
    if (std::ranges::find(content.scripts, folder) == content.scripts.end()) {
      report.Fault({file}, "the folder \"{}\" is not listed in scripts.txt", folder);
    }
  }
  for (const std::string& script : content.scripts) {
    for (const words::Node& source : words::ReadNodes(assets / "dialogue" / script)) {
      AddNode(content, script, source, report);
    }
  }
  for (const Path& file : bake::FilesUnder(assets / "phrases", ".txt")) {
    AddPhrases(content, file, report);
  }
  for (const words::PoEntry& entry : ReadEntries(assets / "locale/ui.pot", report)) {
    content.english.push_back(
        {{entry.file, entry.lineInFile}, Kind::Interface, entry.context, entry.id});
  }
  return content;
}

// The pointer leads into the vector of nodes, so it must not be kept while nodes are still being
// added.
const ScriptNode* Content::FindNode(std::string_view title) const {
  const auto found =
      std::ranges::find_if(nodes, [&](const ScriptNode& node) { return node.code.name == title; });
  return found == nodes.end() ? nullptr : &*found;
}

std::vector<words::PoEntry> ReadEntries(const Path& file, Report& report) {
  if (!std::filesystem::exists(file)) return {};
  return ReadOrReport(words::ReadPo, file, report);
}

// The pattern needs a group. A match in which the group took no part gives an empty string, which
// ReadConstant in requests.cpp relies on.
std::vector<std::string> FindAll(const std::string& text, const std::regex& pattern) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

}  // namespace perch::contentcheck
