#pragma once

#include <cstdint>
#include <string_view>

namespace perch::bake {

// A running FNV-1a hash, the same on every machine. It names cache entries, and seeds whatever a
// baker wants to be random and yet repeatable.
class Hash {
public:
  Hash& Add(std::string_view bytes) {
    for (const unsigned char byte : bytes) Mix(byte);
    // The length keeps "ab", "c" apart from "a", "bc".
    Mix(bytes.size());
    return *this;
  }

  std::uint64_t Value() const { return _value; }

private:
  void Mix(std::uint64_t part) { _value = (_value ^ part) * 0x100000001b3; }

  std::uint64_t _value = 0xcbf29ce484222325;
};

}  // namespace perch::bake
