/*
 * Checks the asynchronous tools: routines that wait on game steps, promises that chain and reject,
 * and events whose subscribers change during a raise. Script owns the routines and collects notes,
 * so the order of the notes shows when each part ran.
 */
#include <gmock/gmock.h>

#include "engine/app.h"
#include "engine/async/routine.h"
#include "engine/log.h"
#include "engine/time.h"

namespace perch {
namespace {

using testing::ElementsAre;

// As an Owner it can be named as the holder of routines, continuations and subscriptions, and its
// type name is the sender in a report of an unhandled rejection.
struct Script : Owner {
  Routine WaitFor(Wait wait) {
    Notes.push_back("before");
    co_await wait;
    Notes.push_back(fmt::format("after {}", Time::FrameCount()));
  }
  Promise<int> Twice(Promise<int> number) { co_return 2 * co_await number; }
  Routine StopSelf() {
    StopAllRoutines();
    Notes.push_back("up to the wait");
    co_await Promise<>::Resolved();
    Notes.push_back("past the wait");
  }

  std::vector<std::string> Notes;
};

TEST(Routine, RunsAtOnceUpToItsWaitAndResumesOnTheRightStep) {
  App app;
  Script script;
  script.WaitFor(Seconds(1));
  script.WaitFor(NextFrame());
  script.WaitFor(Until([] { return Time::FrameCount() == 7; }));
  script.WaitFor(Until([] { return true; }));
  app.RunFor(2);
  // Each routine runs up to its wait as soon as it is called. One second is 60 steps, and a
  // condition that already holds resumes at frame 0, ahead of NextFrame at 1.
  EXPECT_THAT(script.Notes, ElementsAre("before", "before", "before", "before", "after 0",
                                        "after 1", "after 7", "after 60"));
}

TEST(Routine, OnlyUnscaledWaitsGoOnWhileTimeIsStopped) {
  App app;
  Script script;
  Time::SetScale(0);
  const Routine scaled = script.WaitFor(Seconds(0.5f));
  const Routine unscaled = script.WaitFor(UnscaledSeconds(0.5f));
  app.RunFor(1);
  EXPECT_TRUE(scaled.Running());
  // Frames are counted even while game time stands still, so half an unscaled second ends at frame
  // 30.
  EXPECT_EQ(script.Notes.back(), "after 30");
}

TEST(Routine, OneThatStopsItselfEndsAtItsNextWait) {
  App app;
  Script script;
  // The running body can't be cut off in the middle, so it goes on to its next co_await. It stops
  // there even though that promise is already resolved.
  script.StopSelf();
  EXPECT_THAT(script.Notes, ElementsAre("up to the wait"));
}

TEST(Promise, ValuesAndRejectionsTravelThroughCoroutinesAndChains) {
  App app;
  Script script;
  Promise<int> good, bad;
  const auto chain = [&](Promise<int> start) {
    return script.Twice(start)
        .Then(script, [&](int n) { return script.Twice(Promise<int>::Resolved(n + 1)); })
        .Then(script, [](int n) { return std::to_string(n); });
  };
  const Promise<std::string> resolved = chain(good), rejected = chain(bad);
  EXPECT_TRUE(resolved.Pending());
  // 10 is doubled to 20, raised to 21 and doubled again to 42. The second Resolve has no effect,
  // as a promise settles only once.
  good.Resolve(10);
  good.Resolve(11);
  // The rejection skips both continuations and comes out at the end of the chain with its reason
  // unchanged.
  bad.Reject("no");
  EXPECT_EQ(resolved.Value(), "42");
  EXPECT_EQ(rejected.Reason(), "no");
}

TEST(Promise, ARejectionIsReportedOnceUnlessSomethingHandlesIt) {
  App app;
  Script script;
  EventUnhandledRejection().Subscribe(
      script, [&](std::string_view sender, std::string_view reason) {
        script.Notes.push_back(fmt::format("{}: {}", sender, reason));
      });
  // The rejection passes through Twice and then Then, yet makes one report. Catch and Succeeded
  // both count as handling it.
  script.Twice(Promise<int>::Rejected("lost")).Then(script, [] {});
  script.Twice(Promise<int>::Rejected("caught")).Catch(script, [](const std::string&) {});
  EXPECT_FALSE(Promise<>::Rejected("expected").Succeeded().Value());
  Promise<>::Rejected("by hand");
  app.RunFor(0.1f);
  EXPECT_THAT(script.Notes, ElementsAre("Script: lost", "Promise: by hand"));
}

TEST(Promise, AFaultInAContinuationIsLoggedAndRejects) {
  App app;
  LogCapture log;
  const Promise<> next = Promise<>::Resolved().Then(log, [] { throw std::logic_error("oops"); });
  EXPECT_TRUE(next.IsRejected());
  EXPECT_THAT(log.Errors, ElementsAre("oops"));
}

TEST(Promise, AllWaitsForEveryOne) {
  App app;
  Promise<> first, second;
  const Promise<> all = All({first, second});
  second.Resolve();
  EXPECT_TRUE(all.Pending());
  first.Resolve();
  EXPECT_TRUE(all.IsResolved());
  // One rejection is enough to reject the whole, without waiting for the promise that never
  // settles.
  EXPECT_TRUE(All({Promise<>(), Promise<>::Rejected("no")}).IsRejected());
}

TEST(Event, ChangesDuringARaiseDoNotDisturbIt) {
  auto event = std::make_unique<Event<int>>();
  Script first, leaver, last;
  auto doomed = std::make_unique<Script>();
  std::vector<std::string> calls;
  // During the raise this handler removes one subscriber, adds another, destroys a third and
  // finally destroys the event itself. Only the untouched subscriber may still be called, so the
  // raise can't rely on the event being alive.
  event->Subscribe(first, [&](int) {
    event->Unsubscribe(leaver);
    event->Subscribe(first, [&](int) { calls.push_back("newcomer"); });
    doomed.reset();
    event.reset();
  });
  event->Subscribe(leaver, [&](int) { calls.push_back("leaver"); });
  event->Subscribe(*doomed, [&](int) { calls.push_back("doomed"); });
  event->Subscribe(last, [&](int n) { calls.push_back(std::to_string(n)); });
  event->Raise(3);
  EXPECT_THAT(calls, ElementsAre("3"));
}

TEST(Log, ColourTagsBecomeColoursOrNothing) {
  const std::string tagged = "<color=red>No</color> a < b";
  // Only the colour tags go. The lone "<" isn't part of a tag and has to stay.
  EXPECT_EQ(ResolveColourTags(tagged, false), "No a < b");
  EXPECT_EQ(ResolveColourTags(tagged, true), "\033[91mNo\033[0m a < b");
}

}  // namespace
}  // namespace perch
