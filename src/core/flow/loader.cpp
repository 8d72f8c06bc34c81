/*
 * Sets the language as the scene wakes, shows the names of earlier birds in a font for that
 * language, and then asks for the main scene. Init waits for the names to fade out again, or goes
 * straight on when there are none.
 */
#include "core/flow/loader.h"

#include "core/bird_core.h"
#include "core/flow/demo_manager.h"
#include "core/localisation/localisation_tools.h"
#include "core/save/save_load.h"
#include "core/save/settings_save_load.h"
#include "engine/text/rich_text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_tweens.h"

namespace perch {

void Loader::Awake() {
  SaveLoad::FinishSavingDrawings();
  BirdCore::SetLanguage(SettingsSaveLoad::GetLanguage());
  Log::Info("setting language to {}",
            LocalisationTools::GetReadableLanguageName(BirdCore::Language()));
}

Routine Loader::Init(DemoManager& demoManager) {
  co_await EndOfFrame();
  co_await HandleObituraries();
  demoManager.LoadMainSceneFromLoader();
}

Promise<> Loader::HandleObituraries() {
  const std::vector<std::string> birds = SaveLoad::GetOldBirdNames();
  if (birds.empty()) co_return;

  std::string names;
  for (const std::string& bird : birds) names += RichText::Literal(bird) + "\n";
  // Drops the newline after the last name. The early return above ensures that there is at least
  // one name to trim.
  names.pop_back();
  _names.SetFont(LocalisationManager::GetFonts(BirdCore::Language()).RegularFont);
  _names.SetText(names);

  tween::Kill(_remembrance);
  _remembrance.Alpha = 0;
  // With names to show, this holds the main scene back for 1 + 0.3 + 1.5 + 0.5 = 3.3 seconds.
  co_await tween::Sequence(*this)
      .AppendInterval(1)
      .Append(tween::Fade(*this, _remembrance, 1, 0.3f).SetEase(Ease::InOutQuad))
      .AppendInterval(1.5f)
      .Append(tween::Fade(*this, _remembrance, 0, 0.5f).SetEase(Ease::InOutQuad));
}

void Loader::LoadNextSceneIOS(DemoManager& demoManager) {
  if (SaveLoad::SeenPermissions()) {
    demoManager.LoadMainSceneFromLoader();
  } else {
    demoManager.LoadPermissionsScene();
  }
}

}  // namespace perch
