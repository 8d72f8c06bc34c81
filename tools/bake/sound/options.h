#pragma once

#include <map>
#include <optional>
#include <set>

#include "bake/sound/recipe.h"
#include "bake/sound/signal.h"

namespace perch::bake {

// Reads the `name=value` words of a line. A value may be a number, a note (which stands for its
// frequency), a range `1..2` or a choice `C5|E5`; the last two are drawn afresh at each reading.
class Options {
public:
  Options(const Line& line, Dice& dice);

  // The words after the first that are not options.
  const std::vector<std::string>& Plain() const { return _plain; }

  std::optional<std::string> Text(const std::string& name);
  bool Has(const std::string& name) const { return _values.contains(name); }
  float Number(const std::string& name, float fallback);
  float Positive(const std::string& name, float fallback);
  // Values with commas between them.
  Curve Values(const std::string& name, std::vector<float> fallback);

  float Evaluate(std::string_view value);
  std::string Choose(std::string_view choices);
  // The MIDI key of a note such as C4. Only the white keys have names.
  int Key(std::string_view note) const;

  // Fails on an option that nothing has read, which is most likely misspelt.
  void CheckAllRead() const;
  [[noreturn]] void Fail(std::string_view message) const { _line.Fail(message); }

private:
  const Line& _line;
  Dice& _dice;
  std::vector<std::string> _plain;
  std::map<std::string, std::string> _values;
  std::set<std::string> _read;
};

}  // namespace perch::bake
