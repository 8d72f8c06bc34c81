#include "screens/saving_notice.h"

#include "core/localisation/localised_text.h"
#include "core/save/save_load.h"
#include "engine/platform/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace perch {

SavingNotice::SavingNotice(Settings settings, CanvasGroup& group, LocalisedText& text)
    : _settings(settings), _group(group), _text(text) {}

void SavingNotice::Awake() {
  _group->Alpha = 0;
  _group->Object().SetActive(false);
  Prefs::EventSavingWorks().Subscribe(*this, [this](bool works) { Tell(works); });
  SaveLoad::EventDrawingNotKept().Subscribe(*this, [this] { Tell(false); });
  // A save may have failed before there was anything to show it.
  if (!Prefs::SavingWorks()) _showing = Show(false);
}

void SavingNotice::Tell(bool works) {
  _showing.Stop();
  tween::Kill(*_group);
  _showing = Show(works);
}

// On the clock of the world, since the pause page, which stops the game's, saves too.
Routine SavingNotice::Show(bool works) {
  _text->SetKey(works ? WORKS_KEY : FAILED_KEY);
  _group->Object().SetActive(true);
  co_await tween::Fade(*this, *_group, 1, _settings.fadeSeconds).SetUnscaled();
  co_await UnscaledSeconds(works ? _settings.worksSeconds : _settings.failedSeconds);
  co_await tween::Fade(*this, *_group, 0, _settings.fadeSeconds).SetUnscaled();
  _group->Object().SetActive(false);
}

}  // namespace perch
