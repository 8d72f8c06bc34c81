#pragma once

#include <string>
#include <string_view>

namespace perch {

// Reads the brackets in the text of an option.
struct DialogueHelper {
  struct Parts {
    std::string Shown;  // On the button.
    std::string Rest;
  };

  // Splits "[shown] rest". Without a closed bracket both parts are the whole line.
  static Parts Extract(std::string_view fullLine);
  // The first number in "[say nothing 6]", or the default wait.
  static float ExtractSayNothingTimer(std::string_view text);
};

}  // namespace perch
