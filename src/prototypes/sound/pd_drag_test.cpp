/*
 * Lays out numbered pads, and turns the number of a selected pad into a note. The pads exist from
 * Start, but the player is added after LOAD_TIME, so until then a selection is just logged.
 */
#include "prototypes/sound/pd_drag_test.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "prototypes/sound/touch_pad.h"

namespace perch {

PDDragTest::PDDragTest(Settings settings, Camera& uiCamera)
    : _settings(std::move(settings)), _uiCamera(uiCamera) {}

void PDDragTest::Start() {
  for (int id = 0; id < _settings.gridCount; ++id) AddPad(id);
  After(*this, DotSoundPlayer::LOAD_TIME,
        [this] { _dotSoundPlayer = Object().Add<DotSoundPlayer>(); });
}

// The pads of a short last row are wider, so that it is filled too.
void PDDragTest::AddPad(int id) {
  const int columns = _settings.columns;
  const int row = id / columns;
  // With 14 pads in 4 columns there are (14 + 3) / 4 = 4 rows. The last begins at pad 12 and has
  // 14 - 12 = 2 cells.
  const glm::ivec2 cells{std::min(columns, _settings.gridCount - row * columns),
                         (_settings.gridCount + columns - 1) / columns};
  Collider& collider = AddPadCell(Object(), fmt::format("Pad{}", id), {id % columns, row}, cells);

  SceneObject& pad = collider.Object();
  const auto channel = [] { return static_cast<float>(Random::Range(0, 255)) / 255; };
  pad.Add<UiImage>(Color{channel(), channel(), channel(), 1});
  pad.Add<PDPad>(*_uiCamera, collider, id)
      .EventPadSelected.Subscribe(*this, &PDDragTest::HandlePadSelected);
  if (_settings.dress) _settings.dress(pad);
}

void PDDragTest::HandlePadSelected(int padId) {
  if (!_dotSoundPlayer) return Log::Info("Waiting to load sound patch...");
  // Pads count from 0 and chains from 1. Pad 0 plays at half the clip's pitch, and pad 5, one trip
  // through the five-note scale later, at the clip's own.
  _dotSoundPlayer->PlayDotConnectedSound(padId + 1);
}

}  // namespace perch
