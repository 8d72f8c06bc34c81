/*
 * Turns defaults written as text into typed variables, and logs and announces each value that is
 * set.
 */
#include "dialogue/example_variable_storage.h"

#include "engine/log.h"
#include "mirl/text.h"

namespace perch {
namespace {

mirl::Value ValueOf(const VariableData& variable) {
  using enum mirl::Value::Type;
  switch (variable.type) {
    case Number: return mirl::Value(variable.value).AsNumber();
    case String: return variable.value;
    // Case and outer spaces do not matter: " True " is true, but "1" is false.
    case Bool: return mirl::text::ToLower(mirl::text::Trim(variable.value)) == "true";
    case Null: break;
  }
  return {};
}

}  // namespace

void ExampleVariableStorage::SetValue(const std::string& name, const mirl::Value& value) {
  Log::Info("<color=blue>SETTING {} to {}</color>", name, value.AsString());
  VariableStorage::SetValue(name, value);
  // Raised after the store has changed, so a listener that reads the variable finds the new value.
  EventVariableUpdated.Raise(name, value);
}

void ExampleVariableStorage::ResetToDefaults() {
  Clear();
  for (const VariableData& each : DefaultVariables) SetValue("$" + each.name, ValueOf(each));
}

std::string ExampleVariableStorage::DebugText() const {
  std::string text;
  for (const auto& [name, value] : Variables()) text += name + " = " + value.ToString() + "\n";
  return text;
}

}  // namespace perch
