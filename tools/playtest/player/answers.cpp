// How the player chooses, types and draws.

#include "body/egg.h"
#include "core/bird_core.h"
#include "core/flow/scene_core.h"
#include "core/save/prefs_codec.h"
#include "core/save/save_keys.h"
#include "engine/scene/world.h"
#include "engine/text/unicode.h"
#include "playtest/player/player.h"
#include "playtest/player/sketches.h"
#include "speech/dialogue_option.h"
#include "speech/dialogue_options.h"
#include "speech/input_option.h"

namespace perch::playtest {
namespace {

using Words = std::vector<std::string>;

const Words AWKWARD = {"🐦🌧️👩‍👩‍👧",
                       "שלום ציפור",
                       "طائر صغير",
                       "Zoe\u0308 a\u0301\u0327\u0328",
                       "%s%n%d {0} {}",
                       "<size=900>Big",
                       "[name][birdname]",
                       "<<eggcrack>>",
                       "새 とり 鳥",
                       "\\ * _ $x #",
                       "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

Words WordsFor(const std::string& key) {
  // One name for each language, in the order of the enumeration.
  static const Words PLAYERS = {"Robin", "Zoé",  "Niccolò", "Jörg",  "Íñigo",
                                "小雨",  "曉明", "하늘",    "ひかり"};
  if (key == "name") return {PLAYERS[static_cast<int>(BirdCore::Language())]};
  if (key == "birdname") return {"Pip", "Tansy", "Button", "Moss", "Juniper", "Crumb"};
  if (key == "artgallery") return {"The Long Wall", "Things We Saw"};
  if (key == "bookofpoems") return {"Small Songs", "Said Out Loud"};
  return {"the kettle in the morning", "a coat that smells of rain", "one warm stone",
          "the long way home",         "my own two cold feet",       "a light left on"};
}

}  // namespace

bool Player::Answer() {
  const SceneObject& services = World::Current().Persistent();
  if (const auto* input = services.GetInChildren<InputOption>(); input && input->Editing()) {
    TypeAnswer(unicode::Trim(input->InputKey()));
    return true;
  }
  const auto* options = services.GetInChildren<DialogueOptions>();
  if (!options || !options->RunningOptions() || options->Transitioning()) return false;
  std::vector<DialogueOption*> offered = options->Buttons();
  std::erase_if(offered, [](const DialogueOption* option) { return !option->Choosable(); });
  if (!offered.empty()) Choose(offered);
  return true;
}

void Player::Choose(const std::vector<DialogueOption*>& options) {
  if (const SceneCore* core = Find<SceneCore>(); core && core->Drawing()) {
    Hands.Wait(1.2f);
    if (Ways.draws) Draw();
    Admire("drawing");
  } else if (Whim.Value() < 0.08f) {
    // Now and then they are lost for words, which some talks take as an answer.
    Hands.Wait(13);
    return;
  } else {
    Hands.Wait(0.4f);
    Admire("options");
  }

  // The egg is told "not yet" once, and then "yes".
  const int last = static_cast<int>(options.size()) - 1;
  const int pick = !Find<Egg>() ? Whim.Range(0, last + 1) : _eggTouches == 1 ? last : 0;
  if (const auto point = Hand::Reach(options[pick]->Object())) {
    EventReply.Raise(options[pick]->Text());
    Hands.Tap(*point);
  }
}

void Player::TypeAnswer(const std::string& key) {
  const Words words = Ways.awkward ? AWKWARD : WordsFor(key);
  const std::string text = words[Whim.Range(0, static_cast<int>(words.size()))];
  Hands.Wait(0.6f);
  if (Ways.awkward && Whim.Value() < 0.3f) {
    Hands.Type("   ");
    Hands.PressKey(Key::Return);
  }
  Hands.Type(text);
  Admire("typing");
  EventReply.Raise(text);
  Hands.PressKey(Key::Return);
}

void Player::Draw() {
  DrawSketch(Hands, static_cast<int>(PrefsCodec::GetStringArray(SaveKeys::SAVED_DRAWINGS).size()));
}

}  // namespace perch::playtest
