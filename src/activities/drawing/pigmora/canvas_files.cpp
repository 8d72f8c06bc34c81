// How a canvas is cleared, saved and brought back.

#include <algorithm>

#include "activities/drawing/pigmora/canvas_controller.h"
#include "core/quality_core.h"
#include "engine/platform/files.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/render_texture.h"

namespace perch::pigmora {
namespace {

constexpr int JPEG_QUALITY = 50;

}  // namespace

// Marks the canvas as restored before anything else, or the Restore in the autosave that follows
// could load the old file over the cleared picture.
void CanvasController::ClearCanvas() {
  _restored = true;
  _camera->RequestClear([this] { Autosave(); });
}

void CanvasController::Wipe() {
  if (const TexturePtr& start = Page()->StartImageTexture()) {
    Graphics::Blit(start.get(), _picture.get());
  } else {
    _picture->Clear(_settings.defaultBGColor);
  }
}

Promise<> CanvasController::SaveCurrentDrawingToPath(std::string path) {
  co_await EndOfFrame();
  Log::Info("saving to path {}", path);
  // An autosave that is still waiting to be loaded goes into the picture first; otherwise this
  // save could overwrite it with a picture that never held it. Print follows, so that stamps still
  // queued in the camera are part of what is read.
  Restore();
  _camera->Print();
  const int side = QualityCore::OldDevice() ? _settings.slowDeviceSize : _settings.regularSize;
  RenderTexturePtr square = _picture;
  // A picture that already has the wanted side is read directly; one of 1024 by 768 is first drawn
  // into a 1024 by 1024 texture.
  if (_picture->Size() != Vec2(side)) {
    square = RenderTexture::Create(side, side);
    Graphics::Blit(_picture.get(), square.get());
  }
  try {
    Files::WriteSafely(path, square->ReadPixels().EncodeJpeg(JPEG_QUALITY));
  } catch (const std::runtime_error& error) {
    Log::Error("The drawing could not be saved. {}", error.what());
    throw Rejection(error.what());
  }
}

std::filesystem::path CanvasController::AutosavePath() const {
  return Files::SaveFolder() / "Saves" / (Page()->UniqueId + ".jpg");
}

void CanvasController::Autosave() { SaveCurrentDrawingToPath(AutosavePath()).Succeeded(); }

void CanvasController::Restore() {
  if (!_restored && IsSetUp()) LoadFromDiskOrClear();
}

bool CanvasController::LoadFromDiskOrClear() {
  _restored = true;
  const int largest = std::max(_settings.regularSize, _settings.slowDeviceSize);
  // A page with an empty id is not looked up on disk and starts from Wipe, as it does when no
  // image comes back.
  auto image = Page()->UniqueId.empty() ? std::nullopt : Image::Load(AutosavePath(), largest);
  if (image) {
    Graphics::Blit(Texture::FromImage(std::move(*image), {}).get(), _picture.get());
  } else {
    Wipe();
  }
  return image.has_value();
}

}  // namespace perch::pigmora
