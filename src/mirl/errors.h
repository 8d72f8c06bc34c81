#pragma once

#include <stdexcept>

namespace mirl {

// Every failure of the language, while loading or while running, is a MirlException.
struct MirlException : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct InvalidJsonException : MirlException {
  using MirlException::MirlException;
};

struct TokeniserException : MirlException {
  using MirlException::MirlException;
};

struct ParseException : MirlException {
  using MirlException::MirlException;
};

// Nothing may nest deeper than this, so that no script can overflow the stack.
inline constexpr int MAX_NESTING = 200;

}  // namespace mirl
