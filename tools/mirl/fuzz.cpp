// Any bytes at all must give a program or a message, and any program must run to an end or fail
// with a message. Start the fuzzer from the language's own tests:
//
//   mkdir corpus && build/bin/mirl_fuzz -max_total_time=600 corpus tests/mirl/scripts

#include <cstdint>

#include "mirl/dialogue.h"
#include "mirl/errors.h"
#include "mirl/transcript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto ignore = [](const std::string&) {};
  mirl::VariableStorage variables;
  mirl::Dialogue dialogue(variables, ignore, ignore);
  dialogue.RandomBelow = [size](int count) { return static_cast<int>(size % count); };
  const int choices[] = {static_cast<int>(size % 3), static_cast<int>(size / 3 % 2)};
  try {
    dialogue.LoadString({reinterpret_cast<const char*>(data), size}, "fuzz");
    for (const auto& node : dialogue.GetProgram()->Nodes()) {
      mirl::Transcribe(dialogue, node->name, choices, ignore, 100);
    }
  } catch (const mirl::MirlException&) {
    // A message is a good answer to a bad script.
  }
  return 0;
}
