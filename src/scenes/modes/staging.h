#pragma once

#include <initializer_list>

#include "scenes/leaf/leaf.h"
#include "screens/screen_position.h"

// What the modes' scenes and saves are made ready with.
namespace perch {

class Button;

// Saves a bird of that age which has been introduced to everything, and has nothing of its own to
// say or do today, so that the mode has the stage to itself.
void PrepareQuietBird(int age);
// Makes the main scene one with that piece in it, whose bird is a quiet one of that age every time.
void StageMainScene(int age, void (*piece)(Leaf&));
// Asks for the main scene as if coming back to it, which spares it the greeting.
void EnterMainSceneQuietly();

// Moves these of the main scene's controls into one group, which fades on top of their own fading.
CanvasGroup& GatherControls(Leaf& leaf, std::initializer_list<const char*> names);
// Hides the buttons that lead to the garden, the book and the gallery.
void CloseRooms(Leaf& leaf);
// A corner button that is there while the view rests on that side screen.
Button& AddSideButton(Leaf& leaf, const char* name, const char* icon, ScreenPosition screen);
// The game's name, for the dark of the canopy on a canvas.
void AddTitleLogo(SceneObject& parent);

}  // namespace perch
