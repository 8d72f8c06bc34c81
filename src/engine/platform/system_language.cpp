#include "engine/platform/system_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/app.h"

namespace perch {

SystemLanguage& SystemLanguage::Current() { return App::Current().Get<SystemLanguage>(); }

SystemLanguage SystemLanguage::FromEnvironment() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return Parse(locale);
  }
  return {};
}

SystemLanguage SystemLanguage::Parse(std::string_view locale) {
  std::string name(locale.substr(0, locale.find_first_of(".@:")));
  std::ranges::transform(name, name.begin(),
                         [](unsigned char c) { return c == '-' ? '_' : std::tolower(c); });
  SystemLanguage language{name.substr(0, name.find('_')), ""};
  if (language.Code != "zh") return language;

  // A script that is named comes before one that the region implies.
  constexpr std::pair<const char*, const char*> SCRIPTS[] = {
      {"_hans", "Hans"}, {"_hant", "Hant"}, {"_cn", "Hans"}, {"_sg", "Hans"},
      {"_tw", "Hant"},   {"_hk", "Hant"},   {"_mo", "Hant"}};
  for (const auto& [mark, script] : SCRIPTS) {
    if (name.find(mark) != std::string::npos) return {language.Code, script};
  }
  return language;
}

}  // namespace perch
