#include "scenes/modes/modes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "scenes/catalogue.h"

namespace perch {
namespace {

constexpr Mode MODES[] = {
    {"trailer", StartTrailer},
    {"workshop", StartWorkshop},
};

}  // namespace

std::span<const Mode> Modes() { return MODES; }

void StartMode(std::string_view name) {
  const auto* mode = std::ranges::find(MODES, name, &Mode::Name);
  if (mode == std::end(MODES)) throw std::runtime_error("There is no mode " + std::string(name));
  RegisterScenes();
  mode->Start();
}

}  // namespace perch
