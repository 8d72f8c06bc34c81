/*
 * Gives each action type its name as text; None shares the default, so a number outside the enum
 * also reads "None".
 */
#include "mind/bird_action.h"

namespace perch {

std::string_view ToString(ActionType type) {
  switch (type) {
    case ActionType::Conversation: return "Conversation";
    case ActionType::Drawing: return "Drawing";
    case ActionType::Poem: return "Poem";
    case ActionType::Story: return "Story";
    case ActionType::Reminder: return "Reminder";
    case ActionType::Music: return "Music";
    default: return "None";
  }
}

}  // namespace perch
