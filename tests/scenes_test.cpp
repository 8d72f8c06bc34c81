/*
 * Starts the whole game and runs it briefly, capturing the log from before the start.
 */
#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/log.h"
#include "scenes/catalogue.h"

namespace perch {
namespace {

TEST(Scenes, TheGameStartsWithoutAnError) {
  App app;
  LogCapture log;
  StartGame();
  app.RunFor(2);
  EXPECT_EQ(log.Errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace perch
