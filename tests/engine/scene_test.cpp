/*
 * Checks the life of scene objects: the order of their callbacks, scene changes, transforms,
 * searches, and what happens to routines, tweens and events when their owner goes. Witness
 * components write each callback into the fixture's shared notes, and tests compare that list with
 * the expected order. Take empties it, so that setup does not mix with what is under test.
 * Destruction and scene loading are deferred, which is why tests step the app before they look.
 */
#include <gmock/gmock.h>

#include "engine/app.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace perch {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Notes = std::vector<std::string>;

class Witness : public Component {
public:
  Witness(Notes& notes, std::string name) : _notes(notes), _name(std::move(name)) {}

  // The parameters are taken by value because the coroutine goes on after the caller's temporaries
  // are gone.
  Routine NoteAfter(Wait wait, std::string what) {
    co_await wait;
    Note(what);
  }
  void Note(const std::string& what) { _notes.push_back(_name + " " + what); }

private:
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Notes& _notes;
  std::string _name;
};

class Scene : public testing::Test {
protected:
  Notes Take() { return std::exchange(notes, {}); }

  // Declared before the app and so destroyed after it, because witnesses hold a reference to this
  // list and may still write to it while the app goes down.
  Notes notes;
  App app;
  SceneObject& root = World::Current().AddScene("Test");
};

TEST_F(Scene, ATemplateWakesOnlyOnceItIsWhole) {
  root.Instantiate("Pair", [&](SceneObject& pair) {
    pair.Add<Witness>(notes, "a");
    // The inner template is finished first, yet it waits for the outer one: nothing wakes before
    // "built", and both wake before either is enabled.
    pair.Instantiate("Inner", [&](SceneObject& inner) { inner.Add<Witness>(notes, "b"); });
    pair.AddChild("Hidden").SetActive(false).Add<Witness>(notes, "c");
    notes.push_back("built");
  });
  EXPECT_THAT(Take(), ElementsAre("built", "a awake", "b awake", "a enable", "b enable"));
  // An inactive component is not woken with the rest; its first activation does that.
  root.FindChild("Hidden")->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("c awake", "c enable"));
}

TEST_F(Scene, AStepRunsItsPhasesInOrder) {
  auto& a = root.AddChild("A").Add<Witness>(notes, "a");
  // Asked for before the other routine, yet it runs last, as the phase decides and not the order
  // of the calls.
  a.NoteAfter(EndOfFrame(), "end of frame");
  a.NoteAfter(NextFrame(), "routine");
  tween::Delay(a, 0, [&] {
    a.Note("tween");
    // Waking and enabling happen at once, inside Add. Destroy waits for the end of the step, and b
    // neither starts nor updates before then.
    root.AddChild("B").Add<Witness>(notes, "b").Object().Destroy();
  });
  Take();
  app.Step();
  EXPECT_THAT(notes, ElementsAre("a start", "a update", "a routine", "a tween", "b awake",
                                 "b enable", "a late", "a end of frame", "b disable", "b destroy"));
}

TEST_F(Scene, DeactivatingStopsRoutinesButNotTweens) {
  SceneObject& holder = root.AddChild("Holder");
  auto& a = holder.AddChild("A").Add<Witness>(notes, "a");
  a.NoteAfter(Seconds(0.1f), "routine");
  tween::Delay(a, 0.1f, [&] { a.Note("tween"); });
  Take();
  // Deactivating the parent is enough to stop the child's routine for good, while the tween still
  // runs to its end.
  holder.SetActive(false);
  app.RunFor(1);
  EXPECT_THAT(notes, ElementsAre("a disable", "a tween"));
}

TEST_F(Scene, ScenesChangeInTheNextStepAndPersistentObjectsStay) {
  World& world = World::Current();
  Ref<SceneObject> kept, lost;
  world.RegisterScene("Room", [&](SceneObject& room) {
    kept = room.AddChild("Kept");
    lost = room.AddChild("Lost");
  });
  world.RegisterScene("Other", [](SceneObject&) {});
  Owner listener;
  world.EventSceneUnloaded.Subscribe(listener, [&](auto& name) { notes.push_back(name); });

  world.LoadScene("Room");
  EXPECT_FALSE(world.FindScene("Room"));
  app.Step();
  kept->MakePersistent();
  // Room and Test are both unloaded, so the fixture's root must not be used after the next step.
  world.LoadOnlyScene("Other");
  app.Step();
  EXPECT_THAT(notes, ElementsAre("Room", "Test"));
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);
}

TEST_F(Scene, ReparentingKeepsTheWorldTransform) {
  SceneObject& parent =
      root.AddChild("Parent", {1, 2, 3}).SetLocalEuler({0, 90, 0}).SetLocalScale(2);
  SceneObject& child = parent.AddChild("Child", {0, 0, 1});
  // A turn of 90 degrees about y takes +z to +x, and the scale doubles it: (1, 2, 3) + (2, 0, 0) =
  // (3, 2, 3).
  EXPECT_LT(glm::distance(child.Position(), Vec3(3, 2, 3)), 1e-5f);
  child.SetParent(root.AddChild("Other", {5, 0, 0}).SetLocalEuler({20, 0, 40}));
  EXPECT_LT(glm::distance(child.Position(), Vec3(3, 2, 3)), 1e-5f);
  EXPECT_LT(glm::distance(child.Forward(), Vec3(1, 0, 0)), 1e-5f);
  EXPECT_EQ(child.WorldScale(), Vec3(2));
}

// Searches keep their answers, so each kind of change to the hierarchy must reach them.
TEST_F(Scene, SearchesSeeEveryChangeToTheHierarchy) {
  struct Marker : Component {};
  const auto found = [&] {
    return std::tuple(Find<Marker>(), FindAll<Marker>().size(), root.GetInChildren<Marker>(),
                      Find<Marker>(true));
  };
  // Searching before there is a marker also checks that a kept empty answer is dropped later.
  EXPECT_EQ(found(), std::tuple(nullptr, 0u, nullptr, nullptr));
  SceneObject& holder = root.AddChild("Holder");
  Marker& marker = holder.AddChild("Marked").Add<Marker>();
  EXPECT_EQ(found(), std::tuple(&marker, 1u, &marker, &marker));
  // The marker's own object stays active; an inactive parent hides it from all but the search that
  // includes inactive objects.
  holder.SetActive(false);
  EXPECT_EQ(found(), std::tuple(nullptr, 0u, nullptr, &marker));
  marker.Object().SetParent(root);
  EXPECT_EQ(found(), std::tuple(&marker, 1u, &marker, &marker));
  marker.Object().Destroy();
  app.Step();
  EXPECT_EQ(found(), std::tuple(nullptr, 0u, nullptr, nullptr));
}

TEST_F(Scene, AChildTurnsWithItsParentAfterItsRotationWasRead) {
  SceneObject& parent = root.AddChild("Parent");
  SceneObject& child = parent.AddChild("Child").SetLocalEuler({0, 90, 0});
  EXPECT_LT(glm::distance(child.Forward(), Vec3(1, 0, 0)), 1e-5f);
  // The child itself is not touched here, so a world rotation kept from the read above would be
  // out of date. Together the turns make 180 degrees.
  parent.SetLocalEuler({0, 90, 0});
  EXPECT_LT(glm::distance(child.Forward(), Vec3(0, 0, -1)), 1e-5f);
  parent.SetLocalEuler({0, 0, 0});
  EXPECT_LT(glm::distance(child.Forward(), Vec3(1, 0, 0)), 1e-5f);
}

TEST_F(Scene, FollowingAnEmptyReferenceIsLoggedAndPlayGoesOn) {
  LogCapture log;
  Ref<SceneObject> gone = root.AddChild("Gone");
  gone->Destroy();
  // The log owns this timer because the object is already gone when it fires.
  After(log, 0.1f, [&] { gone->SetActive(false); });
  app.RunFor(1);
  EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("SceneObject")));
}

// Each case sets something going twice that calls `end` from inside the owner's own callback.
struct Mortal : Component {
  // Has no end of its own, so only the end of its owner can stop it.
  Routine Live(std::function<void()> end) {
    for (;;) {
      co_await NextFrame();
      end();
    }
  }
  Promise<> Await(Promise<> promise, std::function<void()> end) {
    co_await promise;
    end();
    // The owner is gone by now, so the coroutine must not be resumed for the second call.
    co_await Seconds(0.1f);
    end();
  }
  Event<> Poked;
};
using Arrange = void (*)(Mortal&, std::function<void()> end);
constexpr Arrange WAYS_TO_END[] = {
    [](Mortal& m, std::function<void()> end) { m.Live(end); },
    [](Mortal& m, std::function<void()> end) { m.Await(When(m, NextFrame()), end); },
    [](Mortal& m, std::function<void()> end) {
      // The first `end` destroys the owner of the links that follow, so neither the wait nor the
      // last call may run.
      When(m, NextFrame())
          .Then(m, end)
          .Then(m, [&m] { return When(m, Seconds(0.1f)); })
          .Then(m, end);
    },
    [](Mortal& m, std::function<void()> end) { tween::Delay(m, 1).OnUpdate(end); },
    [](Mortal& m, std::function<void()> end) {
      tween::Sequence(m).AppendCallback(end).AppendInterval(0.1f).AppendCallback(end).OnComplete(
          end);
    },
    [](Mortal& m, std::function<void()> end) {
      m.Poked.Subscribe(m, end);
      // The event is a member of the component, so the subscriber destroys it while Raise is still
      // running.
      m.Live([&m] { m.Poked.Raise(); });
    },
};

TEST_F(Scene, NothingOutlivesAnOwnerThatEndsInsideItsOwnCall) {
  for (const Arrange arrange : WAYS_TO_END) {
    int calls = 0;
    Ref<Mortal> component = root.AddChild("Mortal").Add<Mortal>();
    arrange(*component, [&] {
      ++calls;
      component->Object().Destroy();
    });
    // This one is not in a scene, so it is freed there and then.
    auto loose = std::make_unique<Mortal>();
    // Here the owner is freed while its own callback is on the stack, whereas Destroy above leaves
    // the component in place until later.
    arrange(*loose, [&] {
      ++calls;
      loose.reset();
    });
    app.RunFor(1);
    // One call from each of the two components. A second from either would mean that something
    // outlived its owner, and the 1 second run leaves room for the waits of 0.1.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(component);
  }
}

}  // namespace
}  // namespace perch
