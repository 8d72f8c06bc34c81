#pragma once

#include <deque>
#include <vector>

#include "engine/render/forward.h"

namespace perch::pigmora {

// The canvas as it was before and after each of its latest strokes. Snapshots that fall out of the
// history are used again.
class UndoManager {
public:
  UndoManager(RenderTexturePtr picture, int historySize);

  void SnapshotBefore();
  // Completes the stroke's command, which takes the place of anything that could be redone.
  void SnapshotAfter();

  bool HasUndo() const { return _done > 0; }
  bool HasRedo() const { return _done < _commandHistory.size(); }
  void Undo();
  void Redo();

private:
  struct SnapshotCommand {
    RenderTexturePtr stateBefore, stateAfter;
  };

  RenderTexturePtr TakeSnapshot();
  void Recycle(SnapshotCommand& command);

  RenderTexturePtr _picture;
  size_t _historySize;
  RenderTexturePtr _before;
  std::deque<SnapshotCommand> _commandHistory;
  size_t _done = 0;
  std::vector<RenderTexturePtr> _snapshotPool;
};

}  // namespace perch::pigmora
