#include <algorithm>
#include <set>
#include <utility>

#include "core/save/save_keys.h"
#include "core/save/save_load.h"
#include "core/save/store.h"
#include "core/util/list_extentions.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/platform/files.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace perch {
namespace {

using Names = std::vector<std::string>;

// Enough to fill a frame of the gallery on a screen 2600 pixels high.
constexpr int HUNG_PIXELS = 512;
// The side of the canvas, which no picture that the game saves exceeds.
constexpr int LARGEST_DRAWING = 1024;
constexpr const char* FOLDER = "Drawings";
constexpr std::string_view PICTURE = ".jpg";
// A picture waits under this ending until the store has listed it.
constexpr std::string_view WAITING = ".new";

// The name of a drawing's file in the folder, whatever the drawing's name holds.
std::string FileName(std::string_view fullName) {
  std::string file(fullName);
  std::ranges::replace_if(file, [](char c) { return c == '/' || c == '\\' || c == '\0'; }, '-');
  return file += PICTURE;
}

// The saved drawings' full names, and the running number of the last.
struct Shelf {
  Names names = PrefsCodec::GetStringArray(SaveKeys::SAVED_DRAWINGS);
  int counter = store::GetCount(SaveKeys::NUM_DRAWINGS);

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

// A new picture takes a name that nothing has yet: neither a listed drawing, in whose place it
// would stand before the store has listed it, nor a file, which may be all that is left of an
// earlier life. So a picture that is listed has always been listed by a save that was kept.
std::string FreeName(const std::string& baseName, const Shelf& shelf) {
  std::set<std::string> taken;
  for (const std::string& name : shelf.names) taken.insert(FileName(name));
  try {
    // The writer finds the folder ready.
    for (const std::string& name : Files::Folder(Files::SaveFolder() / FOLDER, true).Names()) {
      taken.insert(name);
    }
  } catch (const std::runtime_error&) {
    // The write reports the fault.
  }
  Shelf replaced = shelf;
  for (long long number = replaced.Remove(baseName).counter + 1LL;; ++number) {
    const std::string name = baseName + "_" + std::to_string(number);
    const std::string file = FileName(name);
    if (!taken.contains(file) && !taken.contains(file + std::string(WAITING))) return name;
  }
}

// A drawing is listed even if the scene that asked for it has closed in the meantime.
struct DrawingWrites : Owner {
  std::function<void()> afterStep = [] {};
  bool finished = false;
  Event<> notKept;
};

}  // namespace

// A save is a journal of four steps, each on the disk before the next depends on it, so that a kill
// at any moment leaves the new drawing either listed and whole or not there, and every earlier one
// as it was:
// 1. The writer puts the picture, flushed, beside its place, under a name that nothing has.
// 2. The store lists it in the place of the drawings that it replaces.
// 3. It takes its name, and the folder is flushed.
// 4. Only then do the replaced pictures go.
// A kill after the first step leaves a picture that nothing lists, and after the second one that
// waits; the next start finishes both. After the third, a replaced picture may stay on the disk,
// but nothing lists it any more.
Promise<> SaveLoad::SaveDrawing(const PictureWriter& writer, const std::string& baseName) {
  const std::string fullName = FreeName(baseName, Shelf());
  const std::filesystem::path file = GetSavePath(fullName);
  const std::filesystem::path waiting = file.string() += WAITING;
  const DrawingWrites& writes = App::Current().Get<DrawingWrites>();
  const Promise<> written = writer(waiting);
  written.Catch(writes, [waiting](const std::string&) { Files::Remove(waiting); });
  const Promise<> saved = written.Then(writes, [=, &writes] {
    writes.afterStep();
    // The store is read afresh, since another drawing may have been listed during the write.
    const Shelf before;
    Shelf shelf = before;
    shelf.Remove(baseName).names.push_back(fullName);
    ++shelf.counter;
    if (!shelf.Save()) {
      before.Save();
      Files::Remove(waiting);
      throw Rejection("Could not list the drawing " + fullName);
    }
    writes.afterStep();
    try {
      Files::Rename(waiting, file.filename());
    } catch (const std::runtime_error& error) {
      // Unless the earlier list is back, the next start tries again. The name was free, so
      // whatever stands at it now is this picture, which may have moved before the flush failed.
      if (before.Save()) {
        Files::Remove(waiting);
        Files::Remove(file);
      }
      throw Rejection("Could not keep the drawing " + fullName + ": " + error.what());
    }
    writes.afterStep();
    before.DeleteFilesNotOn(shelf);
    writes.afterStep();
  });
  saved.Catch(writes, [fullName, &writes](const std::string& reason) {
    Log::Warning("The drawing {} is not kept: {}", fullName, reason);
    writes.notKept.Raise();
  });
  return saved;
}

Event<>& SaveLoad::EventDrawingNotKept() { return App::Current().Get<DrawingWrites>().notKept; }

void SaveLoad::AfterEachStepOfADrawingsSave(std::function<void()> step) {
  App::Current().Get<DrawingWrites>().afterStep = std::move(step);
}

// A waiting picture that is listed is the only copy of its drawing, and goes nowhere but to its
// name. One that cannot be read now may be read at a later start.
void SaveLoad::FinishSavingDrawings() {
  if (std::exchange(App::Current().Get<DrawingWrites>().finished, true)) return;
  std::set<std::string> listed;
  for (const std::string& name : PrefsCodec::GetStringArray(SaveKeys::SAVED_DRAWINGS)) {
    listed.insert(FileName(name));
  }
  try {
    const OpenFolder drawings = Files::Folder(Files::SaveFolder() / FOLDER, true);
    for (const std::string& name : drawings.Names()) {
      const std::string picture = name.substr(0, name.size() - WAITING.size());
      if (!name.ends_with(WAITING) || !picture.ends_with(PICTURE)) continue;
      if (!listed.contains(picture)) {
        drawings.Remove(name);
      } else if (Image::Load(drawings.Path() / name, LARGEST_DRAWING)) {
        Log::Notice("The drawing {} was listed before it had its name, and now has it", picture);
        drawings.Rename(name, picture);
      } else {
        Log::Warning("The drawing {} is listed, but its picture {} cannot be read; it is kept",
                     picture, name);
      }
    }
  } catch (const std::runtime_error& error) {
    Log::Warning("The drawings could not be looked through: {}", error.what());
  }
}

void SaveLoad::DeleteOldDuplicate(const std::string& baseName) {
  if (HasKey(SaveKeys::SAVED_DRAWINGS)) Replace(Shelf().Remove(baseName));
}

std::string SaveLoad::GetSavePath(std::string_view fullName) {
  return Files::SaveFolder() / FOLDER / FileName(fullName);
}

int SaveLoad::GetNumDrawings() {
  return static_cast<int>(PrefsCodec::GetStringArray(SaveKeys::SAVED_DRAWINGS).size());
}

std::optional<std::vector<ArtworkData>> SaveLoad::GetArtworks() {
  if (!HasKey(SaveKeys::SAVED_DRAWINGS)) return std::nullopt;
  std::vector<ArtworkData> artworks;
  for (const std::string& name : PrefsCodec::GetStringArray(SaveKeys::SAVED_DRAWINGS)) {
    if (name.empty()) continue;
    const TexturePtr picture = Texture::FromFile(GetSavePath(name), HUNG_PIXELS, LARGEST_DRAWING);
    if (picture) artworks.push_back({name, Sprite::Create(picture)});
  }
  return artworks;
}

SpritePtr SaveLoad::LoadImage(std::string_view fullName) {
  std::optional<Image> image = Image::Load(GetSavePath(fullName), LARGEST_DRAWING);
  return image ? Sprite::Create(Texture::FromImage(std::move(*image))) : nullptr;
}

}  // namespace perch
