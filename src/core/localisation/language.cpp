/*
 * Keeps the language in state held by the current App, so Get and Set share it; English until set.
 */
#include "core/localisation/language.h"

#include "engine/app.h"

namespace perch {
namespace {

struct LanguageState {
  Language language = Language::English;
};

}  // namespace

Language CurrentLanguage::Get() { return App::Current().Get<LanguageState>().language; }
void CurrentLanguage::Set(Language language) {
  App::Current().Get<LanguageState>().language = language;
}

}  // namespace perch
