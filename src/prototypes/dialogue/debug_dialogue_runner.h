#pragma once

#include "core/bird_core.h"
#include "dialogue/dialogue_runner.h"
#include "dialogue/node_playlist.h"

namespace perch {

// Plays talks and drawings from two shuffled lists, whenever it is asked and whatever the day.
class DebugDialogueRunner : public Component {
public:
  DebugDialogueRunner(std::vector<std::string> startDemoNodes,
                      std::vector<std::string> startArtNodes)
      : _demoNodes(NodePlaylist::Kind::Demo, std::move(startDemoNodes)),
        _artNodes(NodePlaylist::Kind::Art, std::move(startArtNodes)) {}

  void StartConversation() { PlayNext(_demoNodes); }
  void StartArtConversation() { PlayNext(_artNodes); }

private:
  static void PlayNext(NodePlaylist& nodes) {
    const auto node = nodes.Next();
    if (node) BirdCore::Get().GetDialogueRunner().Value()->StartDialogue(*node);
  }

  NodePlaylist _demoNodes;
  NodePlaylist _artNodes;
};

}  // namespace perch
