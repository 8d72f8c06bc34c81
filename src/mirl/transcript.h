#pragma once

#include <functional>
#include <span>
#include <string>

namespace mirl {

class Dialogue;

// Runs a node with no game around it, and hands over a row for each "line: ", "option: " and
// "command: ". It makes the given choices in turn, and takes option 0 once they run out. A run that
// gives more than `maxResults` results is taken to be endless, and throws MirlException.
void Transcribe(Dialogue& dialogue, const std::string& node, std::span<const int> choices,
                const std::function<void(const std::string&)>& row, int maxResults = 100'000);

}  // namespace mirl
