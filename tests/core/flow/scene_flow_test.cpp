/*
 * Runs the changes between the loader, the branch and the rooms, and checks which scenes are
 * loaded, how visits are counted and that nothing logs an error. The tests ask DemoManager for a
 * change and let the game run until SceneLoader reports the scenes expected. Much of it is about
 * requests that overlap: a reload that comes during another change waits, keeps its credits and is
 * then carried out. The last tests drive the two screen wipes by themselves.
 */
#include <gtest/gtest.h>

#include <span>

#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "core/flow/demo_manager.h"
#include "core/flow/scene_loader.h"
#include "core/save/save_load.h"
#include "dialogue/dialogue_runner.h"
#include "engine/scene/world.h"
#include "engine/text/rich_text.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"
#include "mind/bird_memory.h"
#include "pond/iris_wipe_blend_shape.h"
#include "pond/screen_vertical_wipe.h"
#include "scenes/shared/wipes.h"
#include "screens/menus/pause_menu.h"
#include "support/test_game.h"

namespace perch {
namespace {

bool Loaded(const char* scene) { return SceneLoader::SceneLoaded(scene); }

// The ways from the branch into each room.
constexpr std::pair<void (DemoManager::*)(), const char*> ROOMS[] = {
    {&DemoManager::LoadArtGallery, DemoManager::ART_GALLERY_SCENE},
    {&DemoManager::LoadGardenScene, DemoManager::GARDEN_SCENE},
    {&DemoManager::LoadPoetryScene, DemoManager::POETRY_SCENE},
    {&DemoManager::LoadSecretGarden, DemoManager::SECRET_GARDEN_SCENE},
};

TEST(SceneFlow, TheLoaderRemembersEarlierBirdsBeforeTheMainScene) {
  TestGame game;
  SaveLoad::AddBirdName("Pip");
  // A name that looks like a markup tag. It is still there in the plain text of the label below,
  // so it is shown as typed and not obeyed as a tag.
  SaveLoad::AddBirdName("<size=9>");
  World::Current().LoadScene("Loader");
  game.RunFor(1.4f);
  EXPECT_EQ(game.FindObject("Shown")->Get<CanvasGroup>()->Alpha, 1);
  EXPECT_EQ(RichText::Plain(game.FindObject("Names")->Get<TextLabel>()->Text()), "Pip\n<size=9>");
  // That makes 3.2 seconds in the loader, still too early for the branch. By 3.5 the change must
  // be complete.
  game.RunFor(1.8f);
  EXPECT_FALSE(Loaded("Leaf"));
  game.RunFor(0.3f);
  EXPECT_TRUE(Loaded("Leaf") && !Loaded("Loader"));
}

TEST(SceneFlow, AReloadIsANewVisitWithTheSameManagerAndRig) {
  TestGame game;
  game.SetAge(2);
  game.Start();
  const Ref<DemoManager> manager = Find<DemoManager>();
  const Ref<CameraCore> rig = BirdCore::Get().GetCameraCore();
  int visits = BirdCore::Get().EnsureMemory().VisitsToday();

  for (bool withCredits : {false, true}) {
    // The reload is asked for while time stands still, and it has to get the game running again by
    // itself.
    Time::SetScale(0);
    manager->Reload(withCredits);
    game.RunFor(Time::STEP * 2);
    EXPECT_FALSE(Loaded("Leaf"));
    EXPECT_EQ(Loaded("Credits"), withCredits);
    // Both scenes can be loaded for a while during the change, so it is over only when Leaf is
    // there and Loader is gone.
    ASSERT_TRUE(game.RunUntil([] { return Loaded("Leaf") && !Loaded("Loader"); }, 40));
    EXPECT_EQ(BirdCore::Get().EnsureMemory().VisitsToday(), ++visits);
    // Exactly one manager, and the same one as before. A reload that brought a second along would
    // show up here.
    EXPECT_EQ(FindAll<DemoManager>(), std::vector{manager.Get()});
    EXPECT_EQ(rig->Object().Root().Name, "Leaf");
  }
  EXPECT_EQ(game.Logged.Errors, std::vector<std::string>{});
}

// The new life begins with a reload, which must not be lost to a change that is still going on.
TEST(SceneFlow, AReloadAskedForDuringAChangeFollowsIt) {
  TestGame game;
  World::Current().LoadScene("Loader");
  game.Step();
  game.Step();
  // Makes sure that the first change is still going on, as otherwise this would only test an
  // ordinary reload.
  ASSERT_FALSE(Loaded("Leaf") && !Loaded("Loader"));
  Find<DemoManager>()->Reload(true);
  ASSERT_TRUE(game.RunUntil([] { return Loaded("Credits"); }, 5));
  ASSERT_TRUE(game.RunUntil([] { return Loaded("Leaf") && !Loaded("Loader"); }, 40));
  EXPECT_EQ(game.Logged.Errors, std::vector<std::string>{});
}

// A long absence that ends while the player steps into a room ends the visit there, and the next
// one begins on the branch as usual.
TEST(SceneFlow, AReloadAskedForOnTheWayIntoARoomStartsTheNextVisitFromThere) {
  for (const auto& [enter, room] : ROOMS) {
    SCOPED_TRACE(room);
    TestGame game;
    game.SetAge(3);
    game.Start();
    const int visits = BirdCore::Get().EnsureMemory().VisitsToday();
    (Find<DemoManager>()->*enter)();
    // One step puts the change into the room under way before the reload is asked for.
    game.Step();
    Find<PauseMenu>(true)->Reload(false);
    game.RunFor(6);
    EXPECT_TRUE(Loaded("Leaf"));
    // The room must be gone too, even though its loading had been asked for first.
    EXPECT_FALSE(Loaded(room) || Loaded("Loader"));
    // Reads the pointer itself, so a visit that began without a memory fails here.
    ASSERT_NE(BirdCore::Get().Memory, nullptr);
    EXPECT_EQ(BirdCore::Get().Memory->VisitsToday(), visits + 1);
    EXPECT_EQ(game.Logged.Errors, std::vector<std::string>{});
  }
}

// Whatever else is asked for while it waits, a reload with credits still begins the new life.
TEST(SceneFlow, AReloadThatWaitsKeepsItsCreditsAndIsNotPutAsideForAChange) {
  TestGame game;
  game.SetAge(3);
  game.Start();
  const int visits = BirdCore::Get().EnsureMemory().VisitsToday();
  DemoManager& manager = *Find<DemoManager>();
  manager.LoadArtGallery();
  game.Step();
  manager.Reload(true);
  // Neither the reload without credits nor the way back to the branch may replace the waiting
  // reload.
  manager.Reload(false);
  manager.LoadMainSceneFromGallery();
  ASSERT_TRUE(game.RunUntil([] { return Loaded("Credits") && !Loaded("Galleries"); }, 5));
  // The credits come before the branch, so the request to go back has not been carried out in
  // between.
  EXPECT_FALSE(Loaded("Leaf"));
  ASSERT_TRUE(game.RunUntil([] { return Loaded("Leaf") && !Loaded("Loader"); }, 40));
  // The two reloads that were asked for make one new visit, not two.
  EXPECT_EQ(BirdCore::Get().EnsureMemory().VisitsToday(), visits + 1);
  EXPECT_EQ(game.Logged.Errors, std::vector<std::string>{});
}

// A reload drops the memory and restarts the core a step or more before the room that it leaves
// has closed, which on a busy machine may be long. Nothing that the room was doing goes on.
TEST(SceneFlow, ARoomDoesNothingMoreOnceItsVisitHasEnded) {
  // The secret garden is a garden too.
  for (const auto& [enter, room] : std::span(ROOMS).first(3)) {
    SCOPED_TRACE(room);
    TestGame game;
    game.SetAge(3);
    game.Start();
    (Find<DemoManager>()->*enter)();
    // Waits until the branch has closed, so that whatever still runs afterwards belongs to the
    // room.
    ASSERT_TRUE(game.RunUntil([room] { return Loaded(room) && !Loaded("Leaf"); }, 5));
    BirdCore& core = BirdCore::Get();
    // Taken out rather than destroyed: the core has no memory from here on, while the old one
    // lives to the end of this pass.
    const std::shared_ptr<BirdMemory> ended = std::exchange(core.Memory, nullptr);
    core.Restart();
    game.RunFor(10);
    // Still null after ten seconds, so nothing in the room has put a new memory in place.
    EXPECT_EQ(core.Memory, nullptr);
    EXPECT_FALSE(Find<DialogueRunner>()->DialogueRunning);
    EXPECT_EQ(game.Logged.Errors, std::vector<std::string>{});
  }
}

TEST(SceneFlow, ASceneCannotBeOpenedTwice) {
  TestGame game;
  game.Start();
  const Promise<> opened = Find<SceneLoader>()->OpenScene("Leaf", true);
  // The refusal is there at once, without a step, as the reason of the promise. The rig must still
  // belong to the scene that was already open.
  EXPECT_EQ(opened.Reason(), "Scene Leaf already loaded");
  EXPECT_EQ(BirdCore::Get().GetCameraCore().Object().Root().Name, "Leaf");
}

TEST(Wipes, ANewIrisTransitionTakesOverFromTheRunningOne) {
  TestGame game;
  IrisWipeBlendShape& iris = BirdCore::Get().GetCameraCore().GetIrisWipe();
  iris.SetState(true);
  const Promise<> opened = iris.FullyOpen();
  game.RunFor(0.2f);
  // Closing takes over from the opening after 0.2 seconds. The promise of the opening stays
  // pending, so nothing that waits for an open iris goes on while it is shut.
  iris.ClosePeek(false);
  game.RunFor(1);
  EXPECT_TRUE(opened.Pending() && iris.MaskShown());
  EXPECT_EQ(iris.Weight(), 0);

  const Promise<> fadedIn = iris.FadeIn();
  game.RunFor(0.25f);
  // A quarter of a second into the fade the weight is still 0, and about a second later the
  // promise has resolved and the mask is gone.
  EXPECT_EQ(iris.Weight(), 0);
  game.RunFor(1.1f);
  EXPECT_TRUE(fadedIn.IsResolved() && !iris.MaskShown());
}

TEST(Wipes, TheCurtainKeepsTouchesOutOnlyWhileItIsThere) {
  TestGame game;
  ScreenVerticalWipe& wipe = AddVerticalWipe(World::Current().AddScene("Room"));
  const Promise<> covered = wipe.WipeIn(true);
  game.RunFor(0.55f);
  // The two points lie far apart, near opposite corners, so the curtain has to keep touches out
  // across the screen and not just where it started.
  EXPECT_TRUE(covered.IsResolved() && Pointer::IsOverUi({1, 1}) && Pointer::IsOverUi({539, 959}));
  const Promise<> cleared = wipe.WipeOut(false);
  game.RunFor(0.55f);
  // A curtain that had gone from sight but still caught touches would fail here.
  EXPECT_TRUE(cleared.IsResolved() && !Pointer::IsOverUi({1, 1}));
}

}  // namespace
}  // namespace perch
