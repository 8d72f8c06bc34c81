#pragma once

#include <string>
#include <vector>

#include "activities/drawing/colour_palette.h"
#include "audio/generic_music_player.h"
#include "core/listeners.h"
#include "screens/widgets/drawing_icons.h"

namespace perch {

class DrawingAudio;
class UiRect;

namespace pigmora {
class CanvasController;
class ScreenCameraController;
}  // namespace pigmora

// The drawing activity of the main scene. It owns the palettes and their swatches, plays a note for
// each swatch that is touched, and passes the scene's requests on to the paint canvas.
class DrawingManager : public GenericMusicPlayer, public IDayTimeListener {
public:
  static constexpr float COLOUR_DEFAULT_HEIGHT = 79;
  static constexpr float COLOUR_SELECTED_HEIGHT = 90;

  struct Settings {
    std::vector<ColourPalette> palettes;
    AudioClips dayClips;
    AudioClips nightClips;
    // Builds a swatch: a button with a rectangle, whose first image takes the colour.
    Template colourTemplate;
  };

  struct Parts {
    // Its camera shows the canvas, and its line configuration is the crayon.
    Ref<pigmora::ScreenCameraController> Controller;
    Ref<pigmora::CanvasController> Canvas;
    // The swatches go under ColourParent, which slides out by the width of PaletteRoot.
    Ref<SceneObject> ColourParent;
    Ref<UiRect> PaletteRoot;
    Ref<DrawingIcons> Buttons;
    Ref<DrawingAudio> Audio;
  };

  DrawingManager(Settings settings, Parts parts);

  void Init();
  Vec3 CanvasStartPos() const { return _canvasStartPos; }

  void SetDrawingName(std::string drawingName) { _currentDrawingName = std::move(drawingName); }
  // Does not wait for the file: the promise tells whether it was kept. A failure shows in the log
  // and in the saving notice, whether or not anything waits for it.
  Promise<> SaveCurrentDrawing();
  void ClearDrawing();
  void DecideNextPalette();
  const ColourPalette& CurrentPalette() const { return _settings.palettes.at(_paletteIndex); }
  // Resolves once the canvas has the palette's background.
  Promise<> FloodFillBackground();

  void ToggleDrawingCamera(bool enabled);
  void ToggleDrawingInputs(bool enabled);
  void ToggleColourPalette(bool enabled);
  void ToggleButton(DrawingIcons::IconType icon, bool state);
  void MoveCanvasY(float targetPos, float speed);

  void TimeOfDayChanged(bool day) override { _dayTime = day; }

  Event<> EventNewDrawingPressed;
  Event<> EventDrawingCancelled;
  Event<> EventDrawingComplete;

private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void BuildSwatches();
  void ButtonClicked(Color colour, int index);
  void Select(Color colour, int index);
  void HandleIcon(DrawingIcons::IconType icon);

  Settings _settings;
  Parts _parts;
  Vec3 _canvasStartPos{0};
  std::string _currentDrawingName;
  std::vector<Ref<UiRect>> _colourPaletteTransforms;
  size_t _paletteIndex = 0;
  bool _dayTime = true;
};

}  // namespace perch
