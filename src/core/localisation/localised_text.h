#pragma once

#include <string>

#include "core/listeners.h"
#include "engine/scene/component.h"

namespace perch {

class TextLabel;

// Keeps the label on its object showing an interface text, in the current language and its font.
class LocalisedText : public Component, public ILanguageListener {
public:
  explicit LocalisedText(std::string key, bool bold = false) : _key(std::move(key)), _bold(bold) {}

  const std::string& Key() const { return _key; }
  void SetKey(std::string key);

  void LanguageUpdated() override;

  Event<TextLabel&> EventTextUpdated;

private:
  void Start() override;

  std::string _key;
  bool _bold;
};

}  // namespace perch
