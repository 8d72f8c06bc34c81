#include "activities/drawing/texture_utils.h"

#include "core/save/save_load.h"
#include "engine/platform/files.h"

namespace perch {

std::string TextureUtils::GetPathJpg(std::string_view screenshotName) {
  CreateDirectoryIfDoesNotExist();
  return SaveLoad::GetSavePath(screenshotName);
}

std::string TextureUtils::ScreenshotDirectory() {
  const std::string folder = Files::SaveFolder().string() + TEXTURE_PATH;
  try {
    Files::Folder(folder, true);
  } catch (const std::runtime_error&) {
    // A folder that cannot be made is reported by the write that needs it.
  }
  return folder;
}

void TextureUtils::CreateDirectoryIfDoesNotExist() { ScreenshotDirectory(); }

SpritePtr TextureUtils::LoadScreenshot(std::string_view screenshotName) {
  return SaveLoad::LoadImage(screenshotName);
}

}  // namespace perch
