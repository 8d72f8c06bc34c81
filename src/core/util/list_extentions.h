/*
 * Helpers for any list type with the usual container methods.
 */
#pragma once

#include <algorithm>
#include <utility>

#include "engine/math/random.h"

namespace perch {

struct ListExtentions {
  template <class List>
  static void Shuffle(List& list) {
    // Each turn settles the last open place with an item drawn from the first count items. Range
    // must leave out its upper end, or the first turn could index past the list.
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
      std::swap(list[Random::Range(0, count)], list[count - 1]);
    }
  }

  template <class List, class Item>
  static bool Contains(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  }

  // Appends the item unless the list already holds it.
  template <class List, class Item>
  static void AddOnce(List& list, const Item& item) {
    if (!Contains(list, item)) list.push_back(item);
  }
};

}  // namespace perch
