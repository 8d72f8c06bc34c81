/*
 * Works out afresh which badges should blink on the screen being shown. HandleAlerts first clears
 * all the elements, then turns on arrows for the ready actions and the badge of the room that
 * belongs to this screen. It switches them on through SetAlert, which matches by type, so elements
 * that share a type light together. A dead bird leaves them all off.
 */
#include "screens/alert_handler.h"

#include "activities/garden/seed_manager.h"
#include "core/save/save_load.h"
#include "mind/bird_action.h"
#include "mind/memory_save_load.h"

namespace perch {
namespace {

// Drawings are made on the weather screen; everything else waits on the branch.
AlertType ArrowTowards(ActionType action, ScreenPosition screen) {
  if (action == ActionType::None || action == ActionType::Reminder) return AlertType::None;
  if (action == ActionType::Drawing) {
    return screen == ScreenPosition::Default ? AlertType::RightArrow : AlertType::None;
  }
  // In the middle the branch is already in view, so no arrow is needed there.
  if (screen == ScreenPosition::Left) return AlertType::RightArrow;
  return screen == ScreenPosition::Right ? AlertType::LeftArrow : AlertType::None;
}

bool NewInTheGallery() {
  // The counts are tested for being different, not larger: with 5 drawings seen, both 4 and 6
  // count as news.
  return SaveLoad::ArtGalleryUnlocked() &&
         (!MemorySaveLoad::GetSeenArtGallery() ||
          MemorySaveLoad::GetNumArtSeen() != SaveLoad::GetNumDrawings());
}

bool NewInTheBook() {
  return SaveLoad::PoetryUnlocked() &&
         (!MemorySaveLoad::GetSeenPoetry() ||
          MemorySaveLoad::GetNumPoemsSeen() != std::ssize(SaveLoad::GetCompletedPoems()));
}

}  // namespace

void AlertHandler::HandleAlerts(const std::vector<BirdAction>& readyActions,
                                ScreenPosition screen) {
  CancelAllAlerts();
  if (MemorySaveLoad::BirdIsDead()) return;
  for (const BirdAction& action : readyActions) {
    const AlertType arrow = ArrowTowards(action.Type, screen);
    // Several actions may ask for the same arrow, which does no more than set it again.
    if (arrow != AlertType::None) SetAlert(arrow, true);
  }
  if (screen == ScreenPosition::Right && NewInTheGallery()) SetAlert(AlertType::Gallery, true);
  if (screen == ScreenPosition::Default && NewInTheBook()) SetAlert(AlertType::Poetry, true);
  if (screen == ScreenPosition::Left && !SeedManager::GetUnplantedShrubs().empty()) {
    SetAlert(AlertType::Garden, true);
  }
}

void AlertHandler::CancelAllAlerts() {
  for (const auto& element : _alertElements) element->SetAlert(false);
}

void AlertHandler::SetAlert(AlertType type, bool state) {
  // Indexed by the enum's value, so the names must keep the order of AlertType.
  static constexpr const char* NAMES[] = {"None",   "RightArrow", "LeftArrow",
                                          "Garden", "Poetry",     "Gallery"};
  Log::Info("SETTING ALERT {} TO {}", NAMES[static_cast<int>(type)], state ? "True" : "False");
  for (const auto& element : _alertElements) {
    if (element->Type() == type) element->SetAlert(state);
  }
}

}  // namespace perch
