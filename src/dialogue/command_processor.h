#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/routine.h"

namespace perch {

// Carries out the commands that scripts give between << and >>, on whichever scene is loaded. A
// command whose target is not in that scene is passed over with a warning.
class CommandProcessor {
public:
  // Does what can be done at once. The runner sees to the commands that make it wait. A command
  // takes its second word as its argument, and passes over any words after those it reads. True
  // for a move, after which the node goes on at once.
  static bool DispatchCommand(std::string_view command);

  // These act on the line before them, so that line first gets its time to be read.
  static bool CosmeticCommand(std::string_view command);
  static bool IsNotifAuthCommand(std::string_view command);
  static bool IsWaitClearCommand(std::string_view command);
  // The seconds of a "wait" or a "waitclear": what is left of the command without those words.
  static std::optional<float> HeldSeconds(std::string_view command);
  // Holds the owner's node for the seconds of a wait; any other command ends at once.
  static Routine DispatchHeldCommand(Owner& owner, std::string command);
  // "savedrawing", whose outcome decides what the bird says next.
  static bool IsSaveDrawingCommand(std::string_view command);
  // Saves the drawing, as that command does, and tells whether it was kept.
  static Promise<> SaveDrawing();

  // Switches off whatever a node that broke off may have left switched on.
  static void ReleaseScene();

  // Why this command would do nothing, or nothing if it is a good one. For checking content.
  static std::optional<std::string> FindFault(std::string_view command);
};

}  // namespace perch
