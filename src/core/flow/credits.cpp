/*
 * Fades the credits in, scrolls them at a constant speed and then asks for the loader scene in
 * their place.
 */
#include "core/flow/credits.h"

#include "core/flow/demo_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_tweens.h"

namespace perch {

Routine Credits::Roll() {
  co_await Seconds(0.5f);
  tween::Fade(*this, _group, 1, 1).SetEase(Ease::InOutQuad);
  co_await Seconds(3);
  co_await tween::LocalMoveY(*this, _roll, _settings.endPos, _settings.scrollTime)
      .SetEase(Ease::Linear);
  co_await Seconds(3);
  // False names the credits as the scene to close.
  if (auto* manager = Find<DemoManager>()) manager->LoadLoader(false);
}

}  // namespace perch
