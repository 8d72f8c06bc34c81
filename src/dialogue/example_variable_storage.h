#pragma once

#include <vector>

#include "engine/async/event.h"
#include "mirl/variable_storage.h"

namespace perch {

// A variable as a developer writes it down.
struct VariableData {
  std::string name;
  std::string value;
  mirl::Value::Type type;
};

// The variables of the scripts. They start out as the defaults, and last for one run of the game.
class ExampleVariableStorage : public mirl::VariableStorage {
public:
  void SetValue(const std::string& name, const mirl::Value& value) override;
  // A default whose text does not fit its type gives 0 or false.
  void ResetToDefaults();
  // A line for each variable.
  std::string DebugText() const;

  // Named without their "$".
  std::vector<VariableData> DefaultVariables;
  Event<const std::string&, const mirl::Value&> EventVariableUpdated;
};

}  // namespace perch
