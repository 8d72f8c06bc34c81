/*
 * Keeps its collider on the bird and starts a conversation when a touch begins there, choosing
 * which one by the screen in view.
 */
#include "prototypes/dialogue/debug_bird_dialogue_trigger.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer.h"
#include "prototypes/dialogue/debug_dialogue_runner.h"
#include "screens/game_view_manager.h"

namespace perch {

DebugBirdDialogueTrigger::DebugBirdDialogueTrigger(SceneObject& bird, GameViewManager& viewManager)
    : _bird(bird), _viewManager(viewManager) {}

void DebugBirdDialogueTrigger::Update() {
  Object().SetPosition(_bird->Position());
  for (const Touch& touch : Input::Touches()) {
    // Touches on the interface are left out, so that pressing a button in front of the bird does
    // not also start a conversation.
    if (touch.Phase != TouchPhase::Began || Pointer::IsOverUi(touch.Position)) continue;
    const Ray ray = Camera::Main()->ScreenPointToRay(touch.Position);
    // The ray is tested against this collider alone, so other colliders in front do not block it.
    if (Object().Get<Collider>()->Raycast(ray)) HandleTouched();
  }
}

void DebugBirdDialogueTrigger::HandleTouched() const {
  auto* runner = Find<DebugDialogueRunner>();
  if (!runner) return;
  const ScreenPosition screen = _viewManager->CurrentScreenPos();
  // On a screen other than these two, a touch does nothing.
  if (screen == ScreenPosition::Default) runner->StartConversation();
  if (screen == ScreenPosition::Right) runner->StartArtConversation();
}

}  // namespace perch
