#pragma once

#include "activities/room.h"
#include "engine/tween/tween.h"

namespace perch {

class ArtGalleryLayout;
class ArtGallerySceneConvo;
class Artwork;
class BirdBranchWalk;
class BirdFlight;
class GalleriesAudio;
class TextLabel;

// The room where every saved drawing hangs. The bird flies to the picture that the player chooses,
// and says what it means. Once the bird is gone the gallery stays open as its memorial.
class ArtGallery : public Room {
public:
  // Seconds between choosing a picture and the bird's flight.
  static constexpr float WAIT_DELAY = 0.5f;

  struct Settings {
    Ref<ArtGalleryLayout> layout;
    Ref<BirdBranchWalk> branchWalk;
    Ref<BirdFlight> birdFlight;
    Ref<ArtGallerySceneConvo> convo;
    std::string conversationSource;  // The script whose nodes are tagged with drawings' names.
    Ref<SceneObject> cameraPivot;
    Ref<SceneObject> gallerySign;  // Shown after the bird's death.
    Ref<TextLabel> galleryName;
    Ref<TextLabel> artistName;
    Ref<GalleriesAudio> audio;
  };

  ArtGallery(Settings settings, Fittings fittings)
      : Room(std::move(fittings)), _settings(std::move(settings)) {}

  void CycleLeft() { Cycle(false); }
  void CycleRight() { Cycle(true); }
  void LoadMainScene();
  void HandleArtworkSelected(Artwork& artwork);

  const std::vector<Ref<Artwork>>& Artworks() const { return _artworks; }
  // The picture that was chosen last; -1 while there is none.
  int CurrentIndex() const { return _current; }

private:
  void Awake() override;
  void Start() override { Open(); }

  bool Named() const;
  void FillSigns();
  Routine Open();
  void HangPictures();
  void SeatBird(int index);
  Tween PanCameraOverArtworks(bool slow);
  Routine Introduce();
  void UnlockInterface();

  bool CanCycle(bool right) const;
  void Cycle(bool right);
  Routine FlyAndTalk(Ref<Artwork> artwork);
  float PictureX(int index) const;

  Settings _settings;
  std::vector<Ref<Artwork>> _artworks;
  int _current = -1;
  bool _picturesUnlocked = false;
  Tween _memorialPan;
  Routine _visit;
};

}  // namespace perch
