/*
 * Turns a message into coloured terminal text and passes it on to the game's listeners. The level
 * methods all go through Write, which asks the current App for its Log, prints if the level or the
 * verbose flag allows, then raises the message with its colour tags still in it. With no App it
 * can still print, but no event is raised. LogCapture is one listener of that event.
 */
#include "engine/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/ansicolor_sink.h>

#include <algorithm>

#include "engine/app.h"

namespace perch {
namespace {

// A name that is not in the table gives bold, so the text still stands out.
std::string_view TerminalColour(std::string_view name) {
  static constexpr std::pair<std::string_view, std::string_view> COLOURS[] = {
      {"red", "\033[91m"},     {"green", "\033[32m"},  {"lime", "\033[92m"}, {"yellow", "\033[93m"},
      {"orange", "\033[33m"},  {"blue", "\033[94m"},   {"teal", "\033[36m"}, {"aqua", "\033[96m"},
      {"magenta", "\033[95m"}, {"purple", "\033[35m"}, {"cyan", "\033[96m"}, {"grey", "\033[90m"}};
  for (const auto& [known, code] : COLOURS) {
    if (known == name) return code;
  }
  return "\033[1m";
}

void Print(LogLevel level, std::string_view message, bool verbose) {
  static const auto sink = std::make_shared<spdlog::sinks::ansicolor_stderr_sink_mt>();
  static constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn,
                                                         spdlog::level::warn, spdlog::level::err};
  // The sink is made once and shared, but the logger is new for each call, so the pattern follows
  // the verbose flag of that message.
  spdlog::logger terminal("perch", sink);
  terminal.set_pattern(verbose ? "%T.%e %^%L%$ %v" : "%^%n:%$ %v");
  // Where the sink's output takes no colours, the tags are dropped instead of showing up as escape
  // codes.
  terminal.log(LEVELS[static_cast<int>(level)], ResolveColourTags(message, sink->should_color()));
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  const Log* log = App::Exists() ? App::Current().Find<Log>() : nullptr;
  const bool verbose = log && log->_verbose;
  if (verbose || level >= LogLevel::Notice) Print(level, message, verbose);
  if (log) log->_message.Raise(level, message);
}

void Log::SetVerbose(bool verbose) { App::Current().Get<Log>()._verbose = verbose; }

Event<LogLevel, std::string_view>& Log::EventMessage() {
  return App::Current().Get<Log>()._message;
}

LogCapture::LogCapture() {
  Log::EventMessage().Subscribe(*this, [this](LogLevel level, std::string_view message) {
    // The view is copied into a string, since the text need not outlive the call. A notice goes
    // into Messages alone.
    Messages.emplace_back(message);
    if (level == LogLevel::Warning) Warnings.emplace_back(message);
    if (level == LogLevel::Error) Errors.emplace_back(message);
  });
}

bool LogCapture::Contains(std::string_view text) const {
  return std::ranges::any_of(
      Messages, [&](const std::string& message) { return message.find(text) != message.npos; });
}

std::string ResolveColourTags(std::string_view message, bool colours) {
  static constexpr std::string_view OPEN = "<color=";
  static constexpr std::string_view CLOSE = "</color>";
  std::string text;
  // Each round takes a whole tag or one character off the front. For an opening tag with the name
  // red, '>' is at 10 and the name is the 3 characters from 7. An opening tag with no '>' after it
  // is copied as plain text.
  while (!message.empty()) {
    if (message.starts_with(CLOSE)) {
      if (colours) text += "\033[0m";
      message.remove_prefix(CLOSE.size());
    } else if (const size_t end = message.starts_with(OPEN) ? message.find('>') : message.npos;
               end != message.npos) {
      if (colours) text += TerminalColour(message.substr(OPEN.size(), end - OPEN.size()));
      message.remove_prefix(end + 1);
    } else {
      text += message.front();
      message.remove_prefix(1);
    }
  }
  return text;
}

}  // namespace perch
