/*
 * Deals nodes from the front of a saved list and shuffles the start nodes anew when that list runs
 * out. Each change is saved, so the next run takes up the rest.
 */
#include "dialogue/node_playlist.h"

#include "core/save/save_load.h"
#include "core/util/list_extentions.h"
#include "engine/log.h"

namespace perch {

NodePlaylist::NodePlaylist(Kind kind, std::vector<std::string> startNodes)
    : _kind(kind), _startNodes(std::move(startNodes)) {
  Refill();
}

std::optional<std::string> NodePlaylist::Next() {
  if (_stillToPlay.empty()) {
    Refill();
    Log::Info("SHUFFLIN EM");
    if (_stillToPlay.empty()) return std::nullopt;
    // After A, a shuffle of A, C, B drops A for this round and deals C. A lone node is kept, or
    // nothing would be left to deal.
    if (_stillToPlay.size() > 1 && _stillToPlay.front() == _last) {
      _stillToPlay.erase(_stillToPlay.begin());
    }
  }
  _last = _stillToPlay.front();
  _stillToPlay.erase(_stillToPlay.begin());
  Save();
  return _last;
}

void NodePlaylist::Refill() {
  _stillToPlay =
      _kind == Kind::Demo ? SaveLoad::GetUnseenDemoNodes() : SaveLoad::GetUnseenArtNodes();
  if (!_stillToPlay.empty()) return;
  _stillToPlay = _startNodes;
  ListExtentions::Shuffle(_stillToPlay);
  Save();
}

void NodePlaylist::Save() const {
  (_kind == Kind::Demo ? SaveLoad::SetDemoNodes : SaveLoad::SetArtNodes)(_stillToPlay);
}

}  // namespace perch
