#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Every string in the game is UTF-8. These helpers work on it without ever splitting a character.
namespace perch::unicode {

// Bytes that are not valid UTF-8 become the replacement character.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

bool IsSpace(char32_t c);
bool IsPunctuation(char32_t c);
// True for accents, joiners and selectors, which belong to the character before them.
bool IsAttached(char32_t c);

// These count characters as a reader does: a letter with its accents is one, and so is a flag or an
// emoji made of several.
//
// Whether a character begins at each index, and at the end.
std::vector<bool> CharacterStarts(std::u32string_view text);
std::size_t Length(std::string_view text);
std::string Truncate(std::string_view text, std::size_t length);
std::string DropLast(std::string_view text);

// Takes the white space of any script off both ends.
std::string Trim(std::string_view text);

}  // namespace perch::unicode
