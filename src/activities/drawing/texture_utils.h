#pragma once

#include <string>
#include <string_view>

#include "engine/render/forward.h"

namespace perch {

// Where drawings are kept. Asking for a path makes their folder.
class TextureUtils {
public:
  static constexpr const char* TEXTURE_PATH = "/Drawings/";

  static std::string GetPathJpg(std::string_view screenshotName);
  static std::string ScreenshotDirectory();
  static void CreateDirectoryIfDoesNotExist();
  // Null when there is no such picture.
  static SpritePtr LoadScreenshot(std::string_view screenshotName);
};

}  // namespace perch
