/*
 * Joins the icon buttons, the swatches and the paint canvas of the drawing activity. Icon presses
 * leave as events for the scene to act on, while a touched swatch changes the line's colour, the
 * swatch heights and the sound. DecideNextPalette sets the index that CurrentPalette reads, so it
 * has to come before FloodFillBackground if the paper is to match the swatches. A move of the
 * column, the canvas or a swatch first kills the one still running there, so the latest request
 * wins.
 */
#include "activities/drawing/drawing_manager.h"

#include "activities/drawing/pigmora/canvas_controller.h"
#include "activities/drawing/pigmora/screen_camera_controller.h"
#include "audio/drawing_audio.h"
#include "core/bird_core.h"
#include "core/save/save_load.h"
#include "core/time/day_time_core.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "screens/custom_layout_config.h"

namespace perch {
namespace {

// An index from zero, so trailer mode needs at least nine palettes: CurrentPalette looks it up
// with at(), which throws beyond the end.
constexpr size_t TRAILER_PALETTE = 8;

}  // namespace

// The base is initialised before the members, so it reads dayClips while the settings parameter is
// still whole. Only then is that parameter moved from.
DrawingManager::DrawingManager(Settings settings, Parts parts)
    : GenericMusicPlayer(Bus::Effects, settings.dayClips),
      _settings(std::move(settings)),
      _parts(std::move(parts)) {}

void DrawingManager::Awake() {
  GenericMusicPlayer::Awake();
  BirdCore::Get().GetDayTimeCore().SubscribeDayTimeListener(*this);
}

void DrawingManager::OnEnable() {
  _parts.Buttons->EventButtonPressed.Subscribe(*this, &DrawingManager::HandleIcon);
}

void DrawingManager::OnDisable() {
  if (_parts.Buttons) _parts.Buttons->EventButtonPressed.Unsubscribe(*this);
}

void DrawingManager::HandleIcon(DrawingIcons::IconType icon) {
  switch (icon) {
    case DrawingIcons::IconType::New: return EventNewDrawingPressed.Raise();
    case DrawingIcons::IconType::Done: return EventDrawingComplete.Raise();
    case DrawingIcons::IconType::Cancel: return EventDrawingCancelled.Raise();
  }
}

// Call this before the first MoveCanvasY, or a canvas that has already moved is recorded as
// standing at its start.
void DrawingManager::Init() {
  _parts.Controller->Init();
  _canvasStartPos = _parts.Canvas->Object().LocalPosition();
}

Promise<> DrawingManager::SaveCurrentDrawing() {
  const auto write = [canvas = _parts.Canvas](const std::string& path) {
    return canvas->SaveCurrentDrawingToPath(path);
  };
  const Promise<> saved = SaveLoad::SaveDrawing(write, _currentDrawingName);
  // A failure has been told already, also when nothing waits for it.
  saved.Succeeded();
  return saved;
}

void DrawingManager::ClearDrawing() { _parts.Canvas->ClearCanvas(); }

Promise<> DrawingManager::FloodFillBackground() {
  return _parts.Controller->FloodWithColour(CurrentPalette().Background);
}

void DrawingManager::ToggleDrawingCamera(bool enabled) {
  _parts.Controller->Object().Get<Camera>()->SetEnabled(enabled);
}

void DrawingManager::ToggleDrawingInputs(bool enabled) {
  _parts.Controller->LinesEnabled = enabled;
  // A finger that is still down must not go on marking a picture that has been saved.
  if (!enabled) _parts.Controller->EndAllLines();
}

void DrawingManager::ToggleColourPalette(bool enabled) {
  SceneObject& column = *_parts.ColourParent;
  // Opening and closing can follow each other quickly, and two live tweens would both set x. The
  // new one starts from wherever the column is now.
  tween::Kill(column);
  tween::LocalMoveX(*this, column, enabled ? 0 : _parts.PaletteRoot->Size().x,
                    enabled ? 0.8f : 0.6f)
      .SetDelay(enabled ? 0.1f : 0)
      .SetEase(Ease::InOutQuart);
}

void DrawingManager::ToggleButton(DrawingIcons::IconType icon, bool state) {
  _parts.Buttons->ToggleButton(icon, state);
}

void DrawingManager::MoveCanvasY(float targetPos, float speed) {
  SceneObject& canvas = _parts.Canvas->Object();
  tween::Kill(canvas);
  tween::LocalMoveY(*this, canvas, targetPos, speed).SetEase(Ease::InOutQuart);
}

void DrawingManager::DecideNextPalette() {
  // Nothing here excludes the present index, so the same palette can come up twice running.
  _paletteIndex =
      BirdCore::Get().TrailerMode ? TRAILER_PALETTE : Random::Index(_settings.palettes.size());
  BuildSwatches();
}

void DrawingManager::BuildSwatches() {
  SceneObject& column = *_parts.ColourParent;
  // Counting upward relies on Destroy leaving the child list as it is during the loop. Hiding each
  // swatch first keeps the old ones from showing beside the new.
  for (size_t i = 0; i < column.ChildCount(); ++i) column.Child(i).SetActive(false).Destroy();
  _colourPaletteTransforms.clear();

  const auto& layout = CustomLayoutConfig::Get();
  Vec3 place =
      layout.HasElement(column.Name) ? layout.GetPosition(column.Name) : column.LocalPosition();
  // Whichever source gave the position, x is replaced: the column waits closed, one panel width
  // out, until ToggleColourPalette slides it to 0.
  place.x = _parts.PaletteRoot->Size().x;
  column.SetLocalPosition(place);

  const std::vector<Color>& colours = CurrentPalette().Colours;
  for (int index = 0; const Color& colour : colours) {
    SceneObject& swatch = column.Instantiate("Swatch", _settings.colourTemplate);
    swatch.Tag = pigmora::ScreenCameraController::PALETTE_TAG;
    _colourPaletteTransforms.push_back(swatch.Get<UiRect>());
    _colourPaletteTransforms.back()->SetHeight(COLOUR_DEFAULT_HEIGHT);
    // The capture copies both the colour and the index, so each button keeps its own pair after
    // the loop has moved on.
    swatch.Get<Button>()->EventClick.Subscribe(*this, [=, this] { ButtonClicked(colour, index); });
    swatch.GetInChildren<UiImage>()->SetColor(colour);
    ++index;
  }
  // Goes to Select directly, so the first crayon becomes active without a note. A palette with no
  // crayons makes at() throw.
  Select(colours.at(0), 0);
}

void DrawingManager::ButtonClicked(Color colour, int index) {
  Select(colour, index);
  // A new palette keeps the brush's sound until a colour of it is chosen.
  _parts.Audio->SetColour(index);
  PlaySound(ClipAt(_dayTime ? _clips : _settings.nightClips, index));
}

void DrawingManager::Select(Color colour, int index) {
  _parts.Controller->LineConfig->Color.SetColor(colour);
  for (int i = 0; const Ref<UiRect>& swatch : _colourPaletteTransforms) {
    // SetTarget below ties the tween to its swatch, which is how this finds the one left by an
    // earlier choice. With three swatches and index 1, the heights head for 79, 90 and 79.
    tween::Kill(*swatch);
    tween::To(
        *this, [swatch] { return swatch->Size().y; },
        [swatch](float height) { swatch->SetHeight(height); },
        i++ == index ? COLOUR_SELECTED_HEIGHT : COLOUR_DEFAULT_HEIGHT, 0.4f)
        .SetEase(Ease::OutExpo)
        .SetTarget(*swatch);
  }
}

}  // namespace perch
