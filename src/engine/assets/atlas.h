#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/forward.h"

namespace perch {

// The sprites of one folder of drawings. A page's pixels are read only when it is first drawn.
class Atlas {
public:
  // An atlas that was never baked is empty.
  Atlas(const std::string& name, int stage);

  SpritePtr Find(std::string_view name) const;
  void SetStage(int stage);
  void ReleasePagesExcept(const std::vector<TexturePtr>& kept);

private:
  // The pages share it, since a sprite may outlive its atlas.
  std::shared_ptr<int> _stage;
  std::vector<TexturePtr> _pages;
  std::vector<TexturePtr> _stagedPages;
  std::map<std::string, SpritePtr, std::less<>> _sprites;
};

}  // namespace perch
