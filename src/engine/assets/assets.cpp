/*
 * Finds baked files under one root folder and hands out tables and sprites by name. Tables and
 * atlases are cached in an object that belongs to the current App, so a new App starts with an
 * empty cache. Read, Exists and List go to the disk at each call.
 */
#include "engine/assets/assets.h"

#include <fstream>
#include <map>

#include "engine/app.h"
#include "engine/assets/atlas.h"
#include "engine/assets/atlas_file.h"
#include "engine/log.h"
#include "engine/render/sprite.h"

namespace perch {
namespace {

namespace fs = std::filesystem;

// References into these maps stay valid as more is loaded, which GetData relies on. Stage is what
// an atlas starts with when it is first asked for.
struct Loaded {
  std::map<std::string, Data, std::less<>> Tables;
  std::map<std::string, Atlas, std::less<>> Atlases;
  int Stage = 0;
};

Loaded& Store() { return App::Current().Get<Loaded>(); }

fs::path FindRoot() {
  std::error_code failed;
  // For /x/build/bin/game the prefix is /x/build. If the link can't be read the prefix is empty,
  // and the root is then relative to the working directory.
  const fs::path prefix = fs::read_symlink("/proc/self/exe", failed).parent_path().parent_path();
  return prefix / (fs::exists(prefix / "assets", failed) ? "assets" : "share/perch");
}

// With four stages, -1 becomes 0 and 7 becomes 3.
int ValidStage(int stage) { return std::clamp(stage, 0, int(atlas_file::STAGES.size()) - 1); }

Atlas& AtlasNamed(std::string_view name) {
  auto& atlases = Store().Atlases;
  if (const auto found = atlases.find(name); found != atlases.end()) return found->second;
  // An atlas without a file is kept too, as an empty one, so later lookups don't go back to the
  // disk.
  return atlases.try_emplace(std::string(name), std::string(name), Store().Stage).first->second;
}

SpritePtr FindSprite(std::string_view name) {
  // The last slash divides atlas from drawing: "a/b/c" is the drawing "c" in the atlas "a/b".
  const size_t slash = name.rfind('/');
  if (slash == std::string_view::npos) return nullptr;
  return AtlasNamed(name.substr(0, slash)).Find(name.substr(slash + 1));
}

Data ReadTable(std::string_view name) {
  const std::string file = fmt::format("data/{}.json", name);
  try {
    if (const auto text = Assets::Read(file)) return Data::Parse(*text);
    Log::Error("There is no table {}.", file);
  } catch (const std::runtime_error& error) {
    Log::Error("{}: {}", file, error.what());
  }
  // GetData keeps this empty table, so a failure is logged once per game and not at each request.
  return {};
}

}  // namespace

const fs::path& Assets::Root() {
  static const fs::path root = FindRoot();
  return root;
}

fs::path Assets::Path(std::string_view relative) { return Root() / relative; }

bool Assets::Exists(std::string_view relative) {
  std::error_code failed;
  return fs::exists(Path(relative), failed);
}

std::optional<std::string> Assets::Read(std::string_view relative) {
  std::error_code failed;
  const auto size = fs::file_size(Path(relative), failed);
  if (failed) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that yields fewer bytes than its size counts as unreadable. An empty file gives an
  // empty string, not nullopt.
  if (!std::ifstream(Path(relative), std::ios::binary).read(bytes.data(), size))
    return std::nullopt;
  return bytes;
}

std::vector<std::string> Assets::List(std::string_view folder) {
  std::vector<std::string> names;
  std::error_code failed;
  // A folder that can't be opened gives an empty list.
  for (const auto& entry : fs::directory_iterator(Path(folder), failed)) {
    if (entry.is_regular_file()) names.push_back(entry.path().stem());
  }
  // Directories are listed in no particular order.
  std::ranges::sort(names);
  return names;
}

const Data& Assets::GetData(std::string_view name) {
  auto& tables = Store().Tables;
  const auto found = tables.find(name);
  return (found != tables.end() ? found : tables.emplace(name, ReadTable(name)).first)->second;
}

Paint Assets::GetPaint(std::string_view palette, std::string_view paint) {
  const Data& colours = GetData("palettes")[palette][paint];
  if (!colours.Exists()) Log::Error("The palette \"{}\" has no paint \"{}\".", palette, paint);
  return {colours[0].AsColor(), colours[1].AsColor(), colours[2].AsColor()};
}

SpritePtr Assets::GetSprite(std::string_view name) {
  SpritePtr sprite = FindSprite(name);
  if (!sprite) Log::Error("There is no sprite \"{}\".", name);
  return sprite;
}

bool Assets::HasSprite(std::string_view name) { return FindSprite(name) != nullptr; }

TexturePtr Assets::GetTexture(std::string_view name) {
  const SpritePtr sprite = GetSprite(name);
  // A texture is a whole page, so the drawing has to fill it. Otherwise its neighbours would show
  // as well; the page is still returned after the error.
  if (sprite && sprite->Uv.Size() != Vec2(1)) {
    Log::Error("The drawing \"{}\" needs data-repeat to serve as a texture.", name);
  }
  return sprite ? sprite->Page : nullptr;
}

void Assets::ReleasePagesExcept(const std::vector<TexturePtr>& kept) {
  for (auto& [name, atlas] : Store().Atlases) atlas.ReleasePagesExcept(kept);
}

void Assets::SetStage(int stage) {
  // Stored first for atlases yet to be made. The loop then updates the existing ones, replacing
  // any stage set for a single atlas.
  Store().Stage = ValidStage(stage);
  for (auto& [name, atlas] : Store().Atlases) atlas.SetStage(Store().Stage);
}

void Assets::SetStage(std::string_view atlas, int stage) {
  AtlasNamed(atlas).SetStage(ValidStage(stage));
}

std::string_view Assets::StageName(int stage) { return atlas_file::STAGES[ValidStage(stage)]; }

}  // namespace perch
