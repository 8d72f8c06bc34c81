#pragma once

#include <map>
#include <string>
#include <vector>

#include "audio/generic_music_player.h"
#include "pond/bouncing_music_dot.h"

namespace perch {

struct Touch;

// Drops a bouncing dot wherever the water or a lotus leaf is touched, and plays a note for each of
// its landings: low ones at the left of the pond, high ones at the right.
class BouncingMusicDotManager : public GenericMusicPlayer {
public:
  // The names of a group of notes, each that of a clip under "Audio/", from low to high.
  struct AudioClipRange {
    std::vector<std::string> ClipNames;
  };
  using AudioClipRanges = std::vector<AudioClipRange>;
  // The notes that the game's pond is baked with.
  static AudioClipRanges BakedWater();
  static AudioClipRanges BakedLotus(int age);
  static AudioClipRange BakedEndGame();

  struct Settings {
    // Each carries a BouncingMusicDot. The special one is sent to open a lily pad.
    Template bouncingDot;
    Template bouncingDotSpecial;
    // Whether a dot plays its notes down the scale, or at random.
    bool scale = true;
    bool lotusScale = true;
    float lotusVolume = 0.9f;
    // How far, in pixels, and how long a moving finger goes before it drops another dot.
    float minHoldDistance = 45;
    float minHoldTime = 0.22f;
    // The part of the screen, in fractions, over which the notes are spread.
    Rect pondRange{{0, 0}, {1, 0.5f}};
    // The notes of the water, from the left of the pond to the right.
    AudioClipRanges dotsSounds = BakedWater();
    // Those of each lotus leaf, by its index, at each stage of life.
    AudioClipRanges lotusTonesBaby = BakedLotus(1);
    AudioClipRanges lotusTonesYoung = BakedLotus(2);
    AudioClipRanges lotusTonesGrown = BakedLotus(3);
    AudioClipRanges lotusTonesOld = BakedLotus(4);
    // Every note once the bird has gone.
    AudioClipRange dotsSoundsEndGame = BakedEndGame();
  };
  explicit BouncingMusicDotManager(Settings settings);

  void Init(int age, bool endGame);
  BouncingMusicDot& CreateDot(Vec3 position, bool special);
  // Sets a dot hopping as though it had been dropped on the water where it is.
  void SetBouncingDotHeading(BouncingMusicDot& dot, Vec2 heading);

  // Touches make dots only while this is set. Those that are hopping go on.
  bool Enabled = false;

private:
  struct Drop {
    Vec2 Position;
    double Time;
  };

  void Update() override;
  bool DropsDot(const Touch& touch) const;
  void AttemptHit(const Touch& touch);
  float PitchAt(Vec2 screenPoint) const;
  Routine Bounce(Ref<BouncingMusicDot> dot, BouncingMusicDot::Origin origin,
                 std::optional<Vec2> heading);
  void PlayNote(int hops, const BouncingMusicDot::Origin& origin);

  Settings _settings;
  std::vector<AudioClips> _loadedLotus;
  std::vector<AudioClips> _loadedDotClips;
  std::map<int, Drop> _lastDrops;  // By finger.
  bool _endGame = false;
};

}  // namespace perch
