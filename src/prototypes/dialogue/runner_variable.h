#pragma once

#include <string>

#include "engine/scene/component.h"
#include "mirl/value.h"

namespace perch {

class InputTextField;
class TextLabel;

// One row of the variable panel: a script variable's name, and its value as a text that can be
// changed. A row's look holds a label for the name, then one for the value, and a Button.
class RunnerVariable : public Component {
public:
  virtual void Init(mirl::Value::Type type, std::string name, std::string value,
                    const Template& look);
  virtual void UpdateValue(std::string value) { Value = std::move(value); }
  // The text, read as the row's type.
  mirl::Value TypedValue() const;

  mirl::Value::Type Type = mirl::Value::Type::Null;
  std::string Name;
  std::string Value;
  Event<RunnerVariable&> EventVariableChanged;

protected:
  virtual void HandlePressed() = 0;
  void Change(std::string value);

  Ref<TextLabel> _valueLabel;
};

// A press chooses the other of its two values.
class BoolVariable : public RunnerVariable {
public:
  void UpdateValue(std::string value) override;

private:
  void HandlePressed() override;
};

// A press starts typing.
class StringVariable : public RunnerVariable {
public:
  void UpdateValue(std::string value) override;

protected:
  virtual void HandleTyped(InputTextField&) {}

private:
  void HandlePressed() override;
  InputTextField& Field();
};

// Clears whatever is typed that is no number.
class NumberVariable : public StringVariable {
  void HandleTyped(InputTextField& field) override;
};

}  // namespace perch
