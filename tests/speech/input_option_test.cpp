/*
 * Types into the speech canvas's input option and checks what it shows, reports and asks of the
 * platform keyboard. StartInputOption opens the box, each change raises EventInputChanged, and an
 * accepted answer raises EventInputComplete with the key from the option's mark. The helpers step
 * the game once after queuing input, so checks see it already handled.
 */
#include "speech/input_option.h"

#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/text/rich_text.h"
#include "speech/speech_fixture.h"

namespace perch {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class InputOptionTest : public SpeechFixture {
protected:
  InputOptionTest() {
    speech.Input.EventInputComplete.Subscribe(
        scene, [this](auto&, auto key, auto text) { answers.emplace_back(key, text); });
    speech.Input.EventInputChanged.Subscribe(
        scene, [this](auto&, auto, auto text) { changes.push_back(text); });
  }
  void Type(std::string text) {
    Input::TypeText(std::move(text));
    game.Step();
  }
  void Hit(Key key) {
    Input::PressKey(key);
    Input::ReleaseKey(key);
    game.Step();
  }
  // Plain removes markup, so a typed tag shows up here only if the box kept it as literal text.
  // The cursor bar is part of the result.
  std::string Shown() {
    return RichText::Plain(speech.Input.Object().GetInChildren<TextLabel>()->Text());
  }

  std::vector<std::pair<std::string, std::string>> answers;
  std::vector<std::string> changes;
};

// The limit counts characters, not bytes: "<size=9>" takes 8 of the 16, so 8 of the 10 Korean
// letters fit, and Backspace removes one whole letter. Braces and the slash are dropped because
// they would form marks. Each batch of typing raises one change, and Return raises none.
TEST_F(InputOptionTest, KeepsWholeCharactersWithinTheLimit) {
  speech.Input.StartInputOption("{type:name}", false);
  Type("{<size=9>/}");
  EXPECT_EQ(Shown(), "<size=9>|");
  Type("가나다라마바사아자차");
  Hit(Key::Backspace);
  Hit(Key::Return);
  EXPECT_THAT(changes,
              ElementsAre("<size=9>", "<size=9>가나다라마바사아", "<size=9>가나다라마바사"));

  speech.Input.StartInputOption("{typeNum:age}", true);
  // The longer form holds 26 characters, so 14 of these 40 digits are cut.
  Type(std::string(40, '7'));
  game.RunFor(1);
  game.Tap("Done");
  EXPECT_THAT(answers, ElementsAre(Pair("name", "<size=9>가나다라마바사"),
                                   Pair("age", std::string(26, '7'))));
  EXPECT_FALSE(Input::TextEntryActive());
}

// The keyboard's kind follows the option's mark, and its limit follows the longer flag: 16 without
// it, 26 with it. Two requests are expected for each case, one from the start and one from the
// blank Return.
TEST_F(InputOptionTest, AsksTheKeyboardForItsKindAndLimit) {
  struct Keyboard : Window {
    void StartTextEntry(const TextEntry& entry) override { asked.push_back(entry); }
    std::vector<TextEntry> asked;
  };
  const auto keyboard = std::make_shared<Keyboard>();
  game.Provide<Window>(keyboard);
  struct Case {
    const char* option;
    bool longer;
    TextEntry::Keyboard kind;
    int limit;
  };
  const Case cases[] = {{"{type:name}", false, TextEntry::Keyboard::Default, 16},
                        {"{typeNum:age}", false, TextEntry::Keyboard::NumberPad, 16},
                        {"{type:line}", true, TextEntry::Keyboard::Default, 26}};
  for (const Case& c : cases) {
    // The same keyboard serves all the cases, so earlier requests must go before they are counted.
    keyboard->asked.clear();
    speech.Input.StartInputOption(c.option, c.longer);
    Hit(Key::Return);  // A blank answer asks for the keyboard again.
    ASSERT_EQ(keyboard->asked.size(), 2u) << c.option;
    for (const TextEntry& entry : keyboard->asked) {
      EXPECT_EQ(entry.Kind, c.kind) << c.option;
      EXPECT_EQ(entry.Limit, c.limit) << c.option;
    }
    speech.Input.CancelOption();
  }
}

// The wide U+3000 space counts as blank just like the ordinary one. Neither Return nor DoneEditing
// can close a blank box; cancelling does, without reporting an answer.
TEST_F(InputOptionTest, ABlankAnswerStaysOpenUntilItIsCancelled) {
  speech.Input.StartInputOption("{type:name}", false);
  Type("\u3000 ");
  Hit(Key::Return);
  speech.Input.DoneEditing();
  EXPECT_TRUE(speech.Input.Editing() && Input::TextEntryActive());
  speech.Input.CancelOption();
  EXPECT_FALSE(speech.Input.Editing() || Input::TextEntryActive());
  EXPECT_THAT(answers, IsEmpty());
}

// Each composition replaces the one before it instead of adding to it. Return belongs to the input
// method while it composes, so only the Return after the empty composition and the committed text
// gives an answer.
TEST_F(InputOptionTest, AnInputMethodComposesInTheBoxAndKeepsReturn) {
  speech.Input.StartInputOption("{type:name}", false);
  for (const std::string composition : {"はな", "ハナ"}) {
    Input::Compose(composition);
    game.Step();
    EXPECT_EQ(Shown(), composition + "|");
  }
  Hit(Key::Return);
  Input::Compose("");
  Type("ハナ");
  EXPECT_THAT(answers, IsEmpty());
  Hit(Key::Return);
  EXPECT_THAT(answers, ElementsAre(Pair("name", "ハナ")));
}

}  // namespace
}  // namespace perch
