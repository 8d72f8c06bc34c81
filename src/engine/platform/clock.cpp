/*
 * Answers questions about time through one backend held in the current App's state, so a call
 * needs an App; a ManualClock answers until Use replaces it.
 */
#include "engine/platform/clock.h"

#include "engine/app.h"
#include "engine/platform/manual_clock.h"

namespace perch {
namespace {

struct ClockState {
  std::unique_ptr<ClockBackend> backend = std::make_unique<ManualClock>();
};

std::unique_ptr<ClockBackend>& Backend() { return App::Current().Get<ClockState>().backend; }

}  // namespace

DateTime Clock::Now() { return UtcNow().ToLocalTime(); }
DateTime Clock::UtcNow() { return Backend()->UtcNow(); }
int Clock::UtcOffsetAt(int64_t unixSeconds) { return Backend()->UtcOffsetAt(unixSeconds); }
double Clock::Realtime() { return Backend()->Realtime(); }
void Clock::Use(std::unique_ptr<ClockBackend> backend) { Backend() = std::move(backend); }

// A ManualClock already in place is kept as it is, and the reference is good only until Use swaps
// the backend.
ManualClock& Clock::Manual() {
  if (!dynamic_cast<ManualClock*>(Backend().get())) Use(std::make_unique<ManualClock>());
  return static_cast<ManualClock&>(*Backend());
}

}  // namespace perch
