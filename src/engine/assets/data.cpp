/*
 * Copies parsed JSON into a tree of Data values and answers typed lookups on it. DataBuilder fills
 * the private fields, recursing into arrays and objects; after that the getters only read them. A
 * lookup that misses returns one shared empty value, whose own lookups miss as well, so a chain of
 * them ends in the caller's fallback.
 */
#include "engine/assets/data.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace perch {

class DataBuilder {
public:
  static Data From(const nlohmann::ordered_json& json) {
    Data data;
    // A null matches no branch and stays Empty, so Has reports its key as absent.
    if (json.is_boolean()) {
      data._kind = Data::Kind::Bool;
      data._number = json.get<bool>();
    } else if (json.is_number()) {
      data._kind = Data::Kind::Number;
      data._number = json.get<double>();
    } else if (json.is_string()) {
      data._kind = Data::Kind::String;
      data._text = json.get<std::string>();
    } else if (json.is_structured()) {
      data._kind = json.is_array() ? Data::Kind::Array : Data::Kind::Object;
      data._items.reserve(json.size());
      for (auto item = json.begin(); item != json.end(); ++item) {
        data._items.push_back(From(*item));
        if (json.is_object()) data._items.back()._key = item.key();
      }
    }
    return data;
  }
};

namespace {

const Data NOTHING;

template <int N>
glm::vec<N, float> AsVector(const Data& data, glm::vec<N, float> fallback) {
  // With fallback (1, 2, 3), [5] gives (5, 2, 3), while a plain 4 has no items and gives (4, 4,
  // 4).
  for (int i = 0; i < N; ++i) fallback[i] = data[i].AsFloat(data.AsFloat(fallback[i]));
  return fallback;
}

template <class T>
std::vector<T> AsList(const Data& data, auto read) {
  std::vector<T> list;
  // An item of the wrong kind becomes T{} and is not skipped, so positions still match the file.
  for (const Data& item : data) list.push_back(std::invoke(read, item, T{}));
  return list;
}

}  // namespace

Data Data::Parse(std::string_view json) {
  try {
    return DataBuilder::From(nlohmann::ordered_json::parse(json, nullptr, true, true));
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(error.what());
  }
}

const Data& Data::operator[](std::string_view key) const {
  // Items of an array have no _key set, so IsObject keeps a lookup with an empty key from finding
  // the first.
  const auto found = std::ranges::find(_items, key, &Data::_key);
  return found != _items.end() && IsObject() ? *found : NOTHING;
}

const Data& Data::operator[](size_t index) const {
  return index < _items.size() ? _items[index] : NOTHING;
}

bool Data::AsBool(bool fallback) const { return _kind == Kind::Bool ? _number != 0 : fallback; }
int Data::AsInt(int fallback) const { return static_cast<int>(AsDouble(fallback)); }
float Data::AsFloat(float fallback) const { return static_cast<float>(AsDouble(fallback)); }
double Data::AsDouble(double fallback) const { return IsNumber() ? _number : fallback; }

std::string Data::AsString(std::string_view fallback) const {
  return IsString() ? _text : std::string(fallback);
}

Vec2 Data::AsVec2(Vec2 fallback) const { return AsVector(*this, fallback); }
Vec3 Data::AsVec3(Vec3 fallback) const { return AsVector(*this, fallback); }

Color Data::AsColor(Color fallback) const {
  if (IsArray()) return AsVector(*this, WithAlpha(fallback, 1));
  if (!_text.starts_with('#') || (_text.size() != 7 && _text.size() != 9)) return fallback;
  uint32_t hex = 0;
  const char* end = _text.data() + _text.size();
  // Parsing stops at the first character that is not a hex digit, so "#12x456" gives the fallback.
  if (std::from_chars(_text.data() + 1, end, hex, 16).ptr != end) return fallback;
  // "#ff800080" becomes Rgb(0xff8000) with alpha 0x80 / 255, about 0.5.
  return _text.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, (hex & 0xff) / 255.0f);
}

std::vector<int> Data::AsInts() const { return AsList<int>(*this, &Data::AsInt); }
std::vector<float> Data::AsFloats() const { return AsList<float>(*this, &Data::AsFloat); }
std::vector<std::string> Data::AsStrings() const {
  return AsList<std::string>(*this, &Data::AsString);
}

}  // namespace perch
