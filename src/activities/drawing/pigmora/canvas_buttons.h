#pragma once

#include "activities/drawing/pigmora/canvas_controller.h"
#include "activities/drawing/pigmora/line_config.h"

// Controls for a paint canvas. Each gives a job to the button on its object.
namespace perch::pigmora {

class OnClickController : public Component {
protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void Clicked() = 0;
};

// The choice is saved under the name of the line configuration's object, and restored on waking.
// If the button is a toggle, it then starts on exactly when its brush is the chosen one.
class ChangeBrushOnClickController : public OnClickController {
public:
  ChangeBrushOnClickController(Ref<LineConfig> config, std::shared_ptr<const Brush> brush)
      : _config(std::move(config)), _brush(std::move(brush)) {}

private:
  void Awake() override;
  void Clicked() override;

  Ref<LineConfig> _config;
  std::shared_ptr<const Brush> _brush;
};

class ChangeColorOnClickController : public OnClickController {
public:
  ChangeColorOnClickController(Ref<LineConfig> config, Color colour)
      : _config(std::move(config)), _colour(colour) {}

private:
  void Start() override;
  void Clicked() override { _config->Color.SetColor(_colour); }

  Ref<LineConfig> _config;
  Color _colour;
};

class ChangeLineTextureOnClickController : public OnClickController {
public:
  ChangeLineTextureOnClickController(LineConfig& config, TexturePtr texture)
      : _config(config), _texture(std::move(texture)) {}

private:
  void Start() override;
  void Clicked() override { _config->Texture = _texture; }

  Ref<LineConfig> _config;
  TexturePtr _texture;
};

// Undoes or redoes, and can be pressed only while there is something to undo or redo.
class HistoryButtonController : public OnClickController {
public:
  enum class Step { Undo, Redo };

  HistoryButtonController(Ref<CanvasController> canvas, Step step)
      : _canvas(std::move(canvas)), _step(step) {}

private:
  void Start() override;
  void Update() override;
  void Clicked() override { _step == Step::Undo ? _canvas->Undo() : _canvas->Redo(); }

  Ref<CanvasController> _canvas;
  Step _step;
};

class SetActivePageconfig : public OnClickController {
public:
  SetActivePageconfig(CanvasController& canvas, std::shared_ptr<PageConfig> page)
      : _canvas(canvas), _page(std::move(page)) {}

private:
  void Clicked() override { _canvas->SetActivePageConfig(_page); }

  Ref<CanvasController> _canvas;
  std::shared_ptr<PageConfig> _page;
};

// Shows the face of its object's toggle only while the toggle is off.
class DisableToggleGraphicThenOn : public Component {
private:
  void Start() override;
};

class OpenSceneOnClickController : public OnClickController {
public:
  explicit OpenSceneOnClickController(std::string sceneName) : _sceneName(std::move(sceneName)) {}

private:
  void Clicked() override;

  std::string _sceneName;
};

class FullScreenButtonController : public OnClickController {
private:
  void Clicked() override;
};

}  // namespace perch::pigmora
