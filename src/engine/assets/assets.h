#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data.h"
#include "engine/assets/paint.h"
#include "engine/render/forward.h"

namespace perch {

// The baked content. Everything is read on first use and kept for the life of the game. Asking for
// a table, sprite or paint that does not exist logs an error and gives an empty one.
class Assets {
public:
  // The folder `assets` beside `bin` in a build tree, or `share/perch` in an installed one.
  static const std::filesystem::path& Root();
  static std::filesystem::path Path(std::string_view relative);
  static bool Exists(std::string_view relative);
  static std::optional<std::string> Read(std::string_view relative);
  // The names of the files in a folder, without their extensions, in alphabetical order.
  static std::vector<std::string> List(std::string_view folder);

  // The table "poses" is assets/data/poses.json.
  static const Data& GetData(std::string_view name);
  static Paint GetPaint(std::string_view palette, std::string_view paint);

  // The sprite "bird/head" is assets/art/bird/head.svg.
  static SpritePtr GetSprite(std::string_view name);
  static bool HasSprite(std::string_view name);
  // The texture of a drawing that has one of its own (data-repeat).
  static TexturePtr GetTexture(std::string_view name);

  // Frees the other pages of every atlas, until they are next drawn.
  static void ReleasePagesExcept(const std::vector<TexturePtr>& kept);

  // Chooses the life stage, 0 to 3, that drawings with a "{stage}" palette show.
  static void SetStage(int stage);
  static void SetStage(std::string_view atlas, int stage);
  // "spring", "summer", "autumn" or "winter": the name of that stage's palette.
  static std::string_view StageName(int stage);
};

}  // namespace perch
