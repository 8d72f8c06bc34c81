#pragma once

#include "contentcheck/content.h"

namespace perch::contentcheck {

// Runs every check on the project in that folder. It needs an App: sprites, clips, fonts and
// layouts are those that the game would load.
Report CheckProject(const Path& project);

// Every node, tag, phrase, UI key, pose, clip and sprite that the sources name is there.
void CheckRequests(const Content& content, const Path& sources, Report& report);

// Commands, options, the paths through each node, drawings and poems.
void CheckScripts(const Content& content, Report& report);

// Holds each translation against its English and counts them. Gives the translated texts.
std::vector<Text> CheckTranslations(const Content& content, Report& report);

// The English texts that have no translation in the language, in the order of their files.
std::vector<Text> Untranslated(const Content& content, Language language);

// Effect marks and bracketed keys.
void CheckMarkup(const Text& text, Report& report);

// Fonts can draw every text, and it fits its box at a readable size in every window shape.
void CheckFit(const std::vector<Text>& texts, Report& report);

// The lines of a text as the game sets them in the narrowest box that it can have. A verse, which
// never wraps, is one line.
std::vector<std::string> LaidOut(const Text& text);

// True for an option that is no words on a button: a typed answer, silence or an automatic choice.
bool IsMarker(const Text& text);

// The text as the player reads it, with long answers in the place of its keys.
std::string AsShown(const Text& text);

}  // namespace perch::contentcheck
