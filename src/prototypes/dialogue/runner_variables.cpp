/*
 * Turns a list of variables into rows and carries changes both ways. A change made in a row is
 * raised again with the variable's name and typed value, while UpdateVariable writes a value into
 * the row of that name. That second path raises no event, so a listener may call it without
 * starting a loop.
 */
#include "prototypes/dialogue/runner_variables.h"

#include <stdexcept>

namespace perch {
namespace {

// Picks the component by type. The row is still empty when returned, so Init has to follow.
RunnerVariable& AddRow(SceneObject& object, mirl::Value::Type type) {
  switch (type) {
    case mirl::Value::Type::Number: return object.Add<NumberVariable>();
    case mirl::Value::Type::String: return object.Add<StringVariable>();
    case mirl::Value::Type::Bool: return object.Add<BoolVariable>();
    case mirl::Value::Type::Null: break;
  }
  throw std::invalid_argument("The variable " + object.Name + " has no type to show");
}

}  // namespace

void RunnerVariables::SetVariables(const std::vector<VariableData>& variables) {
  for (const auto& [name, row] : _variables) row->Object().Destroy();
  _variables.clear();

  // Rows run downwards: with a PADDING of 75 they sit at 0, -75, -150.
  float y = 0;
  for (const VariableData& variable : variables) {
    RunnerVariable& row = AddRow(_parent->AddChild(variable.name, {0, y, 0}), variable.type);
    row.Init(variable.type, variable.name, variable.value, _rowLook);
    row.EventVariableChanged.Subscribe(*this, [this](RunnerVariable& changed) {
      EventVariableChanged.Raise(changed.Name, changed.TypedValue());
    });
    _variables[variable.name] = row;
    y -= PADDING;
  }
  Toggle();
}

void RunnerVariables::UpdateVariable(const std::string& name, const mirl::Value& value) {
  const auto found = _variables.find(name);
  // A name that has no row is ignored.
  if (found != _variables.end()) found->second->UpdateValue(value.AsString());
}

}  // namespace perch
