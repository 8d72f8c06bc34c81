#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace perch {

// A value read from a JSON table. Looking up what is not there gives an empty value, and every
// getter takes what to return in that case, so a reader needs no checks of its own:
//
//   for (const Data& pose : Assets::GetData("poses"))
//     Add(pose.Key(), pose["head"].AsVec3(), pose["time"].AsFloat(0.2f));
class Data {
public:
  // Throws std::runtime_error, saying where the text is at fault. Comments are allowed.
  static Data Parse(std::string_view json);

  bool Exists() const { return _kind != Kind::Empty; }
  bool IsNumber() const { return _kind == Kind::Number; }
  bool IsString() const { return _kind == Kind::String; }
  bool IsArray() const { return _kind == Kind::Array; }
  bool IsObject() const { return _kind == Kind::Object; }
  bool Has(std::string_view key) const { return (*this)[key].Exists(); }

  const Data& operator[](std::string_view key) const;
  const Data& operator[](size_t index) const;

  // The items of an array or the members of an object, in the order of the file.
  size_t Size() const { return _items.size(); }
  const Data* begin() const { return _items.data(); }
  const Data* end() const { return _items.data() + _items.size(); }
  // The name that this value has in its object.
  const std::string& Key() const { return _key; }

  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string AsString(std::string_view fallback = {}) const;
  // Vectors are arrays, whose missing parts come from the fallback; one number fills every part.
  Vec2 AsVec2(Vec2 fallback = {}) const;
  Vec3 AsVec3(Vec3 fallback = {}) const;
  // A colour is "#rrggbb", "#rrggbbaa" or an array of three or four numbers up to 1.
  Color AsColor(Color fallback = {1, 1, 1, 1}) const;
  std::vector<int> AsInts() const;
  std::vector<float> AsFloats() const;
  std::vector<std::string> AsStrings() const;

private:
  enum class Kind { Empty, Bool, Number, String, Array, Object };
  friend class DataBuilder;

  Kind _kind = Kind::Empty;
  double _number = 0;
  std::string _text;
  std::string _key;
  std::vector<Data> _items;
};

}  // namespace perch
