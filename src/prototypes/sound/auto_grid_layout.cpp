/*
 * Builds a playable pad for each clip, with its own collider, audio source and MusicalNote. Layout
 * may be called again: it first destroys the pads of the call before.
 */
#include "prototypes/sound/auto_grid_layout.h"

#include "audio/game_mixer.h"
#include "engine/render/camera.h"
#include "prototypes/sound/touch_pad.h"

namespace perch {

AutoGridLayout::AutoGridLayout(Camera& uiCamera, Template dress)
    : _uiCamera(uiCamera), _dress(std::move(dress)) {}

void AutoGridLayout::Layout(const AudioClips& clips) {
  for (const auto& note : _notes) note->Destroy();
  _notes.clear();

  const int count = static_cast<int>(clips.size());
  // Rounds up, so seven clips give four on top and three below. Clip 5 then lands in column 1 of
  // the bottom row.
  const int onTop = (count + 1) / 2;
  for (int i = 0; i < count; ++i) {
    const bool top = i < onTop;
    const int column = top ? i : i - onTop;
    Collider& collider =
        AddPadCell(Object(), fmt::format("{}Row{}", top ? "Top" : "Bottom", column),
                   {column, top ? 0 : 1}, {top ? onTop : count - onTop, 2});

    SceneObject& note = collider.Object();
    auto& source =
        note.Add<AudioSource>({.clip = clips[i], .output = GameMixer::Group(Bus::Effects)});
    note.Add<MusicalNote>(*_uiCamera, collider, source);
    // Runs last, so the dress finds the source and the note already on the pad.
    if (_dress) _dress(note);
    _notes.emplace_back(note);
  }
}

}  // namespace perch
