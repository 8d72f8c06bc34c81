/*
 * Turns locale names from environment variables into an ordered list of languages. FromEnvironment
 * picks the first variable that lists something, the list's Parse cuts it at colons, and
 * SystemLanguage::Parse reduces each entry to a code and, for Chinese, a script. Where nothing is
 * listed, the default member value stands in: English alone.
 */
#include "engine/platform/system_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/app.h"

namespace perch {

SystemLanguages& SystemLanguages::Current() { return App::Current().Get<SystemLanguages>(); }

SystemLanguages SystemLanguages::FromEnvironment() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    // A list of nothing but colons lists nothing.
    if (locale && std::string_view(locale).find_first_not_of(':') != std::string_view::npos) {
      return Parse(locale);
    }
  }
  return {};
}

SystemLanguages SystemLanguages::Parse(std::string_view list) {
  // Starts empty, since the default already holds English, which would then come first.
  SystemLanguages languages{.Preferred = {}};
  while (!list.empty()) {
    // Without a colon, find gives npos, and the last entry ends with the list.
    const size_t end = std::min(list.find(':'), list.size());
    if (end > 0) languages.Preferred.push_back(SystemLanguage::Parse(list.substr(0, end)));
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  if (languages.Preferred.empty()) return {};
  return languages;
}

SystemLanguage SystemLanguage::Parse(std::string_view locale) {
  std::string name(locale.substr(0, locale.find_first_of(".@")));
  std::ranges::transform(name, name.begin(),
                         [](unsigned char c) { return c == '-' ? '_' : std::tolower(c); });
  SystemLanguage language{name.substr(0, name.find('_')), ""};
  if (language.Code != "zh") return language;

  // A script that is named comes before one that the region implies.
  constexpr std::pair<const char*, const char*> SCRIPTS[] = {
      {"_hans", "Hans"}, {"_hant", "Hant"}, {"_cn", "Hans"}, {"_sg", "Hans"},
      {"_tw", "Hant"},   {"_hk", "Hant"},   {"_mo", "Hant"}};
  // "zh-Hant-HK" is "zh_hant_hk" by now, and matches "_hant" before "_hk".
  for (const auto& [mark, script] : SCRIPTS) {
    if (name.find(mark) != std::string::npos) return {language.Code, script};
  }
  return language;
}

}  // namespace perch
