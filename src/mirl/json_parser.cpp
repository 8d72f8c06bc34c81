#include "mirl/json_parser.h"

#include <fmt/core.h>
#include <algorithm>
#include <charconv>
#include <set>
#include <span>

#include "mirl/errors.h"
#include "mirl/text.h"

namespace mirl::Json {
namespace {

constexpr std::string_view SKIPPED = "\b\t\n\f\r /\\";
constexpr std::string_view NUMBER_CHARACTERS = "+-.0123456789Ee";

// Whether the last member's key is one of the others'. Most objects are nodes of a few members,
// among which a search costs less than a set of keys; a larger object fills the set once.
bool IsRepeated(const Object& object, std::set<std::string>& keys) {
  constexpr size_t SEARCHED = 8;
  const auto others = std::span(object).first(object.size() - 1);
  const std::string& key = object.back().key;
  if (object.size() <= SEARCHED) {
    return std::ranges::find(others, key, &Member::key) != others.end();
  }
  if (keys.empty()) {
    for (const Member& member : others) keys.insert(member.key);
  }
  return !keys.insert(key).second;
}

}  // namespace

Object JsonParser::FromJson(std::string_view json) {
  JsonParser parser(json);
  parser.SkipToToken();
  if (parser.Accept("{")) return parser.ReadObject(1);
  if (!parser.Accept("[")) throw InvalidJsonException("JSON must begin with an object or array");
  Object wrapper;
  wrapper.push_back({"array0", parser.ReadArray(1)});
  return wrapper;
}

bool JsonParser::SkipToToken() {
  _position = std::min(_json.find_first_not_of(SKIPPED, _position), _json.size());
  return _position < _json.size();
}

bool JsonParser::Accept(std::string_view token) {
  if (!_json.substr(_position).starts_with(token)) return false;
  _position += token.size();
  return true;
}

JsonValue JsonParser::ReadValue(int depth, std::string_view within) {
  if (depth > MAX_NESTING) {
    throw InvalidJsonException(fmt::format("JSON is nested too deeply at index {}.", Index()));
  }
  if (!SkipToToken()) Fail(within);
  if (Accept("\"")) return ReadString();
  if (Accept("{")) return ReadObject(depth + 1);
  if (Accept("[")) return ReadArray(depth + 1);
  if (Accept("true")) return true;
  if (Accept("false")) return false;
  if (Accept("null")) return {};
  if (NUMBER_CHARACTERS.find(_json[_position]) == std::string_view::npos) Fail(within);
  return ReadNumber();
}

Object JsonParser::ReadObject(int depth) {
  Object object;
  object.reserve(4);  // The members of a node.
  std::set<std::string> keys;
  while (SkipToToken() && !Accept("}")) {
    if (Accept(",")) continue;
    const char next = _json[_position];
    if (next == '{' || next == '[') {
      object.push_back({fmt::format("{}{}", next == '{' ? "object" : "array", object.size()),
                        ReadValue(depth, "an object")});
    } else {
      object.push_back(ReadMember(depth));
    }
    if (IsRepeated(object, keys)) {
      throw MirlException(
          fmt::format("The key \"{}\" is repeated before index {}.", object.back().key, Index()));
    }
  }
  return object;
}

Member JsonParser::ReadMember(int depth) {
  if (!Accept("\"")) Fail("an object");
  const JsonValue key = ReadString();
  // A key with no closing quote runs to the end of the text, so no colon can follow it.
  if (!SkipToToken() || !Accept(":")) Fail("a value pair");
  return {text::ToLower(std::get<std::string>(key)), ReadValue(depth, "a value")};
}

Array JsonParser::ReadArray(int depth) {
  Array array;
  while (SkipToToken() && !Accept("]")) {
    if (Accept(",") || Accept(":") || Accept("}")) continue;
    array.push_back(ReadValue(depth, "an array"));
  }
  return array;
}

// A quote ends the string unless an odd number of backslashes stands before it.
size_t JsonParser::FindClosingQuote() const {
  for (size_t quote = _json.find('"', _position); quote != std::string_view::npos;
       quote = _json.find('"', quote + 1)) {
    size_t backslashes = 0;
    while (quote - backslashes > _position && _json[quote - backslashes - 1] == '\\') ++backslashes;
    if (backslashes % 2 == 0) return quote;
  }
  return std::string_view::npos;
}

// The closing quote is found first, so that the text is made in one piece, and only up to there
// is a backslash looked for. A string with no end runs to the end of the text.
JsonValue JsonParser::ReadString() {
  const size_t end = FindClosingQuote();
  const std::string_view text = _json.substr(0, end);
  std::string string;
  string.reserve(text.size() - _position);
  while (true) {
    const size_t start = _position;
    _position = std::min(text.find('\\', start), text.size());
    string += text.substr(start, _position - start);
    if (_position == _json.size()) return {};
    if (_position++ == end) return string;
    if (_position < _json.size()) ReadEscape(string);
  }
}

void JsonParser::ReadEscape(std::string& into) {
  switch (const char escaped = _json[_position++]) {
    case '"':
    case '/':
    case '\\': into += escaped; break;
    case 'n': into += '\n'; break;
    case 't': into += '\t'; break;
    case 'u': {
      if (_position + 4 >= _json.size()) break;
      char32_t code = ReadHex();
      if (code >> 10 == 0xD800 >> 10 && Accept("\\u")) {
        code = 0x10000 + ((code & 0x3FF) << 10 | (ReadHex() & 0x3FF));
      }
      text::AppendUtf8(into, code >= 0xD800 && code < 0xE000 ? 0xFFFD : code);
      break;
    }
    default:
      // Any other escaped character is dropped, with all of its bytes.
      while (_position < _json.size() && (_json[_position] & 0xC0) == 0x80) ++_position;
  }
}

char32_t JsonParser::ReadHex() {
  const std::string_view digits = _json.substr(_position, 4);
  unsigned code = 0;
  const char* stop = std::from_chars(digits.data(), digits.data() + digits.size(), code, 16).ptr;
  if (stop - digits.data() != 4) Fail("a value");
  _position += 4;
  return code;
}

double JsonParser::ReadNumber() {
  const std::string_view rest = _json.substr(_position);
  const std::string_view digits = rest.substr(0, rest.find_first_not_of(NUMBER_CHARACTERS));
  _position += digits.size();
  if (const auto number = text::ParseNumber(digits)) return *number;
  throw InvalidJsonException(fmt::format("Value '{}' was not a valid JSON number", digits));
}

int JsonParser::Index() const { return text::Width(_json.substr(0, _position)); }

void JsonParser::Fail(std::string_view within) const {
  throw InvalidJsonException(
      fmt::format("Invalid JSON found while parsing {} at index {}.", within, Index()));
}

}  // namespace mirl::Json
