/*
 * Reads the content once and passes it through the checks, which add their faults to one report.
 */
#include "contentcheck/checks.h"

namespace perch::contentcheck {

Report CheckProject(const Path& project) {
  Report report;
  const Content content = Content::Read(project / "assets", report);
  CheckRequests(content, project / "src", report);
  CheckScripts(content, report);

  std::vector<Text> texts = CheckTranslations(content, report);
  texts.insert(texts.begin(), content.english.begin(), content.english.end());
  for (const Text& text : texts) CheckMarkup(text, report);
  // Markers leave after their markup is checked, as they have no words to fit.
  std::erase_if(texts, IsMarker);
  CheckFit(texts, report);
  return report;
}

}  // namespace perch::contentcheck
