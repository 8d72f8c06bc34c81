/*
 * Reads dialogue scripts from the assets and keeps their texts in a map that the App holds, so a
 * text is read once and one put in by Replace is used instead.
 */
#include "dialogue/dialogue_scripts.h"

#include "core/util/text_utils.h"
#include "engine/app.h"
#include "engine/assets/assets.h"
#include "engine/log.h"

namespace perch {

std::vector<std::string> DialogueScripts::Names() {
  auto names = TextUtils::Split(Assets::Read("Dialogue/scripts.txt").value_or(""), '\n');
  std::erase(names, "");
  return names;
}

const std::string& DialogueScripts::Text(const std::string& name) {
  const auto [entry, isNew] = App::Current().Get<DialogueScripts>()._texts.try_emplace(name);
  if (isNew) {
    const auto text = Assets::Read("Dialogue/" + name + ".json");
    if (!text) Log::Error("There is no dialogue script named {}", name);
    // A missing script becomes an empty JSON list, so its error is logged only once.
    entry->second = text.value_or("[]");
  }
  return entry->second;
}

void DialogueScripts::Replace(const std::string& name, std::string text) {
  App::Current().Get<DialogueScripts>()._texts[name] = std::move(text);
}

}  // namespace perch
