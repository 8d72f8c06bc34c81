/*
 * Splits a file into trimmed, non-blank rows for readers of line-based formats, keeping the number
 * each row had in the file.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "bake/common/files.h"

namespace perch::words {

inline std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

struct Row {
  int number;
  std::string text;
};

// The rows of a file that are not blank, trimmed.
inline std::vector<Row> ReadRows(const bake::Path& file) {
  std::istringstream source(bake::ReadFile(file));
  std::vector<Row> rows;
  std::string text;
  // Blank rows are skipped but still counted, so "a", "", "b" gives numbers 1 and 3.
  for (int number = 1; std::getline(source, text); ++number) {
    if (text = Trim(text); !text.empty()) rows.push_back({number, text});
  }
  return rows;
}

}  // namespace perch::words
