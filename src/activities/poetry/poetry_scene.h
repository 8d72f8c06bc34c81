#pragma once

#include "activities/poetry/poem.h"
#include "activities/room.h"

namespace perch {

class BirdSong;
class BirdTickler;
class PoetryAudio;
class PoetryBook;
class PoetryConvo;
class PoetrySceneRecital;

// The room of the book of poems. Every finished poem has a page, and a light tickle makes the bird
// sing the open one. Once the bird is gone the book lies closed until the player opens it.
class PoetryScene : public Room {
public:
  struct Settings {
    Ref<PoetryBook> poetryBook;
    Ref<PoetryConvo> poetryConvo;
    Ref<PoetrySceneRecital> recital;
    Ref<PoetryAudio> audio;
    Ref<BirdTickler> tickler;
    Ref<BirdSong> birdSong;
    Template poetryEffects;
  };

  PoetryScene(Settings settings, Fittings fittings)
      : Room(std::move(fittings)), _settings(std::move(settings)) {}

  void CycleLeft() { Cycle(-1); }
  void CycleRight() { Cycle(1); }
  void LoadMainScene();
  Routine RecitePoem();

  const std::vector<Poem>& Poems() const { return _poems; }
  bool Reciting() const { return _reciting; }

private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { Open(); }

  void GetPoems();
  void SetTrailerPoem();
  Routine Open();
  void Cycle(int step);
  Routine SwingCover(bool open);
  void UpdateArrows();
  void OfferControls(bool offered);
  void SetSpeechLabel(ScreenPosition layout, Language language);

  Settings _settings;
  std::vector<Poem> _poems;
  int _index = 0;
  bool _onFrontPage = false;
  bool _transitioning = false;
  bool _reciting = false;
};

}  // namespace perch
