/*
 * Checks the order in which a NodePlaylist hands out nodes, including across two playlists of the
 * same kind.
 */
#include "dialogue/node_playlist.h"

#include <gmock/gmock.h>

#include "engine/app.h"

namespace perch {
namespace {

using Kind = NodePlaylist::Kind;

TEST(NodePlaylist, GoesOnAfterARestartAndNeverRepeatsANode) {
  App app;
  const std::vector<std::string> nodes{"A", "B", "C"};
  // This playlist is a temporary, gone after one node. The next must carry on its round, so
  // progress can't live in the object alone.
  std::vector<std::string> played{*NodePlaylist(Kind::Demo, nodes).Next()};
  NodePlaylist restarted(Kind::Demo, nodes);
  while (played.size() < nodes.size()) played.push_back(*restarted.Next());
  EXPECT_THAT(played, testing::UnorderedElementsAreArray(nodes));

  while (played.size() < 60) played.push_back(*restarted.Next());
  // No node may follow itself, even where one round meets the next.
  EXPECT_EQ(std::ranges::adjacent_find(played), played.end());
}

TEST(NodePlaylist, ReplaysItsOnlyNodeAndStartsNothingWithNone) {
  App app;
  NodePlaylist one(Kind::Demo, {"A"});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(one.Next(), "A");
  EXPECT_EQ(NodePlaylist(Kind::Art, {}).Next(), std::nullopt);
}

}  // namespace
}  // namespace perch
