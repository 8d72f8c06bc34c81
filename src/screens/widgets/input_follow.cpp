/*
 * Each frame, adds the world position of every touch that has a follower to that finger's history,
 * and moves the follower to the history's mean.
 */
#include "screens/widgets/input_follow.h"

#include <numeric>

#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace perch {

void InputFollow::Update() {
  const Camera& camera = BirdCore::Get().GetCameraCore().GetCamera();
  for (const Touch& touch : Input::Touches()) {
    if (touch.FingerId >= std::ssize(_followers)) continue;
    std::deque<Vec3>& recent = _smoothings[touch.FingerId];
    recent.push_back(camera.ScreenToWorldPoint({touch.Position, _settings.zLocked}));
    // With a smoothing of 10, the tenth point pushes out the first and nine remain. At least one
    // is kept, so the division below is never by zero.
    if (recent.size() > 1 && recent.size() >= _settings.smoothing) recent.pop_front();
    const Vec3 sum = std::accumulate(recent.begin(), recent.end(), Vec3(0));
    _followers[touch.FingerId]->SetPosition(sum / static_cast<float>(recent.size()));
  }
}

}  // namespace perch
