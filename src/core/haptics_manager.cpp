/*
 * Keeps a copy of the player's haptics setting, refreshed on settings updates, and drops requests
 * while it is off.
 */
#include "core/haptics_manager.h"

#include "core/bird_core.h"
#include "core/save/settings_save_load.h"
#include "engine/app.h"

namespace perch {

void HapticsManager::Init() {
  BirdCore::Get().SubscribeSettingsListener(*this);
  // The flag starts false, so without this buzzes would wait for a settings update.
  SettingsUpdated();
}

bool HapticsManager::IsSupported() { return App::Current().Get<HapticsDevice>().IsSupported(); }

void HapticsManager::Trigger(HapticKind kind) const {
  if (_hapticsEnabled) App::Current().Get<HapticsDevice>().Trigger(kind);
}

void HapticsManager::SettingsUpdated() { _hapticsEnabled = SettingsSaveLoad::GetHaptics(); }

}  // namespace perch
