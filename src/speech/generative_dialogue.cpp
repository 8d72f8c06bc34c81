/*
 * Holds the phrase groups in a map that belongs to the current app. Load fills an entry from its
 * JSON file on first use, and Override replaces one, after which Load no longer turns to the file.
 */
#include "speech/generative_dialogue.h"

#include "core/save/save_keys.h"
#include "core/util/text_utils.h"
#include "engine/app.h"
#include "engine/assets/assets.h"

namespace perch {
namespace {

struct PhraseGroups {
  std::map<std::string, GenerativeDialogue, std::less<>> loaded;
};

}  // namespace

void GenerativeDialogue::AddLine(const std::string& key, std::string_view text, int age) {
  std::vector<DialogueLine>& variants = GenerativeLines[key].Lines;
  // The index is the size before the append, so the third variant of a key gets 2.
  variants.push_back({TextUtils::Split(text, '\n'), age, static_cast<int>(variants.size())});
}

const GenerativeDialogue* GenerativeDialogue::Load(std::string_view group) {
  auto& loaded = App::Current().Get<PhraseGroups>().loaded;
  if (const auto found = loaded.find(group); found != loaded.end()) return &found->second;

  const auto json = Assets::Read(SaveKeys::GetGenerativeTermsPath(group) + ".json");
  // A failed read is not remembered, so the next call tries again.
  if (!json) return nullptr;
  const Data source = Data::Parse(*json);
  // Map entries do not move, so pointers handed out earlier survive the loading of other groups.
  GenerativeDialogue& phrases = loaded[std::string(group)];
  for (const Data& phrase : source) {
    for (const Data& variant : phrase) {
      phrases.AddLine(phrase.Key(), variant["text"].AsString(), variant["age"].AsInt());
    }
  }
  return &phrases;
}

void GenerativeDialogue::Override(std::string_view group, GenerativeDialogue phrases) {
  App::Current().Get<PhraseGroups>().loaded[std::string(group)] = std::move(phrases);
}

}  // namespace perch
