#include <algorithm>

#include "core/save/save_keys.h"
#include "core/save/save_load.h"
#include "core/save/store.h"
#include "core/util/list_extentions.h"
#include "engine/app.h"
#include "engine/platform/files.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace perch {
namespace {

using Names = std::vector<std::string>;

// Enough to fill a frame of the gallery on a screen 2600 pixels high.
constexpr int HUNG_PIXELS = 512;

// The saved drawings' full names, and the running number of the last.
struct Shelf {
  Names names = PrefsCodec::GetStringArray(SaveKeys::SAVED_DRAWINGS);
  int counter = Prefs::GetInt(SaveKeys::NUM_DRAWINGS);

  Shelf& Remove(const std::string& baseName) {
    const auto removed = std::erase_if(names, [&](const std::string& name) {
      return name.starts_with(baseName) && name.find('_') == baseName.size();
    });
    counter = std::max(0, counter - static_cast<int>(removed));
    return *this;
  }

  bool Save() const {
    if (!PrefsCodec::SetStringArray(SaveKeys::SAVED_DRAWINGS, names)) return false;
    Prefs::SetInt(SaveKeys::NUM_DRAWINGS, counter);
    return Prefs::Save();
  }

  void DeleteFilesNotOn(const Shelf& other) const {
    for (const std::string& name : names) {
      if (!ListExtentions::Contains(other.names, name)) Files::Remove(SaveLoad::GetSavePath(name));
    }
  }
};

// Makes that shelf the stored one, or else leaves the old one. Only then do the loser's files go.
bool Replace(const Shelf& shelf) {
  const Shelf before;
  if (shelf.Save()) {
    before.DeleteFilesNotOn(shelf);
    return true;
  }
  before.Save();
  shelf.DeleteFilesNotOn(before);
  return false;
}

// A drawing is listed even if the scene that asked for it has closed in the meantime.
struct DrawingWrites : Owner {};

}  // namespace

Promise<> SaveLoad::SaveDrawing(const PictureWriter& writer, const std::string& baseName) {
  const std::string fullName =
      baseName + "_" + std::to_string(Shelf().Remove(baseName).counter + 1);
  // The new picture often takes the name of the one that it replaces, so it waits beside it until
  // the store has listed it.
  const std::filesystem::path file = GetSavePath(fullName);
  const std::filesystem::path waiting = file.string() + ".new";
  const DrawingWrites& writes = App::Current().Get<DrawingWrites>();
  const Promise<> written = writer(waiting);
  written.Catch(writes, [waiting](const std::string&) { Files::Remove(waiting); });
  return written.Then(writes, [=] {
    // The store is read afresh, since another drawing may have been listed during the write.
    Shelf shelf;
    shelf.Remove(baseName).names.push_back(fullName);
    ++shelf.counter;
    if (!Replace(shelf)) {
      Files::Remove(waiting);
      throw Rejection("Could not list the drawing " + fullName);
    }
    std::error_code failed;
    std::filesystem::rename(waiting, file, failed);
    if (failed) {
      Files::Remove(waiting);
      throw Rejection("Could not keep the drawing " + fullName + ": " + failed.message());
    }
  });
}

void SaveLoad::DeleteOldDuplicate(const std::string& baseName) {
  if (HasKey(SaveKeys::SAVED_DRAWINGS)) Replace(Shelf().Remove(baseName));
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
    const TexturePtr picture = Texture::FromFile(GetSavePath(name), HUNG_PIXELS);
    if (picture) artworks.push_back({name, Sprite::Create(picture)});
  }
  return artworks;
}

SpritePtr SaveLoad::LoadImage(std::string_view fullName) {
  std::optional<Image> image = Image::Load(GetSavePath(fullName));
  return image ? Sprite::Create(Texture::FromImage(std::move(*image))) : nullptr;
}

}  // namespace perch
