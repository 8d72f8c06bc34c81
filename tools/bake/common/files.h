#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace perch::bake {

using Path = std::filesystem::path;

// A fault in a source file, worded as a compiler would, so that an editor can jump to it.
class SourceError : public std::runtime_error {
public:
  SourceError(const Path& file, int line, std::string_view message);
};

// Both throw when they fail. Writing makes the folders that are missing.
std::string ReadFile(const Path& file);
void WriteFile(const Path& file, std::string_view contents);

// The files at any depth under a folder, sorted; only those with the extension (".svg") if one is
// given. A folder that does not exist has none.
std::vector<Path> FilesUnder(const Path& folder, std::string_view extension = {});

}  // namespace perch::bake
