/*
 * Keeps pairs of snapshots around strokes and copies one back into the picture to undo or redo.
 * SnapshotBefore opens a command and SnapshotAfter closes it. _done counts the commands that are
 * in effect, so it divides the history into what can be undone and what can be redone.
 */
#include "activities/drawing/pigmora/undo_manager.h"

#include "engine/log.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"

namespace perch::pigmora {

UndoManager::UndoManager(RenderTexturePtr picture, int historySize)
    : _picture(std::move(picture)), _historySize(std::max(1, historySize)) {}

RenderTexturePtr UndoManager::TakeSnapshot() {
  if (_snapshotPool.empty()) {
    _snapshotPool.push_back(RenderTexture::Create(_picture->Width(), _picture->Height()));
  }
  RenderTexturePtr snapshot = std::move(_snapshotPool.back());
  _snapshotPool.pop_back();
  // A pooled texture still holds an old state until this copy overwrites it.
  Graphics::Blit(_picture.get(), snapshot.get());
  return snapshot;
}

void UndoManager::Recycle(SnapshotCommand& command) {
  _snapshotPool.push_back(std::move(command.stateBefore));
  _snapshotPool.push_back(std::move(command.stateAfter));
}

void UndoManager::SnapshotBefore() {
  // A stroke that begins before the last one's command is complete joins that command.
  if (!_before) _before = TakeSnapshot();
}

void UndoManager::SnapshotAfter() {
  if (!_before) return;
  // Redoable commands go first, since dropping them may already make room and spare the oldest
  // one.
  for (; HasRedo(); _commandHistory.pop_back()) Recycle(_commandHistory.back());
  if (_commandHistory.size() == _historySize) {
    Recycle(_commandHistory.front());
    _commandHistory.pop_front();
  }
  _commandHistory.push_back({std::move(_before), TakeSnapshot()});
  _done = _commandHistory.size();
}

void UndoManager::Undo() {
  if (!HasUndo()) return Log::Warning("don't have undo");
  // With three commands done, this restores the state before index 2 and leaves _done at 2; Redo
  // then takes index 2 again.
  Graphics::Blit(_commandHistory[--_done].stateBefore.get(), _picture.get());
}

void UndoManager::Redo() {
  if (!HasRedo()) return Log::Warning("don't have redo");
  Graphics::Blit(_commandHistory[_done++].stateAfter.get(), _picture.get());
}

}  // namespace perch::pigmora
