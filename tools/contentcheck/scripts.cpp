/*
 * Walks the compiled instructions of each script node and reports writing mistakes, without
 * playing the dialogue. CheckScripts sends poems to CheckPoem and other nodes to CheckTalk, which
 * visits the instructions in turn and hands commands and option lists to their own checks. Rules
 * about what must happen on every path rest on CanEndWithout, which follows the steps that
 * Successors gives. Nothing is kept from one node to the next but the faults in the Report, though
 * drawings and jumps are also looked up among the other nodes in Content.
 */
#include <algorithm>

#include "contentcheck/checks.h"
#include "core/util/text_utils.h"
#include "dialogue/command_processor.h"
#include "dialogue/mirl_custom_commands.h"
#include "engine/assets/assets.h"
#include "speech/dialogue_config.h"

namespace perch::contentcheck {
namespace {

using enum mirl::ByteCode;

constexpr std::string_view ANIMATE = "anim ";
// The space belongs to the prefix: a longer word with the same beginning does not match, and
// CheckDrawing can cut the prefix off to leave the bare name.
constexpr std::string_view DRAWING = "drawing ";
constexpr std::string_view SAVE_DRAWING = "savedrawing";
constexpr size_t BUTTONS = 3;
constexpr float READING_TIME = 1.5f;

// What a node switches on, it must switch off on every path.
struct Switch {
  // Matched as a prefix, so arguments may follow, while off must equal the whole command.
  std::string_view on;
  std::string_view off;
  // Completes the fault's words "and leaves ...".
  std::string_view otherwise;
};

constexpr Switch SWITCHES[] = {
    {DRAWING, "closedrawing", "the canvas open"},
    {"iris peek", "iris fullopen", "the iris shut"},
    {"flappybird", "notflappybird", "the bird flapping"},
    {"pausemovements", "unpausemovements", "the bird held still"},
};

// The options that the ShowOptions at that place offers.
std::vector<mirl::Instruction> OptionsAt(const mirl::Node& code, size_t show) {
  std::vector<mirl::Instruction> options;
  // Going back stops at the ShowOptions before this one, so an earlier question's options are not
  // taken for this one's.
  while (show-- > 0 && code.instructions[show].operation != ShowOptions) {
    if (code.instructions[show].operation == AddOption) {
      // The last option is met first, so each goes in at the front to restore the script's order,
      // which CheckOptions relies on.
      options.insert(options.begin(), code.instructions[show]);
    }
  }
  return options;
}

// Where the machine can go from that place; nowhere, when it leaves the node. Every condition is
// taken to be able to go either way.
std::vector<size_t> Successors(const mirl::Node& code, size_t at) {
  const mirl::Instruction& step = code.instructions[at];
  // Every label that a jump names must exist in the same node, since the result is used without a
  // test.
  const auto label = [&](const mirl::Value& of) { return code.FindLabel(of.AsString()).value(); };
  switch (step.operation) {
    case Stop:
    case RunNode: return {};
    case JumpTo: return {label(code.OperandA(step))};
    case JumpIfFalse: return {at + 1, label(code.OperandA(step))};
    case Jump: {
      // The ShowOptions stands directly before its Jump, hence at - 1. With link options alone the
      // list stays empty, which CanEndWithout takes as leaving the node.
      std::vector<size_t> bodies;
      for (const mirl::Instruction& option : OptionsAt(code, at - 1)) {
        // A link option has no row of its own, and leads to another node.
        if (option.lineNumber > 0) bodies.push_back(label(code.OperandB(option)));
      }
      return bodies;
    }
    default: return {at + 1};
  }
}

// Searches for a way out of the node that never meets the command. A path gets out by running past
// the last instruction or by reaching a step without successors, and is dropped once it meets the
// command. If one branch of a condition has <<closedrawing>> and the other has not, the answer is
// true.
bool CanEndWithout(const ScriptNode& node, size_t from, std::string_view command) {
  // Expanding each place once lets the search finish when the script loops. A loop with no exit
  // does not count as an ending.
  std::set<size_t> seen;
  for (std::vector open{from}; !open.empty();) {
    const size_t at = open.back();
    open.pop_back();
    // This must come before the instruction is read, because at + 1 can lie just past the last
    // one.
    if (at >= node.code.instructions.size()) return true;
    if (!seen.insert(at).second || node.CommandOf(node.code.instructions[at]) == command) continue;
    const std::vector<size_t> next = Successors(node.code, at);
    if (next.empty()) return true;
    open.insert(open.end(), next.begin(), next.end());
  }
  return false;
}

// The runner gives a line no time of its own when a command follows it.
bool LeavesTimeToRead(const std::string& command) {
  // Cosmetic commands pass whatever time they hold. Of the others, a wait-clear command fails, and
  // one without a duration counts as 0 seconds.
  if (CommandProcessor::CosmeticCommand(command)) return true;
  return !CommandProcessor::IsWaitClearCommand(command) &&
         CommandProcessor::HeldSeconds(command).value_or(0) >= READING_TIME;
}

void CheckDrawing(const Content& content, const ScriptNode& node, size_t at, Report& report) {
  const mirl::Instruction& step = node.code.instructions[at];
  const std::string name = node.TextOf(step).substr(DRAWING.size());
  if (!std::regex_match(name, std::regex("[a-z]+"))) {
    report.Fault(node.PlaceAt(at), "a drawing's name is one lower-case word");
  }
  // The save may stand anywhere in the node, on any path. Without one, the drawing needs no talk
  // in the gallery.
  const bool saved = std::ranges::any_of(node.code.instructions, [&](const auto& other) {
    return node.CommandOf(other) == SAVE_DRAWING;
  });
  const bool talkedOf = std::ranges::any_of(content.nodes, [&](const ScriptNode& talk) {
    return talk.script == Content::GALLERY_SCRIPT && talk.HasTag(name);
  });
  if (saved && !talkedOf) {
    report.Fault(node.PlaceAt(at), "no talk in the gallery is tagged \"{}\"", name);
  }
}

// The animator has gestures, which end by themselves, and postures, which are switched.
void CheckAnimation(const ScriptNode& node, size_t at, Report& report) {
  const mirl::Instruction& step = node.code.instructions[at];
  const std::vector<std::string> words = TextUtils::Split(node.TextOf(step), ' ');
  // "anim nod" has two words and is a gesture, "anim sleep true" has three and is a posture.
  const bool posture = words.size() > 2;
  // For "anim sleep false" the search starts on the off command itself and stops there, so
  // switching off raises no fault.
  const std::string off = fmt::format("{}{} false", ANIMATE, words[1]);
  if (!Assets::GetData("bird/animator")[posture ? "postures" : "gestures"].Has(words[1])) {
    report.Fault(node.PlaceAt(at), "the bird has no {} \"{}\"", posture ? "posture" : "gesture",
                 words[1]);
  } else if (posture && CanEndWithout(node, at, off)) {
    report.Fault(node.PlaceAt(at), "a path from here has no <<{}>>", off);
  }
}

void CheckCommand(const Content& content, const ScriptNode& node, size_t at, Report& report) {
  const std::vector<mirl::Instruction>& steps = node.code.instructions;
  const std::string command = node.TextOf(steps[at]);
  const Place place = node.PlaceAt(at);
  if (const auto fault = CommandProcessor::FindFault(command)) {
    // A command that is malformed gets this one fault, and the checks below see only those that
    // FindFault accepts.
    return report.Fault(place, "{}", *fault);
  }
  if (at > 0 && steps[at - 1].operation == RunLine && !LeavesTimeToRead(command)) {
    // The 1.5 in this message repeats READING_TIME, so the two must change together.
    report.Fault(place, "the line above gets no time to be read: put <<wait 1.5>> after it");
  }
  for (const auto& [on, off, otherwise] : SWITCHES) {
    if (command.starts_with(on) && CanEndWithout(node, at, off)) {
      report.Fault(place, "a path from here has no <<{}>>, and leaves {}", off, otherwise);
    }
  }
  if (command.starts_with(ANIMATE)) CheckAnimation(node, at, report);
  if (command.starts_with(DRAWING)) CheckDrawing(content, node, at, report);
}

void CheckOptions(const ScriptNode& node, size_t at, Report& report) {
  const std::vector<mirl::Instruction> options = OptionsAt(node.code, at);
  // An option gets at most one fault, from the first rule it breaks. A closing say-nothing option
  // takes no button: three answers and a silence pass, but a fourth answer, at i = 3, does not.
  for (size_t i = 0; i < options.size(); ++i) {
    const Place place = node.PlaceOf(options[i]);
    const std::string text = node.TextOf(options[i]);
    const bool silence = TextUtils::Contains(text, MirlCustomCommands::SAY_NOTHING);
    if (options[i].lineNumber <= 0) {
      // These options have no line number to point to, so the fault goes to the node's start.
      report.Fault(node.Start(), "link options cannot be translated: use ->");
    } else if (silence && i + 1 < options.size()) {
      report.Fault(place, "a say-nothing option comes last");
    } else if (!silence && i >= BUTTONS) {
      report.Fault(place, "only {} options are shown", BUTTONS);
    } else if (TextUtils::Contains(text, DialogueConfig::TYPING_COMMAND) && options.size() > 1) {
      report.Fault(place, "a typed answer must be the only option");
    }
  }
}

void CheckTalk(const Content& content, const ScriptNode& node, Report& report) {
  for (size_t at = 0; at < node.code.instructions.size(); ++at) {
    const mirl::Instruction& step = node.code.instructions[at];
    if (step.operation == RunCommand) CheckCommand(content, node, at, report);
    if (step.operation == ShowOptions) CheckOptions(node, at, report);
    // A RunNode without an operand carries no title here, so there is nothing to look up.
    const bool jump = step.operation == RunNode && step.operandA != mirl::Instruction::NONE;
    if (jump && !content.FindNode(node.TextOf(step))) {
      report.Fault(node.Start(), "there is no node \"{}\" to jump to", node.TextOf(step));
    }
  }
  // Saving is what completes a drawing action.
  if (node.HasTag(DialogueConfig::ART_NODE_TAG) && CanEndWithout(node, 0, SAVE_DRAWING)) {
    report.Fault(node.Start(), "a path through this request saves no drawing");
  }
}

void CheckPoem(const ScriptNode& node, Report& report) {
  const auto& steps = node.code.instructions;
  const long blanks = std::ranges::count_if(
      steps, [&](const auto& step) { return node.CommandOf(step) == "poemblank"; });
  // The blank is a command and the other rows are lines, so a poem of four rows is three RunLine
  // steps and one poemblank.
  const long lines = blanks + std::ranges::count(steps, RunLine, &mirl::Instruction::operation);
  // The trailer's book shows a poem that is finished already.
  if (blanks != 1 && node.file.stem() != "TrailerDonePoem") {
    report.Fault(node.Start(), "a poem has exactly one blank, and this has {}", blanks);
  } else if (lines != Content::POEM_LINES) {
    report.Fault(node.Start(), "a poem has {} lines, and this has {}", Content::POEM_LINES, lines);
  }
}

}  // namespace

void CheckScripts(const Content& content, Report& report) {
  for (const ScriptNode& node : content.nodes) {
    // An empty node would otherwise be faulted for having no blank, or for a path that saves no
    // drawing.
    if (node.code.instructions.empty()) continue;
    if (node.script == Content::POEM_SCRIPT) {
      CheckPoem(node, report);
    } else {
      CheckTalk(content, node, report);
    }
  }
}

}  // namespace perch::contentcheck
