/*
 * Checks how a script's JSON array of nodes is searched by tag and title, and read into lines.
 * Each lookup takes the raw text, so the tests share one constant and need no setup.
 */
#include "speech/json_helper.h"

#include <gmock/gmock.h>

namespace perch::JsonHelper {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The repeated title, the double space and the absent fields are deliberate: the cases below
// depend on each of them.
constexpr std::string_view SCRIPT = R"([
  {"title": "Both", "tags": "Age2 Demo", "body": "One\n\nThree\n"},
  {"title": "Spaced", "tags": "Demo  Age2", "body": "Hi"},
  {"title": "Demo", "tags": "Demo", "body": ""},
  {"title": "Both", "tags": "Demo Age2", "body": "Again"},
  {"title": "Bare"}
])";

// A node must carry all the tags, in whatever order, and a repeated title is listed once at its
// first place. Tags split at every single space, so "Demo  Age2" also holds an empty tag, which is
// why asking for "" finds only "Spaced". An empty list matches every node.
TEST(JsonParser, FindsTheNodesThatCarryEveryTagOnce) {
  const struct {
    std::vector<std::string> tags;
    std::vector<std::string> titles;
  } cases[] = {
      {{"Demo", "Age2"}, {"Both", "Spaced"}},   {{"Age2", "Demo"}, {"Both", "Spaced"}},
      {{"Demo"}, {"Both", "Spaced", "Demo"}},   {{"Demo", ""}, {"Spaced"}},
      {{}, {"Both", "Spaced", "Demo", "Bare"}},
  };
  for (const auto& [tags, titles] : cases) {
    EXPECT_EQ(JsonParser::GetNodeTitlesWithTags(SCRIPT, tags), titles)
        << testing::PrintToString(tags);
  }
}

// Blank lines survive, and the closing newline yields one last empty line. Titles match whole and
// by case.
TEST(JsonParser, ReadsTheLinesOfTheFirstNodeOfATitle) {
  EXPECT_THAT(JsonParser::GetNodeLines(SCRIPT, "Both"),
              testing::Optional(ElementsAre("One", "", "Three", "")));
  EXPECT_EQ(JsonParser::GetNodeLines(SCRIPT, "both"), std::nullopt);
  EXPECT_TRUE(JsonParser::NodeExists(SCRIPT, "Bare"));
  EXPECT_FALSE(JsonParser::NodeExists(SCRIPT, "Bar"));
  const JsonParser::MirlScript script = JsonParser::MirlScript::CreateFromJSON(SCRIPT);
  ASSERT_EQ(script.nodes.size(), 5u);
  EXPECT_EQ(script.nodes[4].tags, "");
}

// Empty, truncated and wrongly shaped JSON all give an empty result instead of a failure.
TEST(JsonParser, ATextThatIsNoNodeListHasNoNodes) {
  for (std::string_view text : {"", "{\"nodes\": []}", "[1, 2", "null"}) {
    EXPECT_THAT(JsonParser::MirlScript::CreateFromJSON(text).nodes, IsEmpty()) << text;
    EXPECT_THAT(JsonParser::GetNodeNames(text), IsEmpty()) << text;
  }
}

}  // namespace
}  // namespace perch::JsonHelper
