/*
 * Reads and writes whole files in binary, so that bytes pass unchanged on every platform, and
 * lists folders; a stream that fails becomes an exception.
 */
#include "bake/common/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace perch::bake {

namespace fs = std::filesystem;

SourceError::SourceError(const Path& file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: error: {}", file.string(), line, message)) {}

std::string ReadFile(const Path& file) {
  std::string contents(fs::file_size(file), '\0');
  std::ifstream in(file, std::ios::binary);
  // A file that did not open, or has shrunk since it was measured, ends up here too.
  if (!in.read(contents.data(), std::ssize(contents))) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return contents;
}

void WriteFile(const Path& file, std::string_view contents) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // Flushing now brings out a late error, such as a full disk, that the destructor would swallow.
  if (!out.write(contents.data(), std::ssize(contents)).flush()) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

std::vector<Path> FilesUnder(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      files.push_back(entry.path());
    }
  }
  // The walk itself has no set order.
  std::ranges::sort(files);
  return files;
}

}  // namespace perch::bake
