/*
 * Finds a page's pictures and its size. Each request goes through Fetch, which keeps a texture
 * that is already there and otherwise reads one through the virtual Load, so a subclass changes
 * only how a path becomes a texture.
 */
#include "activities/drawing/pigmora/page_config.h"

#include "engine/app.h"
#include "engine/assets/assets.h"
#include "engine/log.h"
#include "engine/platform/files.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace perch::pigmora {

std::filesystem::path PageConfig::IconSavePath() const {
  return Files::SaveFolder() / "Saves" / ("icons" + UniqueId + ".jpg");
}

// A load that gives null is not remembered, so the next request for that picture tries its path
// again.
const TexturePtr& PageConfig::Fetch(Picture& picture) const {
  if (!picture.Texture && !picture.Path.empty()) picture.Texture = Load(picture.Path);
  return picture.Texture;
}

TexturePtr PageConfig::Load(const std::string& path) const { return Assets::GetTexture(path); }

// The first picture that yields a texture decides the size, and those after it are not read.
Vec2 ColoringPageConfig::GetSize() {
  for (Picture* picture : {&Outline, &StartImage, &Region}) {
    if (Fetch(*picture)) return picture->Texture->Size();
  }
  Log::Error("one of Outline, StartImage or Region picture must be set");
  return {1, 1};
}

TexturePtr StreamingColoringPageConfig::Load(const std::string& path) const {
  auto image = Image::Load(Assets::Path(path));
  return image ? Texture::FromImage(std::move(*image)) : nullptr;
}

AppData& AppData::Get() { return App::Current().Get<AppData>(); }

}  // namespace perch::pigmora
