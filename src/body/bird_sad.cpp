#include "body/bird_sad.h"

#include "body/tear_drop.h"

namespace perch {

void BirdSad::SetSad(bool sad) {
  _sad = sad;
  // A tear that goes at the end of this step is as good as gone. One that is only allowed to go
  // wells up again, since the bird is sad once more.
  if (sad && (!_tear || _tear->Doomed())) _tear = MakeTear();
  if (_tear) _tear->AllowedToDestroy = !sad;
  EventAnimChanged.Raise(sad ? _settings.sadMotion : nullptr);
}

void BirdSad::SingleTear() { MakeTear().AllowedToDestroy = true; }

TearDrop& BirdSad::MakeTear() {
  auto& tear = *Object().Instantiate("Tear", _settings.tears).GetInChildren<TearDrop>();
  tear.Init(*_eye);
  return tear;
}

}  // namespace perch
