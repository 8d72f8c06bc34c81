/*
 * Builds a row's labels and button, then moves its value along two paths. A value from outside
 * enters through UpdateValue, which shows and stores it and raises nothing. A change made in the
 * panel goes through Change, which calls the same UpdateValue and then raises
 * EventVariableChanged. Value stays text throughout, and TypedValue converts it when asked. Init
 * must run first, because showing a value needs the label it finds.
 */
#include "prototypes/dialogue/runner_variable.h"

#include "core/util/parse_utils.h"
#include "core/util/text_utils.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "speech/input_text_field.h"

namespace perch {
namespace {

constexpr int LONGEST_VALUE = 24;

// Scripts write "True", and the panel "true".
bool ReadsAsTrue(std::string_view text) { return TextUtils::ToLower(text) == "true"; }

}  // namespace

void RunnerVariable::Init(mirl::Value::Type type, std::string name, std::string value,
                          const Template& look) {
  Type = type;
  Name = std::move(name);
  SceneObject& row = Object().Instantiate("Row", look);
  const auto labels = row.GetAllInChildren<TextLabel>();
  labels.at(0)->SetText(RichText::Literal(Name));
  _valueLabel = labels.at(1);
  row.GetInChildren<Button>()->EventClick.Subscribe(*this, &RunnerVariable::HandlePressed);
  // Virtual, and the overrides write to _valueLabel or build a field on it, so this must follow
  // the lookup of the labels.
  UpdateValue(std::move(value));
}

mirl::Value RunnerVariable::TypedValue() const {
  switch (Type) {
    case mirl::Value::Type::Bool: return ReadsAsTrue(Value);
    case mirl::Value::Type::String: return Value;
    case mirl::Value::Type::Number:
      // Text that does not parse counts as 0, so a row left at a lone minus still yields a number.
      return ParseUtils::ParseFloatCultureInvariant(Value).value_or(0.f);
    case mirl::Value::Type::Null: break;
  }
  return {};
}

void RunnerVariable::Change(std::string value) {
  UpdateValue(std::move(value));
  EventVariableChanged.Raise(*this);
}

void BoolVariable::UpdateValue(std::string value) {
  _valueLabel->SetText(ReadsAsTrue(value) ? "true" : "false");
  RunnerVariable::UpdateValue(std::move(value));
}

// Whatever does not read as "true" counts as false, so a press on "TRUE" gives "false", and one on
// "yes" gives "true".
void BoolVariable::HandlePressed() { Change(ReadsAsTrue(Value) ? "false" : "true"); }

void StringVariable::UpdateValue(std::string value) {
  Field().SetString(value);
  RunnerVariable::UpdateValue(std::move(value));
}

void StringVariable::HandlePressed() { Field().StartEditing(false, false); }

// Made on first use, which is the UpdateValue within Init. Later calls find the same field, so the
// two handlers are subscribed once.
InputTextField& StringVariable::Field() {
  if (auto* field = Object().Get<InputTextField>()) return *field;
  auto& field =
      Object().Add<InputTextField>({.cursorColour = _valueLabel->GetColor()}, *_valueLabel);
  field.Init(LONGEST_VALUE, LONGEST_VALUE, "");
  field.OnChange.Subscribe(*this, &StringVariable::HandleTyped);
  field.OnDoneEditing.Subscribe(*this, [this](InputTextField& done) { Change(done.String()); });
  return field;
}

void NumberVariable::HandleTyped(InputTextField& field) {
  // A lone minus is on its way to being a number.
  if (field.String() != "-" && !ParseUtils::ParseFloatCultureInvariant(field.String())) {
    // The whole text goes, not just the last character typed.
    field.SetString("");
  }
  // Keeps Value in step while typing. Listeners hear of it when editing is done, through Change.
  Value = field.String();
}

}  // namespace perch
