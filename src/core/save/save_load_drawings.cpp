#include <algorithm>

#include "core/save/save_keys.h"
#include "core/save/save_load.h"
#include "core/save/store.h"
#include "engine/app.h"
#include "engine/platform/files.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace perch {
namespace {

using Names = std::vector<std::string>;

// The drawings' list and counter once the earlier drawings of one base name are taken out.
struct Without {
  explicit Without(std::string_view baseName) {
    for (std::string& name : PrefsCodec::GetStringArray(SaveKeys::SAVED_DRAWINGS)) {
      const size_t underscore = name.find('_');
      const bool earlier =
          underscore != std::string::npos && name.substr(0, underscore) == baseName;
      (earlier ? removed : kept).push_back(std::move(name));
    }
    counter = std::max(0, Prefs::GetInt(SaveKeys::NUM_DRAWINGS) - static_cast<int>(removed.size()));
  }

  // The files go only once the store no longer lists them.
  bool Commit() const {
    if (!PrefsCodec::SetStringArray(SaveKeys::SAVED_DRAWINGS, kept)) return false;
    Prefs::SetInt(SaveKeys::NUM_DRAWINGS, counter);
    if (!Prefs::Save()) return false;
    for (const std::string& name : removed) {
      if (std::ranges::count(kept, name) == 0) Files::Remove(SaveLoad::GetSavePath(name));
    }
    return true;
  }

  Names kept;
  Names removed;
  int counter;
};

// A drawing is listed even if the scene that asked for it has closed in the meantime.
struct DrawingWrites : Owner {};

}  // namespace

Promise<> SaveLoad::SaveDrawing(const PictureWriter& writer, const std::string& baseName) {
  const std::string fullName = baseName + "_" + std::to_string(Without(baseName).counter + 1);
  return writer(GetSavePath(fullName)).Then(App::Current().Get<DrawingWrites>(), [=] {
    Without drawings(baseName);
    drawings.kept.push_back(fullName);
    ++drawings.counter;
    if (!drawings.Commit()) throw Rejection("Could not list the drawing " + fullName);
  });
}

void SaveLoad::DeleteOldDuplicate(std::string_view baseName) {
  if (HasKey(SaveKeys::SAVED_DRAWINGS)) Without(baseName).Commit();
}

std::string SaveLoad::GetSavePath(std::string_view fullName) {
  std::string file(fullName);
  std::ranges::replace_if(file, [](char c) { return c == '/' || c == '\\' || c == '\0'; }, '-');
  const std::filesystem::path folder = Files::SaveFolder() / "Drawings";
  std::error_code reportedByTheWrite;
  std::filesystem::create_directories(folder, reportedByTheWrite);
  return folder / (file + ".jpg");
}

int SaveLoad::GetNumDrawings() {
  return static_cast<int>(PrefsCodec::GetStringArray(SaveKeys::SAVED_DRAWINGS).size());
}

std::optional<std::vector<ArtworkData>> SaveLoad::GetArtworks() {
  if (!HasKey(SaveKeys::SAVED_DRAWINGS)) return std::nullopt;
  std::vector<ArtworkData> artworks;
  for (const std::string& name : PrefsCodec::GetStringArray(SaveKeys::SAVED_DRAWINGS)) {
    if (name.empty()) continue;
    if (SpritePtr picture = LoadImage(name)) artworks.push_back({name, std::move(picture)});
  }
  return artworks;
}

SpritePtr SaveLoad::LoadImage(std::string_view fullName) {
  std::optional<Image> image = Image::Load(GetSavePath(fullName));
  return image ? Sprite::Create(Texture::FromImage(std::move(*image))) : nullptr;
}

}  // namespace perch
