/*
 * Splits a script command into words, finds the form in a table that fits them, and runs the
 * function beside it. Those functions look up their targets in the loaded scene, and a missing one
 * ends the command with a logged warning. Waits have no function in the table: DispatchHeldCommand
 * reads their seconds and suspends for that long. FindFault uses the same table to check a command
 * without running it.
 */
#include "dialogue/command_processor.h"

#include <algorithm>
#include <span>

#include "body/bird_behaviour.h"
#include "body/bird_movement.h"
#include "body/bird_talking.h"
#include "core/flow/scene_core.h"
#include "core/save/save_load.h"
#include "core/util/parse_utils.h"
#include "core/util/text_utils.h"
#include "dialogue/mirl_custom_commands.h"
#include "engine/scene/world.h"
#include "mind/memory_save_load.h"
#include "pond/iris_wipe_blend_shape.h"
#include "screens/game_view_manager.h"
#include "speech/speech_effects.h"

namespace perch {
namespace {

using Words = std::span<const std::string>;

// Thrown by The and caught in DispatchCommand, so the functions in the table need no null checks
// of their own. Call them from elsewhere and the caller has to catch it.
struct MissingTarget {};

// Looks the target up afresh on each call, so nothing is held from one scene to the next. A
// function with several targets stops at the first one missing, and what it has already done to
// the others stays done.
template <class T>
T& The() {
  if (T* target = Find<T>()) return *target;
  throw MissingTarget();
}

// Only the single letters m and f, in either case, are told apart; any other word, even "male",
// gives NonBinary.
Gender GenderOf(std::string_view word) {
  const std::string letter = TextUtils::ToLower(word);
  return letter == "m" ? Gender::Male : letter == "f" ? Gender::Female : Gender::NonBinary;
}

void MoveScreen(ScreenPosition screen) {
  if (screen == ScreenPosition::Default) The<SceneCore>().HideDrawingCanvas();
  The<GameViewManager>().Move(screen);
}

// Reading words[1] relies on the form in the table having a second slot, since Matches refuses a
// command with fewer words. The same holds for the other functions that read it.
void OpenDrawing(Words words) {
  The<SceneCore>().SetDrawingName(TextUtils::ToLower(words[1]));
  The<SceneCore>().ShowDrawingCanvas();
}

void SetPlayerGender(Words words) { SaveLoad::SetPlayerGender(GenderOf(words[1])); }
void SetBirdGender(Words words) { SaveLoad::SetBirdGender(GenderOf(words[1])); }

// The value is a template parameter because the table holds plain function pointers, which cannot
// carry a captured value. The flag's name is passed on in the case the script wrote it.
template <bool value>
void SetAnimatorFlag(Words words) {
  The<BirdMovement>().SetBool(words[1], value);
}

void PauseMovements(bool paused) {
  The<BirdBehaviour>().Paused = paused;
  The<SceneCore>().PauseFeeding(paused);
}

void PauseShy(bool paused) {
  The<BirdBehaviour>().ShyPaused = paused;
  The<SpeechEffects>().ShyPaused = paused;
}

void MuteTones(bool muted) {
  The<SpeechEffects>().SetMutedTones(muted);
  The<BirdTalking>().SetMutedTones(muted);
}

// In a command's form, "*" stands for any word and "#" for a number, and "..." for any further
// words, which are passed over. Case does not matter.
struct Command {
  // Must be in lower case, since only the script's word is lowered before the two are compared. It
  // needs at least one word, and "..." has its meaning only at the end.
  std::string_view form;
  void (*run)(Words) = nullptr;  // Null for the commands that the runner waits on.
};

// clang-format off
constexpr Command COMMANDS[] = {
    {"wait #"},
    {"waitclear #"},
    {"notifauth"},

    {"move left ...",           [](Words) { MoveScreen(ScreenPosition::Left); }},
    {"move middle ...",         [](Words) { MoveScreen(ScreenPosition::Default); }},
    {"move right ...",          [](Words) { MoveScreen(ScreenPosition::Right); }},

    {"drawing * ...",           OpenDrawing},
    {"savedrawing",             [](Words) { The<SceneCore>().SaveCurrentDrawing(); }},
    {"closedrawing",            [](Words) { The<SceneCore>().HideDrawingCanvas(); }},

    {"iris peekopen ...",       [](Words) { The<IrisWipeBlendShape>().OpenPeek(false); }},
    {"iris peekopenslow ...",   [](Words) { The<IrisWipeBlendShape>().OpenPeek(true); }},
    {"iris peekopenmedium ...", [](Words) { The<IrisWipeBlendShape>().OpenPeekMedium(); }},
    {"iris peekclosed ...",     [](Words) { The<IrisWipeBlendShape>().ClosePeek(false); }},
    {"iris peekclosedslow ...", [](Words) { The<IrisWipeBlendShape>().ClosePeek(true); }},
    {"iris peektiny ...",       [](Words) { The<IrisWipeBlendShape>().OpenTiny(); }},
    {"iris fullopen ...",       [](Words) { The<IrisWipeBlendShape>().FullyOpen(); }},

    // A third word that is no bool makes "anim" do nothing.
    {"anim * true ...",         SetAnimatorFlag<true>},
    {"anim * false ...",        SetAnimatorFlag<false>},
    {"anim *",                  [](Words words) { The<BirdMovement>().SetTrigger(words[1]); }},
    {"freebird",                [](Words) { The<BirdMovement>().AllowHopping(); }},
    {"flappybird",              [](Words) { The<BirdMovement>().SetExcitedFlaps(true); }},
    {"notflappybird",           [](Words) { The<BirdMovement>().SetExcitedFlaps(false); }},
    {"pausemovements",          [](Words) { PauseMovements(true); }},
    {"unpausemovements",        [](Words) { PauseMovements(false); }},
    {"pauseshy",                [](Words) { PauseShy(true); }},
    {"unpauseshy",              [](Words) { PauseShy(false); }},
    {"blush",                   [](Words) { The<SpeechEffects>().SetBlushing(); }},
    {"stopblush",               [](Words) { The<SpeechEffects>().StopBlushing(false); }},
    {"singletear",              [](Words) { The<SceneCore>().SingleTear(); }},

    {"defaultsound",            [](Words) { The<SceneCore>().DefaultAudio(); }},
    {"pausetones",              [](Words) { MuteTones(true); }},
    {"resumetones",             [](Words) { MuteTones(false); }},

    {"playergender * ...",      SetPlayerGender},
    {"birdgender * ...",        SetBirdGender},
    {"eggcrack",                [](Words) { The<SceneCore>().CrackTheEgg(); }},
};
// clang-format on

std::vector<std::string> SplitWords(std::string_view command) {
  std::vector<std::string> words = TextUtils::Split(command, ' ');
  // Doubled, leading or trailing spaces leave empty pieces, which would otherwise count as words
  // and shift the arguments.
  std::erase(words, "");
  return words;
}

bool Fits(const std::string& word, const std::string& slot) {
  // A word that is no number makes the whole form fail, so "wait soon" matches nothing.
  if (slot == "#") return ParseUtils::ParseFloatCultureInvariant(word).has_value();
  return slot == "*" || slot == TextUtils::ToLower(word);
}

constexpr std::string_view ANY_MORE = "...";

bool Matches(Words words, std::string_view form) {
  std::vector<std::string> slots = SplitWords(form);
  const bool anyMore = slots.back() == ANY_MORE;
  if (anyMore) slots.pop_back();
  // "move left now" fits "move left ...", but "wait 2 3" is too long for "wait #". This check also
  // has to come before words.first below, which needs at least as many words as there are slots.
  if (words.size() < slots.size() || (!anyMore && words.size() > slots.size())) return false;
  return std::ranges::equal(words.first(slots.size()), slots, Fits);
}

// The first form that fits wins, so a new form that overlaps an earlier one must stand above it to
// be reached. The pointer leads into the constant table and stays valid.
const Command* Match(Words words) {
  const auto found = std::ranges::find_if(
      COMMANDS, [&](const Command& command) { return Matches(words, command.form); });
  return found == std::end(COMMANDS) ? nullptr : found;
}

// The word to compare with must be in lower case. An empty command begins with nothing.
bool BeginsWith(Words words, std::string_view word) {
  return !words.empty() && TextUtils::ToLower(words[0]) == word;
}

}  // namespace

bool CommandProcessor::DispatchCommand(std::string_view text) {
  Log::Info("<color=magenta>Dispatching command: </color><color=orange>{}</color>", text);
  const auto words = SplitWords(text);
  const Command* command = Match(words);
  // A move to an unknown place, such as "move up", changes nothing on the screen but still returns
  // true below, so the node goes on.
  if (!command && words.size() > 1 && BeginsWith(words, MirlCustomCommands::MOVE)) {
    Log::Warning("Tried to move to position {} but that's not a proper command!", words[1]);
  }
  try {
    // Nothing happens here for a command that the runner waits on, nor for one that fits no form.
    if (command && command->run) command->run(words);
  } catch (const MissingTarget&) {
    Log::Warning("The command \"{}\" has no target in this scene", text);
  }
  // The runner goes on at once after a move, and needs to ask no more about it.
  return words.size() > 1 && BeginsWith(words, MirlCustomCommands::MOVE);
}

// Compares the whole text, so a further word or a stray space makes the answer false.
bool CommandProcessor::CosmeticCommand(std::string_view command) {
  const std::string word = TextUtils::ToLower(command);
  return word == MirlCustomCommands::BLUSHING || word == MirlCustomCommands::STOP_BLUSH;
}

bool CommandProcessor::IsNotifAuthCommand(std::string_view command) {
  return command == MirlCustomCommands::NOTIF_AUTH;
}

bool CommandProcessor::IsWaitClearCommand(std::string_view command) {
  return TextUtils::Contains(TextUtils::ToLower(command), MirlCustomCommands::WAIT_CLEAR);
}

std::optional<float> CommandProcessor::HeldSeconds(std::string_view command) {
  std::string seconds = TextUtils::ToLower(command);
  if (!TextUtils::Contains(seconds, MirlCustomCommands::WAIT)) return std::nullopt;
  // The longer word has to go first: taking "wait" out of "waitclear 2.5" would leave "clear 2.5",
  // which is no number. In the right order "2.5" is left. A bare "wait" leaves an empty text and
  // so gives no seconds.
  for (const char* word : {MirlCustomCommands::WAIT_CLEAR, MirlCustomCommands::WAIT}) {
    seconds = TextUtils::Trim(TextUtils::Replace(seconds, word, ""));
  }
  return ParseUtils::ParseFloatCultureInvariant(seconds);
}

// The command comes by value so that the coroutine keeps its own copy, even if the caller's text
// is gone by the time the body runs.
Routine CommandProcessor::DispatchHeldCommand(Owner&, std::string command) {
  const auto seconds = HeldSeconds(command);
  if (!seconds) co_return;
  Log::Info("<color=navy>Waiting for {}</color>", *seconds);
  co_await Seconds(*seconds);
}

bool CommandProcessor::IsSaveDrawingCommand(std::string_view command) {
  // Spaces around the word and its case do not matter, but a second word does.
  return SplitWords(TextUtils::ToLower(command)) == std::vector<std::string>{"savedrawing"};
}

// Hands the scene's promise to the caller, who can then wait for the outcome; the table's entry
// for the same command drops it.
Promise<> CommandProcessor::SaveDrawing() {
  Log::Info("<color=magenta>Dispatching command: </color><color=orange>savedrawing</color>");
  if (SceneCore* scene = Find<SceneCore>()) return scene->SaveCurrentDrawing();
  Log::Warning("The command \"savedrawing\" has no target in this scene");
  // Already resolved, so that a caller who waits on it is not held up.
  return Promise<>::Resolved();
}

// Each step goes through DispatchCommand, so a target missing from this scene costs a warning and
// the steps after it still run. Steps that must happen in every case belong above the early
// return.
void CommandProcessor::ReleaseScene() {
  for (const char* command :
       {"unpausemovements", "unpauseshy", "resumetones", "stopblush", "iris fullopen"}) {
    DispatchCommand(command);
  }
  // Find and not The, because nothing in this method would catch a MissingTarget.
  const auto* scene = Find<SceneCore>();
  if (scene && scene->Drawing()) DispatchCommand("closedrawing");
  // Only the nodes before the naming play in silence, with the bird held still.
  if (MemorySaveLoad::GetNamesSet()) return;
  for (const char* command : {"defaultsound", "freebird"}) DispatchCommand(command);
}

std::optional<std::string> CommandProcessor::FindFault(std::string_view command) {
  const auto words = SplitWords(command);
  if (Match(words)) return std::nullopt;
  std::vector<std::string_view> forms;
  for (const Command& known : COMMANDS) {
    // Collects the forms that share the first word, as hints. "move up" is answered with the three
    // move forms, and a lone "wait" with "wait #". If none share it, the command itself is
    // unknown.
    if (BeginsWith(words, SplitWords(known.form).front())) forms.push_back(known.form);
  }
  if (forms.empty()) return fmt::format("<<{}>> is not a command", command);
  return fmt::format("<<{}>> should be <<{}>>", command, fmt::join(forms, ">> or <<"));
}

}  // namespace perch
