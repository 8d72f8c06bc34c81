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

// Each upsets a different assumption about text: format specifiers, angle and square brackets,
// escapes, loose combining marks, right-to-left letters, several scripts in one line, or a run of
// wide letters without a break.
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

// Text as players paste it or pick it from an emoji panel: any script and any code point, with
// flags, emoji of several, marks on letters, right-to-left text and its controls, and
// noncharacters. A text input never brings a NUL.
std::string Pasted(RandomSource& whim) {
  // Both ends are included. Range leaves out its upper bound for integers, hence the one that is
  // added.
  const auto any = [&](char32_t first, char32_t last) {
    return char32_t(whim.Range(int(first), int(last) + 1));
  };
  const auto regional = [&] { return any(0x1F1E6, 0x1F1FF); };
  const auto emoji = [&] { return any(0x1F300, 0x1FAFF); };
  std::u32string text;
  for (int pieces = whim.Range(1, 8); pieces > 0; --pieces) {
    switch (whim.Range(0, 10)) {
      // Surrogates are no characters of their own and must not reach the encoder, so the draw is
      // 0x800 short and whatever falls at or above 0xD800 moves up past them. 0xD7FF stays, 0xD800
      // becomes 0xE000, and the largest draw becomes 0x10FFFF.
      case 0: {
        char32_t c = any(1, 0x10FFFF - 0x800);
        text += c >= 0xD800 ? c + 0x800 : c;
        break;
      }
      // Two regional indicators show as one flag, whether or not such a country exists. The next
      // case adds a lone one, which can pair up with a neighbouring piece.
      case 1: text += {regional(), regional()}; break;
      case 2: text += regional(); break;
      // An emoji with perhaps a skin tone and a variation selector, then up to three more tied on
      // with zero-width joiners. It is many code points that may count as a single character, so
      // cutting or deleting by code point would split it.
      case 3: {
        text += emoji();
        if (whim.Value() < 0.5f) text += any(0x1F3FB, 0x1F3FF);
        if (whim.Value() < 0.3f) text += U'\uFE0F';
        for (int more = whim.Range(0, 4); more > 0; --more) text += {U'\u200D', emoji()};
        break;
      }
      // One letter under one to five combining marks, which is still a single character to the
      // reader.
      case 4:
        text += any('a', 'z');
        for (int marks = whim.Range(1, 6); marks > 0; --marks) text += any(0x300, 0x36F);
        break;
      // The control is drawn by itself, so an embedding, override or isolate may be opened and
      // never closed, or closed without having been opened.
      case 5: {
        constexpr std::u32string_view CONTROLS =
            U"\u200E\u200F\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069";
        if (whim.Value() < 0.5f) text += CONTROLS[whim.Range(0, int(CONTROLS.size()))];
        const bool hebrew = whim.Value() < 0.5f;
        for (int letters = whim.Range(1, 8); letters > 0; --letters) {
          text += hebrew ? any(0x5D0, 0x5EA) : any(0x627, 0x64A);
        }
        break;
      }
      // The last two code points of each of the 17 planes are noncharacters, and so is the block
      // from 0xFDD0. Plane 16 gives 0x100000 + 0xFFFE = 0x10FFFE, still within Unicode.
      case 6: {
        const char32_t plane = char32_t(whim.Range(0, 17)) << 16;
        text += whim.Value() < 0.5f ? any(0xFDD0, 0xFDEF) : plane + any(0xFFFE, 0xFFFF);
        break;
      }
      case 7: {
        constexpr std::pair<char32_t, char32_t> SCRIPTS[] = {
            {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3}, {0x3041, 0x30FF},  {0x0400, 0x04FF},
            {0x0E00, 0x0E5B}, {0x0900, 0x097F}, {0x20000, 0x2A6DF}};
        const auto [first, last] = SCRIPTS[whim.Range(0, int(std::size(SCRIPTS)))];
        for (int letters = whim.Range(1, 10); letters > 0; --letters) text += any(first, last);
        break;
      }
      case 8: {
        constexpr std::u32string_view SPACES = U"\u00A0\u202F\u200B\u2028\t\r\n\u3000 ";
        text += SPACES[whim.Range(0, int(SPACES.size()))];
        break;
      }
      // A roll of 9 ends up here. The awkward strings are UTF-8 and are decoded first, so that
      // they can be joined to the other pieces.
      default: text += unicode::Decode(AWKWARD[whim.Range(0, int(AWKWARD.size()))]); break;
    }
  }
  return unicode::Encode(text);
}

// What a player of each language types, in the order of the enumeration. Names and titles fit
// the short box, and lines of poems the long one.
struct Typed {
  std::string name;
  Words birdnames, galleries, books, verses;
};

// The language's number is the index, so an entry added, removed or moved here must match the
// enumeration.
const Typed& TypedIn(Language language) {
  static const Typed TYPED[] = {
      {"Robin",
       {"Pip", "Tansy", "Button", "Moss", "Juniper", "Crumb"},
       {"The Long Wall", "Things We Saw"},
       {"Small Songs", "Said Out Loud"},
       {"the kettle in the morning", "a coat that smells of rain", "one warm stone",
        "the long way home", "my own two cold feet", "a light left on"}},
      {"Zoé",
       {"Pistache", "Plume", "Caramel", "Brindille", "Noisette", "Miette"},
       {"Le Grand Mur", "Ce qu'on a vu"},
       {"Petites chansons", "À voix haute"},
       {"la bouilloire du matin", "mon manteau sous la pluie", "une pierre tiède",
        "le chemin le plus long", "mes deux pieds gelés", "une lampe restée allumée"}},
      {"Niccolò",
       {"Pepe", "Briciola", "Bottone", "Muschio", "Ginepro", "Piuma"},
       {"Il Muro Lungo", "Cose viste"},
       {"Piccole canzoni", "Ad alta voce"},
       {"la moka del mattino", "il cappotto bagnato", "un sasso caldo", "la strada più lunga",
        "i miei piedi freddi", "una luce rimasta accesa"}},
      {"Jörg",
       {"Piep", "Krümel", "Knopf", "Moos", "Wacholder", "Flocke"},
       {"Die lange Wand", "Was wir sahen"},
       {"Kleine Lieder", "Laut gesagt"},
       {"der Wasserkocher am Morgen", "ein Mantel voller Regen", "ein warmer Stein",
        "der lange Heimweg", "meine zwei kalten Füße", "ein Licht, das noch brennt"}},
      {"Íñigo",
       {"Pipo", "Miga", "Botón", "Musgo", "Enebro", "Pluma"},
       {"El Muro Largo", "Lo que vimos"},
       {"Cancioncitas", "En voz alta"},
       {"la tetera por la mañana", "un abrigo oliendo a lluvia", "una piedra tibia",
        "el camino largo a casa", "mis dos pies fríos", "una luz encendida"}},
      {"小雨",
       {"豆豆", "小米", "纽扣", "青苔", "松果", "团团"},
       {"长长的墙", "我们看见的"},
       {"小小的歌", "说出声来"},
       {"早上的水壶", "一件有雨味的外套", "一块暖暖的石头", "绕远路回家", "我冰冷的双脚",
        "一盏还亮着的灯"}},
      {"曉明",
       {"豆豆", "小米", "鈕扣", "青苔", "松果", "圓圓"},
       {"長長的牆", "我們看見的"},
       {"小小的歌", "說出聲來"},
       {"早上的水壺", "一件有雨味的外套", "一塊暖暖的石頭", "繞遠路回家", "我冰冷的雙腳",
        "一盞還亮著的燈"}},
      {"하늘",
       {"콩이", "보리", "단추", "이끼", "솔방울", "몽실"},
       {"긴 벽", "우리가 본 것들"},
       {"작은 노래들", "소리 내어"},
       {"아침의 주전자", "비 냄새 나는 외투", "따뜻한 돌 하나", "집으로 가는 먼 길",
        "차가운 내 두 발", "켜 둔 불빛 하나"}},
      {"ひかり",
       {"ピピ", "こむぎ", "ボタン", "こけ", "まめ", "モチ"},
       {"ながい壁", "ふたりで見たもの"},
       {"ちいさな歌", "声に出して"},
       {"朝のやかん", "雨のにおいのコート", "あたたかい石", "遠まわりの帰り道", "つめたい両足",
        "つけたままの明かり"}}};
  return TYPED[static_cast<int>(language)];
}

// Any key that is not named here is taken for a line of a poem, so a new kind of question needs a
// case of its own if a verse would not fit it.
Words WordsFor(const std::string& key) {
  const Typed& typed = TypedIn(BirdCore::Language());
  if (key == "name") return {typed.name};
  if (key == "birdname") return typed.birdnames;
  if (key == "artgallery") return typed.galleries;
  if (key == "bookofpoems") return typed.books;
  return typed.verses;
}

}  // namespace

// True means that the game is asking something, not that an answer was given: it also holds when
// no option can be chosen yet, or when the player stays silent. Settle and Listen rely on this to
// not mistake an open question for quiet. Text entry comes first, and options that are still
// moving in or out count as nothing to answer.
bool Player::Answer() {
  const SceneObject& services = World::Current().Persistent();
  if (const auto* input = services.GetInChildren<InputOption>(); input && input->Editing()) {
    // WordsFor compares whole keys, so a stray space around one would turn a name into a line of a
    // poem.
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

// Expects at least one option, which Answer makes sure of. While a drawing is under way the
// options belong to the drawing, so the sketch is made before one of them is tapped. A player who
// does not draw goes straight on to the options.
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
  // AttendToBird counts a touch before it taps the egg, so the first question finds a count of 1
  // and gets the last option, and the second finds 2 and gets the first option. Without an egg any
  // option may be picked.
  const int pick = !Find<Egg>() ? Whim.Range(0, last + 1) : _eggTouches == 1 ? last : 0;
  // An option that is covered or off the screen is left alone and no reply is announced. The
  // question stays open, and the next call to Answer tries again.
  if (const auto point = Hand::Reach(options[pick]->Object())) {
    // Announced before the tap, because the tap steps the game and may already bring the next
    // line, which would then come ahead of the reply to it.
    EventReply.Raise(options[pick]->Text());
    Hands.Tap(*point);
  }
}

// The key says what is being asked for and decides which words suit it. An awkward player ignores
// it and pastes anything.
void Player::TypeAnswer(const std::string& key) {
  const Words words = WordsFor(key);
  const std::string text =
      Ways.awkward ? Pasted(Whim) : words[Whim.Range(0, static_cast<int>(words.size()))];
  Hands.Wait(0.6f);
  // Sends nothing but spaces first, and then types the real answer as if the question were still
  // open.
  if (Ways.awkward && Whim.Value() < 0.3f) {
    Hands.Type("   ");
    Hands.PressKey(Key::Return);
  }
  Hands.Type(text);
  Admire("typing");
  // Comes before Return for the same reason as in Choose: the key press steps the game.
  EventReply.Raise(text);
  Hands.PressKey(Key::Return);
}

// The number of drawings already saved selects the sketch, so the selection moves on as drawings
// are kept.
void Player::Draw() {
  DrawSketch(Hands, static_cast<int>(PrefsCodec::GetStringArray(SaveKeys::SAVED_DRAWINGS).size()));
}

}  // namespace perch::playtest
