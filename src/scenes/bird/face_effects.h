#pragma once

namespace perch {

class CharacterBlink;
class SceneObject;
class SpeechEffects;
class SpriteRenderer;

// Adds the marks and notes that go with a bird's speech. The parent must be neither turned nor
// scaled.
SpeechEffects& AddFaceEffects(SceneObject& parent, SceneObject& head, CharacterBlink& eyes,
                              SpriteRenderer& blush, int sortingOrder);

}  // namespace perch
