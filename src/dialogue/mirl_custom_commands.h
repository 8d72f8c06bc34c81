#pragma once

#include <string_view>

#include "mirl/results.h"

namespace perch {

// The words of the scripts that code outside the command table must know too. The table itself is
// in command_processor.cpp.
struct MirlCustomCommands {
  // Option markers: chosen by staying silent, and taken without the player.
  static constexpr std::string_view SAY_NOTHING = "[say nothing";
  static constexpr std::string_view AUTO = mirl::AUTO_OPTION;

  static constexpr const char* WAIT = "wait";
  static constexpr const char* WAIT_CLEAR = "waitclear";
  static constexpr const char* MOVE = "move";
  static constexpr const char* NOTIF_AUTH = "notifauth";
  static constexpr const char* BLUSHING = "blush";
  static constexpr const char* STOP_BLUSH = "stopblush";
  static constexpr const char* PAUSE_SHY = "pauseshy";
  static constexpr const char* UNPAUSE_SHY = "unpauseshy";
};

}  // namespace perch
