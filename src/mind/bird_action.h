#pragma once

#include <string>
#include <string_view>

namespace perch {

// Saved as its number.
enum class ActionType { None, Conversation, Drawing, Poem, Story, Reminder, Music };

// The member's name, as in "Drawing".
std::string_view ToString(ActionType type);

// Something that the bird plans to do with the player.
struct BirdAction {
  // The story key of the waterfall's introduction, which the alert store also needs to know.
  static constexpr const char* STORY_WATERFALL = "WFALL";

  ActionType Type = ActionType::None;
  // What it is about: a node name or a story key.
  std::string OptionalData{};
  // Its name in the notification store, given when its alert is scheduled.
  std::string Identifier{};
  // It was started but not completed.
  bool Unfinished = false;
  // The localisation keys of its alert's texts.
  std::string Title{};
  std::string Message{};
  // The id of its system notification, or 0.
  int UniqueId = 0;

  bool operator==(const BirdAction&) const = default;
};

}  // namespace perch
