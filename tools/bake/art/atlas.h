#pragma once

#include "bake/art/drawing.h"

namespace perch::bake {

// The drawings of one folder, laid out on as few pages as will hold them.
class Atlas {
public:
  explicit Atlas(std::vector<Drawing> drawings);

  const atlas_file::Index& Index() const { return _index; }
  Bitmap PagePicture(size_t page, int stage) const;
  void Write(const Path& out, const std::string& name) const;

private:
  void PackPages(bool staged);
  void FillPage(std::vector<size_t>& waiting, bool staged);

  std::vector<Drawing> _drawings;
  std::vector<Area> _places;
  atlas_file::Index _index;
};

}  // namespace perch::bake
