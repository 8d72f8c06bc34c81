#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"

namespace perch {

class BirdMemory;
class SceneLoader;

// Owns every change of scene: the new scene opens, the old one closes, and a main scene that has
// come back is initialised. The first one made lasts for the whole run: reach it with
// Find<DemoManager>().
class DemoManager : public Component {
public:
  static constexpr const char* LOADER_SCENE = "Loader";
  static constexpr const char* MAIN_SCENE = "Leaf";
  static constexpr const char* PERMISSIONS_SCENE = "Permissions";
  static constexpr const char* ART_GALLERY_SCENE = "Galleries";
  static constexpr const char* GARDEN_SCENE = "Garden";
  static constexpr const char* POETRY_SCENE = "Poetry";
  static constexpr const char* CREDITS_SCENE = "Credits";
  static constexpr const char* SECRET_GARDEN_SCENE = "GardenMusicGrown2";
  static constexpr const char* START_OF_DEMO_SCENE = "LeafStartOfDemo";
  static constexpr const char* END_OF_DEMO_SCENE = "LeafEndOfDemo";

  void LoadMainSceneFromLoader();
  void LoadPermissionsScene();
  void LoadMainSceneFromPermissions();
  void LoadArtGallery();
  void LoadMainSceneFromGallery();
  void LoadGardenScene();
  void LoadMainSceneFromGarden();
  void LoadPoetryScene();
  void LoadMainSceneFromPoetry();
  void LoadSecretGarden();
  void LeaveSecretGarden();
  void LoadCreditsScene();
  void LoadLoader(bool fromMainScene);
  void LoadStartOfDemoScene(bool fromEnd);
  void LoadEndOfDemoScene();
  void LoadMainScene(bool fromStart);

  // Ends the visit in the room that is open, and starts another by way of the loader.
  void Reload(bool withCredits);
  void InitCore(bool firstLoad);

private:
  void Awake() override;
  void Start() override { InitCore(true); }
  void Update() override;
  void Change(std::string_view from, std::string_view to);
  Routine Swap(std::string_view from, std::string_view to);
  // The scene that a reload closes, or null when none is open.
  static const char* RoomToLeave();

  Ref<SceneLoader> _sceneLoader;
  Routine _change;
  // The change asked for while another ran; it follows once that one has ended.
  std::function<void()> _next;
  // A reload asked for while a change ran, and whether it shows the credits.
  std::optional<bool> _reload;
  std::shared_ptr<BirdMemory> _endedVisit;
};

}  // namespace perch
