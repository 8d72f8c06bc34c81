#pragma once

#include "scenes/bird/bird.h"
#include "scenes/leaf/stage.h"
#include "scenes/shared/scenery_kit.h"

namespace perch {

class BirdBrain;
class BirdFeeder;
class BirdPositionManager;
class ButtonFadeIn;
class CameraMove;
class CanvasGroup;
class GameViewManager;
class DrawingIcons;
class DrawingManager;
class LeafSounds;
class MainUIAudio;
class Moon;
class PauseMenu;
class Sky;
class Theremin;
class WaterfallAudioCore;

// The main scene while it is being built. Each piece's builder adds its objects, and leaves here
// the components that later builders need; those pointers are null until then.
struct Leaf {
  explicit Leaf(SceneObject& root);

  SceneObject& Root;
  SceneryKit Kit;
  // What belongs to the waterfall, branch and weather screens, shown only while that screen is.
  // The groups stand at the world's origin.
  SceneObject& LeftGroup;
  SceneObject& MiddleGroup;
  SceneObject& RightGroup;

  // Camera. The world camera is the object that pans.
  SceneObject* WorldCamera = nullptr;
  CameraMove* CameraHolder = nullptr;

  // These are made early, since most pieces refer to them, and are given their own parts last.
  GameViewManager* View = nullptr;
  CanvasGroup* Controls = nullptr;

  // Scenery.
  perch::LeafSounds* LeafSounds = nullptr;

  // Sky.
  perch::Sky* Sky = nullptr;
  perch::Moon* Moon = nullptr;

  // Bird.
  MainUIAudio* Audio = nullptr;
  perch::Bird Bird;
  BirdPositionManager* BirdPositions = nullptr;
  SceneObject* EggHolder = nullptr;

  // Pond.
  WaterfallAudioCore* WaterfallAudio = nullptr;
  Theremin* Instrument = nullptr;

  // Menus. The capture page is a sheet with room for buttons from y = 640 down to -640.
  perch::PauseMenu* PauseMenu = nullptr;
  ButtonFadeIn* PauseButton = nullptr;
  SceneObject* CapturePage = nullptr;

  // Brain.
  BirdBrain* Brain = nullptr;

  // Drawing. The canvas is the object that slides in.
  DrawingManager* Drawing = nullptr;
  SceneObject* DrawingCanvas = nullptr;
  Camera* DrawingCamera = nullptr;
  DrawingIcons* DrawingButtons = nullptr;

  // Fruit.
  BirdFeeder* Feeder = nullptr;
};

// Builds the scene "Leaf". A mode adds a piece of its own, which is built last.
void BuildLeaf(SceneObject& root);
void BuildLeafWith(SceneObject& root, void (*piece)(Leaf&));

// Its pieces, each in the file of its name, in the order in which they are built.
void BuildCamera(Leaf& leaf);
void BuildView(Leaf& leaf);
void BuildScenery(Leaf& leaf);
void BuildWaterfall(Leaf& leaf);
void BuildSky(Leaf& leaf);
void BuildWeather(Leaf& leaf);
void BuildBird(Leaf& leaf);
void BuildPond(Leaf& leaf);
void BuildMenus(Leaf& leaf);
void BuildBrain(Leaf& leaf);
void BuildDrawing(Leaf& leaf);
void BuildEgg(Leaf& leaf);
void BuildFruit(Leaf& leaf);
void BuildControls(Leaf& leaf);

// Adds a child that faces the camera at a pixel of a screen's picture. Whatever its depth, a
// drawing with data-unit="288" on it shows at the size at which it was drawn.
SceneObject& AddAtPixel(SceneObject& parent, std::string name, float screenX, Vec2 pixel,
                        float z = 0);

}  // namespace perch
