#pragma once

#include <vector>

#include "engine/async/ref.h"

namespace perch {

class PoetryBook;
class RoomBuilder;
class SceneObject;

struct Book {
  PoetryBook& Volume;
  std::vector<Ref<SceneObject>> LeftPageObjects;
};

// The book of poems, open at its first page. It takes the 20 sorting orders from that one up.
Book AddBook(RoomBuilder& room, int order);

}  // namespace perch
