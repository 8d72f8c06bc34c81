/*
 * Keeps functions in a map by name and checks the number of arguments before a call.
 * StandardLibrary fills such a map with the operators, each a small function over the values it is
 * given.
 */
#include "mirl/library.h"

#include <fmt/core.h>

#include "mirl/errors.h"

namespace mirl {

bool FunctionInfo::IsParameterCountCorrect(int count) const {
  return paramCount == count || paramCount == ANY_COUNT;
}

Value FunctionInfo::InvokeWithArray(Parameters parameters) const {
  // The operators below read p[0] and p[1] without a look at the size, so they rely on this check.
  if (!IsParameterCountCorrect(static_cast<int>(parameters.size()))) {
    throw MirlException(
        fmt::format("Incorrect number of parameters for function {} (expected {}, got {}", name,
                    paramCount, parameters.size()));
  }
  return function(parameters);
}

void Library::RegisterFunction(std::string name, int paramCount,
                               std::function<Value(Parameters)> body) {
  // The name is both the key and a part of the entry, so it is copied; only the body can be moved.
  _functions[name] = {name, paramCount, std::move(body)};
}

void Library::ImportLibrary(const Library& other) {
  // On a clash the imported function wins; other entries stay.
  for (const auto& [name, info] : other._functions) _functions[name] = info;
}

const FunctionInfo* Library::FindFunction(std::string_view name) const {
  // The map compares with std::less<>, so no string is built for the search. The pointer given out
  // stays valid while other entries come and go, until this one is erased.
  const auto found = _functions.find(name);
  return found == _functions.end() ? nullptr : &found->second;
}

const FunctionInfo& Library::GetFunction(std::string_view name) const {
  const FunctionInfo* function = FindFunction(name);
  if (!function) throw MirlException(fmt::format("{} is not a valid function", name));
  return *function;
}

Library StandardLibrary() {
  Library library;
  const auto add = [&](const char* name, int count, auto body) {
    library.RegisterFunction(name, count, body);
  };
  add("Add", 2, [](Parameters p) { return p[0] + p[1]; });
  add("Minus", 2, [](Parameters p) { return p[0] - p[1]; });
  // A name has one entry with one count, so the minus with a single operand needs a name of its
  // own.
  add("UnaryMinus", 1, [](Parameters p) { return -p[0]; });
  add("Divide", 2, [](Parameters p) { return p[0] / p[1]; });
  add("Multiply", 2, [](Parameters p) { return p[0] * p[1]; });
  add("EqualTo", 2, [](Parameters p) { return p[0].Equals(p[1]); });
  add("NotEqualTo", 2, [](Parameters p) { return !p[0].Equals(p[1]); });
  add("GreaterThan", 2, [](Parameters p) { return p[0].CompareTo(p[1]) > 0; });
  add("GreaterThanOrEqualTo", 2, [](Parameters p) { return p[0].CompareTo(p[1]) >= 0; });
  add("LessThan", 2, [](Parameters p) { return p[0].CompareTo(p[1]) < 0; });
  add("LessThanOrEqualTo", 2, [](Parameters p) { return p[0].CompareTo(p[1]) <= 0; });
  // Both operands are already values when this runs, so stopping early saves only the second
  // conversion.
  add("And", 2, [](Parameters p) { return p[0].AsBool() && p[1].AsBool(); });
  add("Or", 2, [](Parameters p) { return p[0].AsBool() || p[1].AsBool(); });
  add("Xor", 2, [](Parameters p) { return p[0].AsBool() != p[1].AsBool(); });
  add("Not", 1, [](Parameters p) { return !p[0].AsBool(); });
  return library;
}

}  // namespace mirl
