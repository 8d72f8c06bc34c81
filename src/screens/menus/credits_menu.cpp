/*
 * Shows one page at a time and clamps each request, so the arrows stop at both ends.
 */
#include "screens/menus/credits_menu.h"

namespace perch {

void CreditsMenu::Show(int page) {
  const int last = static_cast<int>(_pages.size()) - 1;
  _page = std::clamp(page, 0, last);
  for (int i = 0; i <= last; ++i) _pages[i]->SetActive(i == _page);
  _leftArrow.SetActive(_page > 0);
  _rightArrow.SetActive(_page < last);
}

}  // namespace perch
