#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace perch::contentcheck {

struct Place {
  std::filesystem::path file;
  int line = 1;
};

// What the checks found.
struct Report {
  struct Count {
    int translated = 0;
    int total = 0;
  };

  struct Coverage {
    std::string language;
    Count dialogue;
    Count interface;
  };

  // Worded as a compiler would, so that an editor can jump to the place.
  template <class... Args>
  void Fault(const Place& place, fmt::format_string<Args...> message, Args&&... args) {
    faults.insert(fmt::format("{}:{}: error: {}", place.file.string(), place.line,
                              fmt::format(message, std::forward<Args>(args)...)));
  }

  std::set<std::string> faults;
  std::vector<Coverage> coverage;
};

}  // namespace perch::contentcheck
