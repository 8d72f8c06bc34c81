/*
 * Splits a line into plain words and options, and evaluates an option's text afresh whenever it is
 * asked for. The readers all go through Text, which marks the name as read, so CheckAllRead
 * belongs after the last of them; Has marks nothing. The line and the dice are held by reference
 * and must outlive the object.
 */
#include "bake/sound/options.h"

#include <fmt/core.h>

#include <charconv>

namespace perch::bake {

Options::Options(const Line& line, Dice& dice) : _line(line), _dice(dice) {
  for (std::size_t i = 1; i < line.words.size(); ++i) {
    const std::string& word = line.words[i];
    const auto equals = word.find('=');
    if (equals == word.npos) {
      _plain.push_back(word);
    } else {
      _values[word.substr(0, equals)] = word.substr(equals + 1);
    }
  }
}

std::optional<std::string> Options::Text(const std::string& name) {
  if (!Has(name)) return {};
  _read.insert(name);
  return _values[name];
}

float Options::Number(const std::string& name, float fallback) {
  const auto text = Text(name);
  return text ? Evaluate(*text) : fallback;
}

// A fallback of zero makes the option compulsory.
float Options::Positive(const std::string& name, float fallback) {
  const float value = Number(name, fallback);
  if (value <= 0) Fail(name + "= must be given, and above zero");
  return value;
}

Curve Options::Values(const std::string& name, std::vector<float> fallback) {
  Curve curve;
  for (const auto& value : Split(Text(name).value_or(""), ',')) {
    curve.points.push_back(Evaluate(value));
  }
  if (curve.points.empty()) curve.points = std::move(fallback);
  if (curve.points.empty()) Fail(name + "= must be given");
  return curve;
}

// Choices are split before ranges, so `1..2|5` gives either 5 or a draw between 1 and 2. Even a
// plain number costs a roll in Choose, so one more reading shifts the draws after it.
float Options::Evaluate(std::string_view value) {
  const std::string chosen = Choose(value);
  if (const auto dots = chosen.find(".."); dots != chosen.npos) {
    // The low end has a statement of its own because arguments are evaluated in no set order, and
    // both ends roll.
    const float low = Evaluate(chosen.substr(0, dots));
    return _dice.Between(low, Evaluate(chosen.substr(dots + 2)));
  }
  if (std::isupper(chosen[0])) return Hertz(Key(chosen));
  float number = 0;
  const char* end = chosen.data() + chosen.size();
  if (std::from_chars(chosen.data(), end, number).ptr != end) Fail(chosen + " is not a number");
  return number;
}

std::string Options::Choose(std::string_view choices) {
  const auto all = Split(choices, '|');
  if (all.empty()) Fail("a value is missing");
  // Of three choices, a roll of 0.5 gives 1.5, cut to index 1.
  return all[std::size_t(_dice.Unit() * all.size())];
}

int Options::Key(std::string_view note) const {
  // The spaces hold the places of the black keys, so an index counts semitones: A4 is 12 * 5 + 9 =
  // 69.
  constexpr std::string_view OCTAVE = "C D EF G A B";
  if (note.size() != 2 || OCTAVE.find(note[0]) == OCTAVE.npos || !std::isdigit(note[1])) {
    Fail(fmt::format("{} is not a white key, such as C4", note));
  }
  return 12 * (note[1] - '0' + 1) + OCTAVE.find(note[0]);
}

void Options::CheckAllRead() const {
  for (const auto& [name, value] : _values) {
    if (!_read.contains(name)) Fail(fmt::format("{} has no option {}=", _line.words[0], name));
  }
}

}  // namespace perch::bake
