/*
 * Plays a node from start to end and writes what it delivers as rows of trimmed text. Interrupts
 * and completed nodes produce no row, yet they count towards the limit.
 */
#include "mirl/transcript.h"

#include <fmt/core.h>

#include "mirl/dialogue.h"
#include "mirl/errors.h"
#include "mirl/text.h"

namespace mirl {

void Transcribe(Dialogue& dialogue, const std::string& node, std::span<const int> choices,
                const std::function<void(const std::string&)>& row, int maxResults) {
  const auto write = [&](std::string_view kind, std::string_view words) {
    row(fmt::format("{}: {}", kind, text::Trim(words)));
  };
  const auto run = dialogue.Run(node);
  size_t choicesMade = 0;
  while (const auto result = run->Next()) {
    // The check comes after a result has arrived, so a run of exactly maxResults results passes
    // and one more throws.
    if (maxResults-- == 0) throw MirlException("The run does not come to an end");
    if (const auto* said = std::get_if<LineResult>(&*result)) {
      write("line", said->line.text);
    } else if (const auto* given = std::get_if<CommandResult>(&*result)) {
      write("command", given->command);
    } else if (const auto* set = std::get_if<OptionSetResult>(&*result)) {
      for (const std::string& option : set->options.options) write("option", option);
      // The choice has to be made before the loop asks for the next result.
      set->setSelectedOptionDelegate(choicesMade < choices.size() ? choices[choicesMade++] : 0);
    }
  }
}

}  // namespace mirl
