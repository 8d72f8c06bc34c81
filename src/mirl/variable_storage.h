#pragma once

#include <map>
#include <string>

#include "mirl/value.h"

namespace mirl {

// Where the variables of the scripts live. Names include their "$", and one never set reads as
// null.
class VariableStorage {
public:
  virtual ~VariableStorage() = default;

  virtual void SetValue(const std::string& name, const Value& value) { _variables[name] = value; }
  Value GetValue(const std::string& name) const {
    const auto found = _variables.find(name);
    return found == _variables.end() ? Value() : found->second;
  }
  void Clear() { _variables.clear(); }
  const std::map<std::string, Value>& Variables() const { return _variables; }

private:
  std::map<std::string, Value> _variables;
};

}  // namespace mirl
