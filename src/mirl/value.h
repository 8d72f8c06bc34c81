#pragma once

#include <string>
#include <variant>

namespace mirl {

// What a script computes with: a number, a text, a bool or null. Any kind converts to any other,
// the same way in every locale. An operator that makes no sense for its operands throws
// MirlException.
class Value {
public:
  enum class Type { Number, String, Bool, Null };

  Value() : _datum(std::monostate()) {}
  Value(float number) : _datum(number) {}
  Value(int number) : _datum(static_cast<float>(number)) {}
  Value(bool flag) : _datum(flag) {}
  Value(std::string text) : _datum(std::move(text)) {}
  Value(const char* text) : _datum(std::string(text)) {}

  Type Kind() const { return static_cast<Type>(_datum.index()); }
  float AsNumber() const;
  bool AsBool() const;
  std::string AsString() const;
  // The text of a string without a copy; null for the other kinds.
  const std::string* IfString() const { return std::get_if<std::string>(&_datum); }
  std::string ToString() const;

  // The kind of this value decides how the two are compared, so equality is not symmetric.
  bool Equals(const Value& other) const;
  // Gives -1, 0 or 1. Values of different kinds are compared as texts.
  int CompareTo(const Value& other) const;

private:
  std::variant<float, std::string, bool, std::monostate> _datum;
};

Value operator+(const Value& a, const Value& b);
Value operator-(const Value& a, const Value& b);
Value operator*(const Value& a, const Value& b);
Value operator/(const Value& a, const Value& b);
Value operator-(const Value& a);

}  // namespace mirl
