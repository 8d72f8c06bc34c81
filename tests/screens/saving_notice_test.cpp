/*
 * Fills and empties a pretend disk and checks what the notice band says after saves that fail or
 * work. Told reads the band, and an empty string means that it is hidden. The band speaks only
 * when saving changes from working to failing or back, so the order of the saves matters.
 */
#include "screens/saving_notice.h"

#include <gtest/gtest.h>

#include "engine/platform/prefs.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_label.h"
#include "support/test_game.h"

namespace perch {
namespace {

// What the band across the top says, or nothing while it is hidden.
std::string Told() {
  const SceneObject* label = TestGame::FindObject(SavingNotice::FAILED_KEY);
  return label ? label->Get<TextLabel>()->Text() : "";
}

const std::string CANNOT =
    "La partie ne peut pas être enregistrée pour l'instant. Le disque est "
    "peut-être plein.";
const std::string CAN = "La partie peut de nouveau être enregistrée.";

TEST(SavingNotice, ASaveThatFailsIsToldOnceInThePlayersLanguageAndSoIsTheFirstThatWorks) {
  TestGame game({.language = Language::French});
  game.SetAge(3);
  game.Start();
  game.RunFor(1);
  EXPECT_EQ(Told(), "");

  game.Store->Full = true;
  Prefs::SetInt("Test", 1);
  EXPECT_FALSE(Prefs::Save());
  game.RunFor(1);
  EXPECT_EQ(Told(), CANNOT);
  // Eight more seconds outlast the notice, so a repeat after the next failure would be seen.
  game.RunFor(8);
  EXPECT_EQ(Told(), "");
  // The disk is no emptier, and that has been said.
  Prefs::SetInt("Test", 2);
  EXPECT_FALSE(Prefs::Save());
  game.RunFor(1);
  EXPECT_EQ(Told(), "");

  game.Store->Full = false;
  EXPECT_TRUE(Prefs::Save());
  game.RunFor(1);
  EXPECT_EQ(Told(), CAN);
  // The 2 was set while the disk was full; it stayed in memory and went out with the first save
  // that worked.
  EXPECT_EQ(std::get<int>(game.Store->Saved.at("Test")), 2);
  game.RunFor(5);
  EXPECT_EQ(Told(), "");
}

TEST(SavingNotice, ADiskThatIsFullFromTheStartIsToldOfOnceThereIsAScreen) {
  TestGame game({.language = Language::French});
  game.SetAge(3);
  game.Store->Full = true;
  game.Start();
  EXPECT_FALSE(Prefs::SavingWorks());
  EXPECT_EQ(Told(), CANNOT);
}

}  // namespace
}  // namespace perch
