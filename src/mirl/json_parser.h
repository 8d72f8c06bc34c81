#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mirl::Json {

struct Member;
struct JsonValue;
using Array = std::vector<JsonValue>;
using Object = std::vector<Member>;

struct JsonValue : std::variant<std::monostate, bool, double, std::string, Array, Object> {
  using variant::variant;
};

// Keys are matched without regard to case, so they are kept in lower case.
struct Member {
  std::string key;
  JsonValue value;
};

// The forgiving JSON reader of the script files: stray separators are passed over, and a text that
// ends early gives what was read so far.
class JsonParser {
public:
  // Gives the top-level object; a top-level array comes as the one member "array0".
  static Object FromJson(std::string_view json);

private:
  explicit JsonParser(std::string_view json) : _json(json) {}

  bool SkipToToken();
  bool Accept(std::string_view token);
  JsonValue ReadValue(int depth, std::string_view within);
  Object ReadObject(int depth);
  Member ReadMember(int depth);
  Array ReadArray(int depth);
  size_t FindClosingQuote() const;
  JsonValue ReadString();
  void ReadEscape(std::string& into);
  char32_t ReadHex();
  double ReadNumber();
  int Index() const;
  [[noreturn]] void Fail(std::string_view within) const;

  std::string_view _json;
  size_t _position = 0;
};

}  // namespace mirl::Json
