#pragma once

#include <optional>

#include "activities/drawing/pigmora/canvas_camera_controller.h"
#include "activities/drawing/pigmora/page_config.h"
#include "activities/drawing/pigmora/undo_manager.h"

namespace perch::pigmora {

// A sheet to paint on. Its picture lives in a render texture that has nothing to do with the size
// of the screen, and is shown on a child, "BackLayer".
class CanvasController : public Component {
public:
  static constexpr const char* CANVAS_TAG = "DrawingCanvas";

  struct Settings {
    std::shared_ptr<PageConfig> pageConfig;
    int canvasLayer = 31;
    float camMaxZoomInPercent = 500;
    // Depths behind the canvas's own.
    float outlineLayerOffset = -25;
    float backLayerOffset = 100;
    float brushOffset = 50;
    int historySize = 1;
    // The side of a saved picture.
    int regularSize = 1024;
    int slowDeviceSize = 512;
    Color defaultBGColor{0, 0, 0, 1};
    bool forceClearOnStart = false;
    // How far beyond the edges a line goes on.
    float inputTresholdMargin = 300;
    // On a phone, the picture need be no larger than the screen.
    bool limitToScreen = false;
  };

  // The camera's object must stay where it is, and need not be near the canvas.
  CanvasController(Settings settings, CanvasCameraController& camera);

  void SetActivePageConfig(std::shared_ptr<PageConfig> page);
  const std::shared_ptr<PageConfig>& Page() const { return _settings.pageConfig; }
  const Settings& Tuning() const { return _settings; }
  Vec2 Size() const { return _size; }
  // From a point measured from the centre to one that runs from 0 to 1 over the canvas.
  Vec2 ToUv(Vec2 fromCentre) const { return fromCentre / _size + 0.5f; }
  bool InputBoundsContain(Vec2 worldPoint) const;
  bool IsSetUp() const { return _picture != nullptr; }
  const RenderTexturePtr& Picture() const { return _picture; }
  const TexturePtr& RegionTexture() const { return _regionTexture; }
  CanvasCameraController& CanvasCamera() const { return *_camera; }
  // The brush's material for this canvas's regions.
  MaterialPtr RegionMaterial(const MaterialPtr& brushMaterial);

  // Takes effect at the end of the step, and is followed by an autosave.
  void ClearCanvas();
  // Writes a square JPEG at the end of the step. A failure is logged, and rejects.
  Promise<> SaveCurrentDrawingToPath(std::string path);
  void Autosave();
  // Whether the autosave was there to be loaded.
  bool LoadFromDiskOrClear();
  // Brings back the page's autosave, unless that has been done. It is put off until the picture is
  // needed, because most visits never open the canvas.
  void Restore();

  UndoManager& History();
  void Undo() { History().Undo(); }
  void Redo() { History().Redo(); }
  bool HasUndo() const { return _undoManager && _undoManager->HasUndo(); }
  bool HasRedo() const { return _undoManager && _undoManager->HasRedo(); }

  Event<PageConfig&> OnPageChange;

private:
  friend class CanvasCameraController;

  struct CachedMaterial {
    MaterialPtr brush;
    TexturePtr region;
    MaterialPtr material;
  };

  void Awake() override;
  Routine ClearOnStart();
  Vec2 RenderTextureSize() const;
  void ShowLayer(Ref<SceneObject>& layer, const char* name, float offset, const TexturePtr& texture,
                 bool opaque);
  void Wipe();
  std::filesystem::path AutosavePath() const;

  Settings _settings;
  Ref<CanvasCameraController> _camera;
  Vec2 _size{1};
  RenderTexturePtr _picture;
  TexturePtr _regionTexture;
  Ref<SceneObject> _backLayer;
  Ref<SceneObject> _outlineLayer;
  std::optional<UndoManager> _undoManager;
  std::deque<CachedMaterial> _materialCache;
  bool _restored = false;
};

}  // namespace perch::pigmora
