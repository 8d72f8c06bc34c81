#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/event.h"

namespace perch {

// Only notices and errors reach the terminal, unless the log is verbose. A notice is something that
// the player should know, such as a missing sound device; an error is a fault.
enum class LogLevel { Info, Warning, Notice, Error };

// The log. Messages are fmt strings, and may carry <color=name>...</color> tags.
class Log {
public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Notice(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Notice, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  static void Write(LogLevel level, std::string_view message);

  static void SetVerbose(bool verbose);
  // Raised for every message of the current game, whatever its level.
  static Event<LogLevel, std::string_view>& EventMessage();

private:
  Event<LogLevel, std::string_view> _message;
  bool _verbose = false;
};

// Keeps what is logged while it lives, for a test to look at.
class LogCapture : public Owner {
public:
  LogCapture();
  bool Contains(std::string_view text) const;

  std::vector<std::string> Messages;  // Of every level.
  std::vector<std::string> Warnings;
  std::vector<std::string> Errors;
};

// Turns colour tags into terminal colours, or drops them.
std::string ResolveColourTags(std::string_view message, bool colours);

// Runs a callback of the game. If it throws, that is logged as an error and play goes on.
template <class F>
void Guarded(F&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Error, error.what());
  }
}

}  // namespace perch
