#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "playtest/player/hand.h"
#include "screens/screen_position.h"

namespace perch {
class DialogueOption;
class DialogueSceneDisplay;
}  // namespace perch

namespace perch::playtest {

// An orderly player of the current game, who does all that the bird asks and all that a day offers.
// They read the scene to see what is on the screen, and act on it only through their hand.
class Player : public Owner {
public:
  struct Habits {
    bool draws = true;  // Else they hand back an empty page.
    bool gardens = true;
    // Types what a text box least expects, in place of names and poetry.
    bool awkward = false;
  };
  explicit Player(uint64_t seed = 1) : Player(seed, {}) {}
  Player(uint64_t seed, Habits habits);

  // Answers the bird, and follows it into any room, until the main scene is at rest with the player
  // free to roam. Throws Stuck.
  void Settle();
  // Settles, then makes the round of everything that is open today. Throws Stuck.
  void Visit();

  // For the activities, and for tests.

  // Gives one answer if the bird waits for words or a choice.
  bool Answer();
  // Answers until the bird has been quiet for so long. Throws Stuck.
  void Listen(float quietSeconds = 2);
  // Walks there by the arrows, from a main scene that is at rest.
  void GoTo(ScreenPosition screen);
  // Rubs the bird for so long.
  void Tickle(float seconds);
  // Leaves a room by its "Back" button. Throws Stuck.
  void GoBack();
  // Offers this moment to whoever collects screenshots.
  void Admire(const std::string& subject) { EventMoment.Raise(subject); }

  Hand Hands;
  RandomSource Whim;
  const Habits Ways;
  // Whether they also admire what goes by without their doing, such as the credits.
  bool Sightseeing = false;

  Event<const std::string&> EventMoment;
  Event<const std::string&, const std::string&> EventLine;  // The key and the text, as shown.
  Event<const std::string&> EventReply;

private:
  void Watch();
  void LookAround();
  bool Attend();
  bool AttendToBird();
  bool FollowTheWay();
  bool LeaveMenus();
  bool VisitOpenRoom();
  bool AtRest() const;
  void Choose(const std::vector<DialogueOption*>& options);
  void TypeAnswer(const std::string& key);
  void Draw();
  void Feed();
  void Enter(const char* roomButton);
  void BePatient(const char* doing) const;

  Ref<DialogueSceneDisplay> _display;
  float _lastNews = 0;  // When the bird last spoke or the scene last changed.
  std::map<std::string, float> _secondsSeen;
  int _steps = 0;
  int _eggTouches = 0;
  bool _playedPond = false;
};

// Whether the bird is talking, or waiting for an answer.
bool Talking();

// Each is called with its place on the screen. A room's ends back in the main scene.
void PlayPond(Player& player);
void VisitGarden(Player& player);
void VisitGallery(Player& player);
void VisitBook(Player& player);

}  // namespace perch::playtest
