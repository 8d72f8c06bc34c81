#pragma once

#include "engine/async/event.h"
#include "engine/log.h"
#include "mirl/variable_storage.h"

namespace perch {

// The variables of the scripts. They start out empty, and last for one run of the game.
class ExampleVariableStorage : public mirl::VariableStorage {
public:
  void SetValue(const std::string& name, const mirl::Value& value) override {
    Log::Info("<color=blue>SETTING {} to {}</color>", name, value.AsString());
    VariableStorage::SetValue(name, value);
    EventVariableUpdated.Raise(name, value);
  }

  Event<const std::string&, const mirl::Value&> EventVariableUpdated;
};

}  // namespace perch
