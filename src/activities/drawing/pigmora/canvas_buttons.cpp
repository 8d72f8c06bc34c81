/*
 * Gives canvas controls their behaviour through one base, which listens to the button on its
 * object only while enabled and calls Clicked. The derived controls write to the shared line
 * configuration, the canvas or the application, and prepare their looks in Awake or Start. An
 * object without a button is passed over.
 */
#include "activities/drawing/pigmora/canvas_buttons.h"

#include "engine/app.h"
#include "engine/platform/prefs.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"

namespace perch::pigmora {

void OnClickController::OnEnable() {
  if (auto* button = Object().Get<Button>())
    button->EventClick.Subscribe(*this, [this] { Clicked(); });
}

void OnClickController::OnDisable() {
  if (auto* button = Object().Get<Button>()) button->EventClick.Unsubscribe(*this);
}

void ChangeBrushOnClickController::Awake() {
  if (!_config) return Log::Error("LineConfig must be provided");
  if (!_brush) return Log::Error("Brush could not be null here");
  const std::string saved = Prefs::GetString(_config->Object().Name);
  // With nothing saved, the brush already in the configuration decides. A saved name that matches
  // none of the buttons leaves that brush in place and each toggle off.
  const bool chosen = saved.empty() ? _config->Brush == _brush : saved == _brush->Name;
  if (chosen) _config->Brush = _brush;
  if (auto* toggle = Object().Get<Toggle>()) toggle->SetOn(chosen);
}

void ChangeBrushOnClickController::Clicked() {
  if (!_config || !_brush) return;
  _config->Brush = _brush;
  Prefs::SetString(_config->Object().Name, _brush->Name);
}

void ChangeColorOnClickController::Start() {
  if (!_config) Log::Error("LineConfig must be provided");
  if (auto* image = Object().GetInChildren<UiImage>()) image->SetColor(_colour);
}

void ChangeLineTextureOnClickController::Start() {
  if (auto* image = Object().GetInChildren<UiImage>()) image->SetTexture(_texture);
}

void HistoryButtonController::Start() {
  if (!_canvas) Log::Error("you have to provide link to the Canvas for this component");
}

void HistoryButtonController::Update() {
  if (auto* button = Object().Get<Button>()) {
    // Asked afresh at each update, since the history also changes through strokes and other
    // buttons.
    button->Interactable =
        _canvas && (_step == Step::Undo ? _canvas->HasUndo() : _canvas->HasRedo());
  }
}

void DisableToggleGraphicThenOn::Start() {
  Toggle& toggle = *Object().Get<Toggle>();
  // The capture refers to the toggle itself, not to the local name, so it stays valid after Start
  // returns.
  const auto show = [&toggle](bool on) { toggle.Face()->SetActive(!on); };
  toggle.EventValueChanged.Subscribe(*this, show);
  // The event tells only of changes, so the starting state is applied by hand.
  show(toggle.On());
}

void OpenSceneOnClickController::Clicked() {
  // A selected page takes precedence when a canvas wakes, so it is dropped to let the new scene's
  // canvas use its own.
  AppData::Get().SelectedPageConfig.reset();
  World::Current().LoadOnlyScene(_sceneName);
}

void FullScreenButtonController::Clicked() { App::Current().Get<Window>().ToggleFullScreen(); }

}  // namespace perch::pigmora
