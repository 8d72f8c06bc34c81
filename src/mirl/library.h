#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

#include "mirl/value.h"

namespace mirl {

using Parameters = std::span<const Value>;

// Something that a script can call. A function with nothing to give returns the null value.
struct FunctionInfo {
  static constexpr int ANY_COUNT = -1;

  std::string name;
  int paramCount = 0;
  std::function<Value(Parameters)> function;

  bool IsParameterCountCorrect(int count) const;
  Value InvokeWithArray(Parameters parameters) const;
};

// The functions of a dialogue, by name. Operators are entries like any other, named after their
// tokens, so the machine itself knows no arithmetic.
class Library {
public:
  // Replaces any entry of the same name.
  void RegisterFunction(std::string name, int paramCount, std::function<Value(Parameters)> body);
  void ImportLibrary(const Library& other);
  void DeregisterFunction(const std::string& name) { _functions.erase(name); }

  bool FunctionExists(std::string_view name) const { return _functions.contains(name); }
  // Null when there is no such function.
  const FunctionInfo* FindFunction(std::string_view name) const;
  // Throws MirlException when there is no such function.
  const FunctionInfo& GetFunction(std::string_view name) const;

private:
  std::map<std::string, FunctionInfo, std::less<>> _functions;
};

// The fifteen operators.
Library StandardLibrary();

}  // namespace mirl
