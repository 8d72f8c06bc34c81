/*
 * Runs the question as two coroutines. The first brings in the background, the header and the
 * message, and then the buttons; the second takes the answer, fades everything out and loads the
 * main scene. The buttons are subscribed to only after the message has faded in, so no answer is
 * handled before then.
 */
#include "services/permissions_scene.h"

#include "core/bird_core.h"
#include "core/flow/demo_manager.h"
#include "core/save/save_load.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "screens/widgets/generic_button.h"
#include "services/location_helper.h"
#include "speech/text_effects_player.h"

namespace perch {

Routine PermissionsScene::AppearRoutine() {
  const Settings& s = _settings;
  co_await Seconds(0.2f);
  tween::Tint(*this, *s.background, s.fadedInColour, 0.5f).SetEase(Ease::InOutQuad);
  co_await Seconds(0.5f);
  s.header->SetActive(true);
  co_await Seconds(1);

  s.message->Object().SetActive(true);
  s.message->Init(false, false);
  s.message->SetFont(LocalisationManager::GetFonts(BirdCore::Language()).RegularFont);
  s.message->SetText(LocalisationManager::GetLocalisedText(PERMISSIONS_KEY, PERMISSIONS_KEY));
  co_await s.message->FadeIn(TextSpeed::Normal);

  s.buttons->SetActive(true);
  const auto rise = [this](GenericButton& button, float from, float delay) {
    button.EventButtonSelected.Subscribe(*this, &PermissionsScene::HandleButtonSelected);
    // Read before the next statement moves the button down, or it would have no resting height to
    // rise to.
    const float home = button.Object().LocalPosition().y;
    tween::LocalMoveY(*this, button.Object().SetLocalPosition({0, from, 0}), home, 0.6f)
        .SetEase(Ease::InOutExpo)
        .SetDelay(delay);
  };
  rise(*s.buttonYes, -1523, 0);
  rise(*s.buttonNo, -1772, 0.02f);
}

Routine PermissionsScene::HandleButtonSelected(int index) {
  // Comes first, so that a second press during the fade does not start this routine again.
  _settings.everything->SetTouchable(false);
  if (index == 0) {
    BirdCore::Get().GetLocationHelper();
    LocationHelper::RequestAuthorisation();
  }
  BirdCore::Haptics().Trigger(HapticKind::ImpactLight);
  SaveLoad::SaveSeenPermissions();

  // Not awaited, but it lasts 0.4 seconds like the fade below, so both are done before the scene
  // changes.
  tween::Tint(*this, *_settings.background, Rgb(0x000000), 0.4f).SetEase(Ease::InOutQuad);
  co_await tween::Fade(*this, *_settings.everything, 0, 0.4f).SetEase(Ease::InOutQuad);
  Find<DemoManager>()->LoadMainSceneFromPermissions();
}

}  // namespace perch
