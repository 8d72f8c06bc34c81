#pragma once

#include <map>
#include <vector>

#include "dialogue/example_variable_storage.h"
#include "prototypes/dialogue/runner_variable.h"

namespace perch {

// A panel that lists script variables, and lets a developer change them.
class RunnerVariables : public Component {
public:
  // From one row to the next.
  static constexpr float PADDING = 75;

  // The rows hang under `parent`, which is also what the panel shows and hides.
  RunnerVariables(SceneObject& parent, Template rowLook)
      : _parent(parent), _rowLook(std::move(rowLook)) {}

  // Replaces the rows, and then toggles the panel. Throws for a variable of the null type.
  void SetVariables(const std::vector<VariableData>& variables);
  void UpdateVariable(const std::string& name, const mirl::Value& value);
  void Toggle() { _parent->SetActive(!_parent->Active()); }

  Event<const std::string&, const mirl::Value&> EventVariableChanged;

private:
  Ref<SceneObject> _parent;
  Template _rowLook;
  std::map<std::string, Ref<RunnerVariable>> _variables;
};

}  // namespace perch
