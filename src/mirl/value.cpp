/*
 * Implements the conversions, comparisons and arithmetic of script values. Each value holds a
 * number, a text, a bool or null, and the operators convert their operands through AsNumber and
 * AsString after checking which kinds may be mixed. Combinations that are not allowed throw
 * MirlException, whereas conversions themselves fall back to a default.
 */
#include "mirl/value.h"

#include <fmt/core.h>
#include <cmath>
#include <functional>

#include "mirl/errors.h"
#include "mirl/text.h"

namespace mirl {
namespace {

using enum Value::Type;

// A script that keeps doubling a text meets this limit long before memory runs out.
constexpr size_t MAX_TEXT_BYTES = 1 << 16;

std::string_view KindName(const Value& value) {
  // Indexed by the kind, so the names must keep the order of Value::Type.
  constexpr std::string_view NAMES[] = {"Number", "String", "Bool", "Null"};
  return NAMES[static_cast<int>(value.Kind())];
}

bool Either(const Value& a, const Value& b, Value::Type kind) {
  return a.Kind() == kind || b.Kind() == kind;
}

[[noreturn]] void Refuse(std::string_view verb, const Value& a, const Value& b) {
  throw MirlException(fmt::format("Cannot {} types {} and {}.", verb, KindName(a), KindName(b)));
}

template <class Operation>
Value Calculate(std::string_view verb, const Value& a, const Value& b, Operation operation) {
  // What passes is two numbers, or a number and a null, which counts as 0: 5 - null is 5, but null
  // - null is refused.
  if (!Either(a, b, Number) || Either(a, b, String) || Either(a, b, Bool)) Refuse(verb, a, b);
  return operation(a.AsNumber(), b.AsNumber());
}

template <class T>
int Order(const T& a, const T& b) {
  return (b < a) - (a < b);
}

std::string FormatNumber(float number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  // Negative zero equals 0 too, so it is written without its sign.
  return number == 0 ? "0" : fmt::format("{}", number);
}

}  // namespace

float Value::AsNumber() const {
  if (const auto* number = std::get_if<float>(&_datum)) return *number;
  if (const auto* string = std::get_if<std::string>(&_datum)) {
    // A text that is not wholly a number counts as 0.
    return static_cast<float>(text::ParseNumber(*string).value_or(0));
  }
  return AsBool() ? 1 : 0;
}

bool Value::AsBool() const {
  if (const auto* flag = std::get_if<bool>(&_datum)) return *flag;
  if (const auto* number = std::get_if<float>(&_datum)) return !std::isnan(*number) && *number != 0;
  // Any text but the empty one is true, even "False"; null is false.
  return Kind() == String && !std::get<std::string>(_datum).empty();
}

std::string Value::AsString() const {
  if (const auto* string = std::get_if<std::string>(&_datum)) return *string;
  if (Kind() == Number) return FormatNumber(AsNumber());
  if (Kind() == Bool) return AsBool() ? "True" : "False";
  return "null";
}

std::string Value::ToString() const {
  return fmt::format("[Value: type={}, AsNumber={}, AsBool={}, AsString={}]", KindName(*this),
                     FormatNumber(AsNumber()), Value(AsBool()).AsString(), AsString());
}

// The kind of this value decides how the other is converted, so order matters: true equals 2,
// since 2 is true as a bool, but 2 does not equal true, which is 1 as a number.
bool Value::Equals(const Value& other) const {
  if (Kind() == Number) return AsNumber() == other.AsNumber();
  if (Kind() == String) return AsString() == other.AsString();
  if (Kind() == Bool) return AsBool() == other.AsBool();
  return other.AsNumber() == 0 || !other.AsBool();
}

int Value::CompareTo(const Value& other) const {
  // Values of different kinds are ordered by their texts, so the number 10 comes before the text
  // "9".
  if (Kind() != other.Kind() || Kind() == String)
    return text::Collate(AsString(), other.AsString());
  const float a = AsNumber(), b = other.AsNumber();
  // NaN is smaller than every number.
  if (std::isnan(a) || std::isnan(b)) return std::isnan(b) - std::isnan(a);
  return Order(a, b);
}

Value operator+(const Value& a, const Value& b) {
  // One text is enough to make this a join, in which null contributes "null".
  if (Either(a, b, String)) {
    std::string joined = a.AsString() + b.AsString();
    if (joined.size() > MAX_TEXT_BYTES) throw MirlException("Cannot join texts this long.");
    return joined;
  }
  // Without a number, both must be of one kind: true + true is 2, but true + null is refused.
  if (!Either(a, b, Number) && a.Kind() != b.Kind()) Refuse("add", a, b);
  return a.AsNumber() + b.AsNumber();
}

Value operator-(const Value& a, const Value& b) {
  return Calculate("subtract", a, b, std::minus());
}

Value operator*(const Value& a, const Value& b) {
  return Calculate("multiply", a, b, std::multiplies());
}

Value operator/(const Value& a, const Value& b) {
  // Dividing by zero does not throw; it gives an infinity or NaN, which FormatNumber can write.
  return Calculate("divide", a, b, std::divides());
}

// Texts are not converted here, so negating "5" gives NaN rather than -5.
Value operator-(const Value& a) { return a.Kind() == Number ? -a.AsNumber() : NAN; }

}  // namespace mirl
