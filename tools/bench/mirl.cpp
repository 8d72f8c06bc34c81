// How long a script takes to load. Ten times the nodes should take about ten times as long.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "mirl/dialogue.h"

namespace {

// Twenty lines, with the text, conditions, commands and options of a busy talk.
constexpr const char* NODE = R"({{"title": "Node{0}", "tags": "", "body": ")"
                             R"(I counted the leaves today, and there were {0}.\n)"
                             R"(I got to eleven, and then one fell off.\n)"
                             R"(<<set $count to $count + {0} * 2>>\n)"
                             R"(<<if $count > 10 and not visited(\"Node{0}\")>>\n)"
                             R"(That is more than yesterday, I think.\n<<else>>\n)"
                             R"(That is about the same as it was before.\n<<endif>>\n)"
                             R"(<<wait 1.5>>\nDoes it still count?\n)"
                             R"(-> It still counts\n    Then I will go and tell it so.\n)"
                             R"(    <<set $told to true>>\n-> It's a floor now\n)"
                             R"(    Oh. I have been standing on so many.\n    <<blush>>\n)"
                             R"(-> [say nothing 8]\n    That is what the leaf said.\n)"
                             R"(Anyway, I shall count them again tomorrow.\n)"
                             R"(You can hold my place."}})";

// The script is built before the timed loop, so only the loading is measured.
void LoadScript(benchmark::State& state) {
  std::vector<std::string> nodes;
  // NODE is a format string: {0} becomes the node's number, which gives each node its own title,
  // and the doubled braces come out as the single ones of a JSON object.
  for (int i = 0; i < state.range(); ++i) nodes.push_back(fmt::format(NODE, i));
  const std::string script = fmt::format("[{}]", fmt::join(nodes, ","));
  for (auto _ : state) {
    // A new storage and a new dialogue in each pass make every load start from nothing. Making and
    // destroying them is timed as well.
    mirl::VariableStorage variables;
    // An error marks the benchmark as failed, so a script that does not load cannot pass for a
    // quick one.
    mirl::Dialogue dialogue(
        variables, [](const std::string&) {},
        [&](const std::string& error) { state.SkipWithError(error.c_str()); });
    dialogue.LoadString(script, "bench");
  }
}
// The argument is the number of nodes that state.range() returns.
BENCHMARK(LoadScript)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
