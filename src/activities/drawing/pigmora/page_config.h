#pragma once

#include <filesystem>
#include <string>

#include "engine/math/math.h"
#include "engine/render/forward.h"

namespace perch::pigmora {

// What a canvas starts from. Its pictures are read when they are first asked for.
class PageConfig {
public:
  // A picture that is given, or else read from its path.
  struct Picture {
    std::string Path;
    TexturePtr Texture;
  };

  virtual ~PageConfig() = default;
  virtual Vec2 GetSize() = 0;

  const TexturePtr& StartImageTexture() { return Fetch(StartImage); }
  std::filesystem::path IconSavePath() const;

  std::string UniqueId;
  Picture StartImage;

protected:
  const TexturePtr& Fetch(Picture& picture) const;
  // By default a path names a drawing that has a texture of its own.
  virtual TexturePtr Load(const std::string& path) const;
};

class BlankPageConfig : public PageConfig {
public:
  BlankPageConfig(std::string uniqueId, Vec2 size) : Size(size) { UniqueId = std::move(uniqueId); }
  Vec2 GetSize() override { return Size; }

  Vec2 Size;
};

// A page with an outline that lies over the paint, and a map of regions for brushes to keep within.
class AdvancedPageConfig : public PageConfig {
public:
  const TexturePtr& OutlineTexture() { return Fetch(Outline); }
  const TexturePtr& RegionTexture() { return Fetch(Region); }

  Picture Outline;
  Picture Region;
};

// A page that is as large as its pictures.
class ColoringPageConfig : public AdvancedPageConfig {
public:
  Vec2 GetSize() override;
  const TexturePtr& IconTexture() { return Fetch(Icon); }

  Picture Icon;
};

// The same, with paths that name PNG files among the assets.
class StreamingColoringPageConfig : public ColoringPageConfig {
protected:
  TexturePtr Load(const std::string& path) const override;
};

struct AppData {
  static AppData& Get();

  // When set, every canvas that wakes takes this in place of its own page.
  std::shared_ptr<PageConfig> SelectedPageConfig;
};

}  // namespace perch::pigmora
