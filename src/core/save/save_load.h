#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "activities/gallery/artwork_data.h"
#include "body/fruit_info.h"
#include "core/localisation/language.h"
#include "core/time/simple_time.h"
#include "engine/async/promise.h"
#include "engine/platform/date_time.h"
#include "services/location_data.h"
#include "speech/localisable_dialogue.h"

namespace perch {

class BirdMemory;

// The saved facts that are not memory, settings, garden or alerts. Setters save at once unless they
// say otherwise, and a missing value reads as false, zero or empty.
class SaveLoad {
public:
  static bool DebugMode();
  static void SetDebugMode(bool on);
  static int GetDebugHours();
  static void SetDebugHours(int hours);
  static bool SeenPermissions();
  static void SaveSeenPermissions();
  static bool GetRequestedReview();
  static void SetRequestedReview();
  static bool PoetryUnlocked();
  static void SetPoetryUnlocked(bool unlocked);
  static bool ArtGalleryUnlocked();
  static void SetArtGalleryUnlocked(bool unlocked);
  static bool GardenUnlocked();
  static void SetGardenUnlocked(bool unlocked);
  static Gender GetPlayerGender();
  static void SetPlayerGender(Gender gender);
  static Gender GetBirdGender();
  static void SetBirdGender(Gender gender);

  // From 1 to 4.
  static int GetCurrentAgeStage(int ageInDays);

  // Typed answers. The typing box takes so many characters for an answer, and the longer number
  // for the line of a poem.
  static constexpr int TYPED_LENGTH = 16;
  static constexpr int TYPED_LONG_LENGTH = 26;
  static bool HasKey(std::string_view key);
  // Cut to the length that the typing box allows, with any bytes that are not UTF-8 made
  // harmless: the store may hold texts that the game never wrote.
  static std::string GetKey(std::string_view key, int length = TYPED_LENGTH);
  static int GetInt(std::string_view key);
  // Also notes the current language under key + "_l". It does not save.
  static void SaveNewKey(std::string_view key, std::string_view value);

  // The last known place, and its sun times.
  static bool HasSavedLocation();
  static void SaveCurrentLocation(const LocationData& location);
  static LocationData GetLastSavedLocation();
  static SimpleTime GetLastSunriseTime();
  static SimpleTime GetLastSunsetTime();
  static void SaveSunriseTime(SimpleTime time);
  static void SaveSunsetTime(SimpleTime time);

  // The nodes that the exhibition has still to play.
  static std::vector<std::string> GetUnseenDemoNodes();
  static void SetDemoNodes(const std::vector<std::string>& nodes);
  static std::vector<std::string> GetUnseenArtNodes();
  static void SetArtNodes(const std::vector<std::string>& nodes);

  // Earlier birds, oldest first.
  static std::vector<std::string> GetOldBirdNames();
  static void AddBirdName(const std::string& name);

  // Drawings. A drawing's full name is its base name, "_" and a running number.
  //
  // A writer puts the picture at the given path with Files::WriteSafely, and rejects if it cannot.
  using PictureWriter = std::function<Promise<>(const std::string& path)>;
  // Once the picture is written, it replaces any earlier drawing of that base name. A failure
  // rejects, leaves everything as it was and raises EventDrawingNotKept.
  static Promise<> SaveDrawing(const PictureWriter& writer, const std::string& baseName);
  static Event<>& EventDrawingNotKept();
  static void DeleteOldDuplicate(const std::string& baseName);
  // Finishes a save that a kill interrupted, or forgets it. The game does this once, at its start,
  // before anything reads the drawings.
  static void FinishSavingDrawings();
  // Called after each step of a save that the next one depends on, so that a test can stop the
  // save there as a kill would.
  static void AfterEachStepOfADrawingsSave(std::function<void()> step);
  // Always inside the drawings folder, whatever the name holds.
  static std::string GetSavePath(std::string_view fullName);
  static int GetNumDrawings();
  // The drawings whose files are pictures; none at all until a first one has been saved. No picture
  // is read before it is drawn.
  static std::optional<std::vector<ArtworkData>> GetArtworks();
  static SpritePtr LoadImage(std::string_view fullName);

  // Finished poems.
  static void SavePoemLine(const std::string& poemName, std::string_view line);
  static std::vector<std::string> GetCompletedPoems();
  static std::string GetPoemLine(const std::string& poemName);
  static Language GetPoemLanguage(const std::string& poemName);

  // Fruit.
  static std::string GetFruitDateKey(int branch);
  static bool HasFruitPickedTime(int branch);
  static DateTime GetLastFruitPickedTime(int branch);
  static void SetFruitPickedTime(int branch, const DateTime& time);
  static void SetFruitGrown(int type, int position);
  static void FruitEaten(int position);
  static std::vector<FruitInfo> GetPlantedFruits();
  static std::string GetFruitInfo(int type, int position);
  static std::optional<FruitInfo> ExtractFruitInfo(std::string_view text);

  // Shuffle bags, which keep the bird from repeating itself across visits and lives.
  //
  // The next variant of a phrase that suits the bird's age; no lines when there is none.
  static LocalisableDialogue GetNextShuffledTerm(std::string_view group, std::string_view key,
                                                 const BirdMemory& memory);
  // The title of the next node that carries all of the tags, or " " when the script has none.
  static std::string GetNextShuffledDialogueNode(std::string_view script,
                                                 const std::vector<std::string>& tags);
  // Refills that bag without saving, and gives its content.
  static std::vector<std::string> ShuffleDialogueNodes(std::string_view script,
                                                       const std::vector<std::string>& tags);
  // A poem of the stage that has not been finished yet, while there is one.
  static std::string GetNextPoem(int ageStage);
  static std::vector<std::string> GetPoemArray(int ageStage);
  static std::string GetPoemsKeyForAge(int ageStage);
  static std::vector<int> GetSeenPoems(int ageStage);
  // It does not save.
  static void SaveSeenPoem(std::string_view poemName);

  struct PoemPlace {
    int AgeStage;
    int Index;
  };
  static std::optional<PoemPlace> FigureOutAgeStageFromPoem(std::string_view poemName);
};

}  // namespace perch
