#pragma once

#include <optional>
#include <string>
#include <string_view>

// The few things that the language needs to know about text. None of them depends on the locale,
// and all of them accept bytes that are not valid UTF-8.
namespace mirl::text {

// The number of bytes of white space at the start of the text.
size_t LeadingSpace(std::string_view text);
std::string_view Trim(std::string_view text);
bool StartsWithWordCharacter(std::string_view text);

// The length in 16-bit characters, which is how columns and indices are counted in messages.
int Width(std::string_view text);
bool IsAscii(std::string_view text);

void AppendUtf8(std::string& text, char32_t character);
std::string ToLower(std::string_view text);

// Orders two texts as a dictionary does: by their letters first, whatever their accents and case;
// then an unaccented letter before an accented one, and then a small letter before a capital.
// Gives -1, 0 or 1.
int Collate(std::string_view a, std::string_view b);

// Reads a whole text as a decimal number, with an optional sign, point and exponent.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace mirl::text
