/*
 * Sends a camera ray through touch 0 on the frame in which it lands, so a finger held down reports
 * once.
 */
#include "screens/widgets/collider_button.h"

#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace perch {

void ColliderButton::Update() {
  const Touch* finger = Input::FindTouch(0);
  if (!finger || finger->Phase != TouchPhase::Began) return;
  const Ray ray = BirdCore::Get().GetCameraCore().GetCamera().ScreenPointToRay(finger->Position);
  // Asks this one collider instead of the scene, so others cannot stop the ray.
  if (Object().Get<Collider>()->Raycast(ray)) EventPressed.Raise();
}

}  // namespace perch
