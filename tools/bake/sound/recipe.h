#pragma once

#include <string>
#include <vector>

#include "bake/common/files.h"

namespace perch::bake {

// One line of a recipe, split at its spaces.
struct Line {
  Path file;
  int number = 0;
  std::vector<std::string> words;

  [[noreturn]] void Fail(std::string_view message) const {
    throw SourceError(file, number, message);
  }
};

// How to make one clip, with its variant's values and the parts that it uses filled in.
// docs/sound.md describes the language.
struct Recipe {
  std::string name;
  Line heading;
  std::vector<Line> layers;

  // Everything that the sound depends on. Comments and line numbers are not in it.
  std::string Text() const;
};

// The files are read together, since a clip may use a part from any of them.
std::vector<Recipe> ReadRecipes(const std::vector<Path>& files);

std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace perch::bake
