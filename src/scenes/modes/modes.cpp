/*
 * Keeps the table of modes and starts one by its name, once the game's scenes are registered.
 */
#include "scenes/modes/modes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/bird_core.h"
#include "core/save/save_load.h"
#include "core/save/settings_save_load.h"
#include "scenes/catalogue.h"

namespace perch {
namespace {

constexpr Mode MODES[] = {
    {"exhibition", StartExhibition}, {"demo", StartDemo},         {"trailer", StartTrailer},
    {"showcase", StartShowcase},     {"workshop", StartWorkshop},
};

}  // namespace

std::span<const Mode> Modes() { return MODES; }

void StartMode(std::string_view name) {
  // The name sought is a string_view, so this compares the text and not the pointers.
  const auto* mode = std::ranges::find(MODES, name, &Mode::Name);
  // An unknown name throws here, before any scene is registered or anything is saved.
  if (mode == std::end(MODES)) throw std::runtime_error("There is no mode " + std::string(name));
  RegisterScenes();
  // Not every mode goes through the loader, which does these for the game.
  SaveLoad::FinishSavingDrawings();
  BirdCore::SetLanguage(SettingsSaveLoad::GetLanguage());
  mode->Start();
}

}  // namespace perch
