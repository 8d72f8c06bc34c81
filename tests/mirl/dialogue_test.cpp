/*
 * Checks the dialogue language stage by stage: tokens and their places, operators, JSON, whole
 * scripts loaded and run, and the instructions that come out of the compiler. DialogueTest holds
 * one Dialogue with its variables and turns what a load throws or logs into one string, and loads
 * within a test add to the same program. The lexer, JSON and compiler tests call their stage
 * directly, without that fixture. Listing writes a node's instructions as short rows, which the
 * compiler tests compare with the expected ones.
 */
#include "mirl/dialogue.h"

#include <gmock/gmock.h>

#include "mirl/errors.h"
#include "mirl/expression_parser.h"
#include "mirl/json_parser.h"
#include "mirl/lexer.h"
#include "mirl/library.h"

namespace mirl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Builds the very long and very deep inputs below. Zero or fewer times gives an empty string.
std::string Repeat(std::string_view piece, int times) {
  std::string text;
  while (times-- > 0) text += piece;
  return text;
}

class DialogueTest : public testing::Test {
protected:
  // Gives whatever the load threw or logged.
  std::string Load(std::string_view script) {
    // Starts from nothing, so an empty result means that this load reported no error. Errors of a
    // later run are added to the same string.
    errors.clear();
    // Catches the language's own exceptions alone. Another kind passes through and fails the test.
    try {
      dialogue.LoadString(script, "f");
    } catch (const MirlException& error) {
      return error.what();
    }
    return errors;
  }

  std::string errors;
  // Declared ahead of dialogue, which is given it when it is built and is destroyed before it.
  VariableStorage variables;
  Dialogue dialogue{variables, [](const auto&) {}, [this](const auto& error) { errors += error; }};
};

TEST_F(DialogueTest, ListsTokensAndTreeWhenAsked) {
  std::vector<std::string> log;
  // The two flags ask for the tokens and the tree. Each listing arrives as a heading and then its
  // text, so the log holds four messages.
  dialogue.Listings = {true, true, [&](const std::string& text) { log.push_back(text); }};
  Load("//\n<<if not $x>>\n-> Yes\n  <<set $n += 2>>\n<<else>>\n[[Away]]\n<<endif>>");
  EXPECT_THAT(log, ElementsAre("Tokens:", HasSubstr("\nIf (if) at 2:4 ( line 2)\n"), "Parse Tree:",
                               "Node Start\n"
                               "| If Not($x)\n"
                               "| | Option  Yes\n"
                               "| | | AddAssign $n 2\n"
                               "| Else\n"
                               "| | Jump Away\n"));
}

TEST(Lexer, ReportsTokensWithTheirPlaces) {
  std::vector<std::string> tokens;
  std::string prepared;
  // The columns tell where a token ends, in characters: the arrow ends at 2 and the three
  // characters of " Sí" at 5, though the í takes two bytes. The tab counts as four spaces, so the
  // << after it ends at 6. The carriage return leaves nothing in the text.
  for (const Token& token : Lexer::Tokenise("-> Sí\r\n\t<<wait 2>>\n<<if $x-1>>", prepared)) {
    tokens.push_back(token.ToString());
  }
  EXPECT_THAT(tokens,
              ElementsAre("ShortcutOption (->) at 1:2", "Text ( Sí) at 1:5", "Indent (    ) at 2:0",
                          "BeginCommand (<<) at 2:6", "Text (wait 2) at 2:12",
                          "EndCommand (>>) at 2:14", "Dedent at 3:0", "BeginCommand (<<) at 3:2",
                          "If (if) at 3:4", "Variable ($x) at 3:7", "Number (-1) at 3:9",
                          "EndCommand (>>) at 3:11", "EndOfInput at 5:0"));
}

TEST(Lexer, MeasuresIndentationInCharacters) {
  // Trailing spaces do not count, and a wide or a no-break space counts as one although it takes
  // several bytes, so the last case gives 3.
  const std::pair<std::string_view, int> cases[] = {
      {"", 0}, {"-> x", 0}, {"   ", 3}, {"  <<wait 2>>  ", 2}, {"\u3000\u00A0 x", 3}};
  for (const auto& [line, indentation] : cases) {
    EXPECT_EQ(Lexer::LineIndentation(line), indentation) << line;
    // Below an option, the line's indentation is what its Indent token adds.
    std::string prepared;
    // The copy into a string is needed because a string and a view cannot be added.
    const TokenList tokens = Lexer::Tokenise("-> a\n" + std::string(line), prepared);
    const auto indent = std::ranges::find(tokens, TokenType::Indent, &Token::type);
    // A line with no indentation makes no Indent token, which counts as 0.
    EXPECT_EQ(indent == tokens.end() ? 0 : std::ssize(indent->value), indentation) << line;
  }
}

TEST(Operator, TellsHowEachBindsAndRejectsOthers) {
  const auto unary = Operator::InfoForOperator(TokenType::UnaryMinus);
  const auto xorInfo = Operator::InfoForOperator(TokenType::Xor);
  EXPECT_EQ(unary.associativity, Operator::Associativity::Right);
  EXPECT_EQ(unary.arguments, 1);
  // Xor ranks strictly below Or, so the two do not tie in one expression.
  EXPECT_LT(xorInfo.precedence, Operator::InfoForOperator(TokenType::Or).precedence);
  // IsOperator answers for any token type, while InfoForOperator throws for one that is no
  // operator.
  EXPECT_FALSE(Operator::IsOperator(TokenType::Comma));
  EXPECT_THAT([] { Operator::InfoForOperator(TokenType::Comma); },
              testing::ThrowsMessage<ParseException>("Comma is not a valid operator"));
}

TEST(JsonParser, ReadsValuesAndEscapes) {
  const auto wrapper = Json::JsonParser::FromJson(
      R"( [true, null, -1.5e1, "\u0041\b\r\/\n\ud83d\udc26", "never closed )");
  const auto& values = std::get<Json::Array>(wrapper.at(0).value);
  ASSERT_EQ(values.size(), 5u);
  EXPECT_TRUE(std::get<bool>(values[0]));
  EXPECT_EQ(std::get<double>(values[2]), -15);
  EXPECT_EQ(std::get<std::string>(values[3]), "A/\n🐦");
  // The string that has no end is read as null, and the values before it are kept.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(values[4]));
}

TEST_F(DialogueTest, FilesAccumulateAndKeepRawText) {
  // Keys are matched whatever their case, and a key the loader has no use for, such as position,
  // does no harm.
  EXPECT_EQ(Load(R"([{"Title": "A", "TAGS": "rawText x", "Body": "Hi", "position": {"x": 1}}])"),
            "");
  // The list of nodes may also sit inside an object, and tags may be null.
  EXPECT_EQ(Load(R"({"more": [{"title": "B", "tags": null, "body": "Ho"}]})"), "");
  EXPECT_EQ(*dialogue.GetProgram()->GetTextForNode("A"), "Hi");
  EXPECT_TRUE(dialogue.GetProgram()->FindNode("B"));
  // B does not have the tag rawText, so its text is not kept and the result is empty.
  EXPECT_FALSE(dialogue.GetProgram()->GetTextForNode("B"));
}

TEST_F(DialogueTest, ABadFileGivesAMessageAndLeavesTheProgram) {
  // The one good node, Start, that each failed load below has to leave as it was.
  ASSERT_EQ(Load("//\nHello"), "");
  const std::string node = R"({"title": "A", "tags": "", "body": "Hi"})";
  // Pairs a script with a part of its message. Places count characters from 0: in [{"é" 1}] the 1
  // stands at index 6, with é as one character, and after a million spaces and a bracket the
  // question mark stands at 1000001. The deeply nested scripts must end in a message and not
  // exhaust the stack.
  const std::pair<std::string, std::string> cases[] = {
      {" // not at the start", "JSON must begin with an object or array"},
      {"", "JSON must begin with an object or array"},
      {"[1]", "didn't match the data layout"},
      {"[null]", "In file f: Node 1 is null"},
      {"[1.2.3]", "Value '1.2.3' was not a valid JSON number"},
      {R"([{"é" 1}])", "parsing a value pair at index 6."},
      {R"([{"a": 1, "A": 2}])", "is repeated"},
      {node, "is not a list of nodes"},
      {"[" + node + R"(, {"title": "B", "body": ""}])", "Node 2 has no \"tags\""},
      // A title or a body that is no text would make a node that nothing can start, or one that
      // has lost its lines, so the file fails as it does for a missing one.
      {"[" + node + R"(, {"title": 3, "tags": "", "body": ""}])", "Node 2 has no \"title\""},
      {"[" + node + R"(, {"title": "B", "tags": "", "body": ["Hi"]}])", "Node 2 has no \"body\""},
      {"[" + node + node + "]",
       "In file f: Error reading node A: Attempted to load a node called A"},
      {"//\nAgain", "This program already contains a node named Start"},
      {Repeat("[", 100'000), "nested too deeply"},
      {Repeat(" ", 1'000'000) + "[?]", "parsing an array at index 1000001."},
      {"//\n" + Repeat("<<if 1>>", 100'000), "nested too deeply"},
      {"//\n<<if " + Repeat("1 + ", 100'000) + "1>>", "nested too deeply"},
      {"//\n<<if " + Repeat("(", 100'000) + "1>>", "Invalid token type LeftParen"},
  };
  for (const auto& [script, message] : cases) {
    EXPECT_THAT(Load(script), HasSubstr(message));
    // Some scripts hold a good node A before the bad one. The count stays at 1, so a file is taken
    // in whole or not at all.
    ASSERT_EQ(dialogue.GetProgram()->Nodes().size(), 1u) << message;
  }
  EXPECT_EQ(std::get<LineResult>(*dialogue.Run()->Next()).line.text, "Hello");
}

TEST_F(DialogueTest, ResultsCarryKeysAndPeeksSeeWhatFollows) {
  ASSERT_EQ(Load("//\nOne\n<<go>>\nTwo\n-> [auto] A\nThree\n-> B\n-> C"), "");
  const auto run = dialogue.Run();
  EXPECT_EQ(std::get<LineResult>(*run->Next()).line.key, "Start_2");
  // After the line One, the next operation is the command go, and the peek sees it without running
  // it.
  EXPECT_TRUE(dialogue.PeekNextOperationIsCommand());
  run->Next();
  run->Next();
  // The next options are a single one marked [auto], which does not count as a choice. The pair B
  // and C further down does.
  EXPECT_FALSE(dialogue.PeekNextOperationIsOptionChoice());
  // The choice has to be made before the next step, or the run stops as it does at the end of this
  // test.
  std::get<OptionSetResult>(*run->Next()).setSelectedOptionDelegate(0);
  run->Next();
  EXPECT_TRUE(dialogue.PeekNextOperationIsOptionChoice());

  const auto set = std::get<OptionSetResult>(*run->Next());
  // The runner makes the keys of the options' lines from these ids and their steps.
  EXPECT_THAT(set.options.optionKeys, ElementsAre("Start-4_0", "Start-5_0"));
  // Where the two options stand in the script, which is apart from the numbers 4 and 5 of their
  // strings.
  EXPECT_THAT(set.options.steps, ElementsAre(7, 8));
  // Two options take the indices 0 and 1, so 2 is refused and the choice stays open.
  EXPECT_THROW(set.setSelectedOptionDelegate(2), MirlException);
  // Going on without a choice gives no result and logs an error; it does not throw.
  EXPECT_FALSE(run->Next());
  EXPECT_THAT(errors, HasSubstr("Still waiting on option selection"));
}

// A row for each instruction: its operation, its operands and its line, where it has them.
std::vector<std::string> Listing(const Node& node) {
  // Indexed by the number of the operation, so the order must be that of the enum. A new operation
  // needs its name at the same place.
  constexpr std::string_view NAMES[] = {"Label",      "JumpTo",    "Jump",         "RunLine",
                                        "RunCommand", "AddOption", "ShowOptions",  "PushString",
                                        "PushNumber", "PushBool",  "PushNull",     "JumpIfFalse",
                                        "Pop",        "CallFunc",  "PushVariable", "StoreVariable",
                                        "Stop",       "RunNode",   "RunInterrupt"};
  // A null operand leaves no trace in the row, and the others bring their own leading space.
  const auto operand = [](const Value& value) -> std::string {
    if (value.Kind() == Value::Type::Null) return "";
    if (value.Kind() == Value::Type::Bool) return value.AsBool() ? " true" : " false";
    return " " + value.AsString();
  };
  std::vector<std::string> rows;
  for (const Instruction& step : node.instructions) {
    rows.push_back(std::string(NAMES[static_cast<int>(step.operation)]) +
                   operand(node.OperandA(step)) + operand(node.OperandB(step)) +
                   (step.lineNumber >= 0 ? " " + std::to_string(step.lineNumber) : ""));
  }
  return rows;
}

TEST(Compiler, NamesItsLabelsAndStringsAsItGoes) {
  Library library = StandardLibrary();
  // Takes any number of arguments, so the compiler also pushes how many there are: count(1, "a",
  // true) pushes its three values and then 3. Add has a fixed number and gets no such push.
  library.RegisterFunction("count", FunctionInfo::ANY_COUNT, [](Parameters) { return Value(); });
  // Labels are numbered in the order they are asked for, not the order they appear: an if takes L1
  // for its end and L2 for its else, though L2 stands first in the listing. Storing a variable
  // leaves the value on the stack, which is why a Pop follows.
  const struct {
    std::string source;
    std::vector<std::string> listing;
  } cases[] = {
      {"Hello", {"Label L0", "RunLine Start-0 1", "Stop"}},
      {"<<set $x += 2>>",
       {"Label L0", "PushVariable $x", "PushNumber 2", "CallFunc Add", "StoreVariable $x", "Pop",
        "Stop"}},
      {"<<if $a>>\nA\n<<else>>\nB\n<<endif>>",
       {"Label L0", "PushVariable $a", "JumpIfFalse L2skipclause", "RunLine Start-0 2",
        "JumpTo L1endif", "Label L2skipclause", "Pop", "RunLine Start-1 4", "JumpTo L1endif",
        "Label L1endif", "Stop"}},
      {"[[Yes|NodeYes]]\n[[No|NodeNo]]",
       {"Label L0", "AddOption Start-0 NodeYes 0", "AddOption Start-1 NodeNo 0", "ShowOptions",
        "RunNode"}},
      {"[[NodeB]]", {"Label L0", "RunNode NodeB", "Stop"}},
      {"-> A\n-> B <<if $x>>",
       {"Label L0", "AddOption Start-0 L2option_1 1", "PushVariable $x",
        "JumpIfFalse L4conditional_1", "AddOption Start-1 L3option_2 2", "Label L4conditional_1",
        "Pop", "ShowOptions", "Jump", "Label L2option_1", "JumpTo L1group_end", "Label L3option_2",
        "JumpTo L1group_end", "Label L1group_end", "Pop", "Stop"}},
      {"<<stop>>\n<<wait 2>>", {"Label L0", "Stop", "RunCommand wait 2", "Stop"}},
      {"<<shuffleNextOptions>>\n-> A",
       {"Label L0", "PushBool true", "StoreVariable $Mirl.ShuffleOptions", "Pop",
        "AddOption Start-0 L2option_1 2", "ShowOptions", "PushBool false",
        "StoreVariable $Mirl.ShuffleOptions", "Pop", "Jump", "Label L2option_1",
        "JumpTo L1group_end", "Label L1group_end", "Pop", "Stop"}},
      {"<<count(1, \"a\", true)>>",
       {"Label L0", "PushNumber 1", "PushString Start-0", "PushBool true", "PushNumber 3",
        "CallFunc count", "Stop"}},
  };
  for (const auto& [source, listing] : cases) {
    const Loader::NodeInfo node{"Start", source};
    // Each source is loaded by itself, with no earlier program, so its labels and strings start
    // again from 0.
    const Program program = Loader::Load({&node, 1}, library, "f");
    EXPECT_THAT(Listing(*program.FindNode("Start")), testing::ElementsAreArray(listing)) << source;
  }
}

TEST(Compiler, NumbersStringsAndLabelsAcrossTheNodesOfAFile) {
  // The strings One and Two take the numbers 0 and 1, and the raw text kept for A takes 2, so
  // Three in B becomes B-3. The labels run on as well, which gives B the label L1.
  const Loader::NodeInfo nodes[] = {{"A", "One\nTwo", "rawText"}, {"B", "Three"}};
  Program program = Loader::Load(nodes, StandardLibrary(), "f");
  EXPECT_THAT(Listing(*program.FindNode("B")), ElementsAre("Label L1", "RunLine B-3 1", "Stop"));
  EXPECT_EQ(*program.GetString("A-1"), "Two");
  EXPECT_EQ(*program.GetTextForNode("A"), "One\nTwo");
  // An unknown key gives a null pointer, so callers have to check before they read.
  EXPECT_EQ(program.GetString("A-9"), nullptr);

  // Another file's program numbers its strings from 0 again, and brings them along.
  const Loader::NodeInfo other{"C", "Four"};
  // Brings the nodes and strings of the earlier program into the new one. Keys hold the node's
  // name, so C-0 and A-0 can stand side by side.
  const Program merged = Loader::Load({&other, 1}, StandardLibrary(), "g", &program);
  EXPECT_EQ(*merged.GetString("C-0"), "Four");
  EXPECT_EQ(*merged.GetString("B-3"), "Three");
  // The new file's node comes before the ones brought along.
  EXPECT_EQ(merged.Nodes().front()->name, "C");

  Program twin;
  // Registered for a node called A, the first string gets the key A-0, which the program above
  // already uses for One.
  twin.RegisterString("Again", "A");
  EXPECT_THAT(
      [&] { twin.Include(program); },
      testing::ThrowsMessage<MirlException>("This program already contains a string with key A-0"));
}

}  // namespace
}  // namespace mirl
