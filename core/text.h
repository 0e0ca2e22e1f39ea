// Small text helpers every layer above shares: blanks cut, ASCII case,
// fixed widths.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The blank of the disks' fixed fields, and the white space of text files.
inline constexpr std::string_view kBlank = " ";
inline constexpr std::string_view kWhiteSpace = " \t\r\n";

// `text` without the characters of `cut` at either end (or only the end).
std::string_view trimmedView(std::string_view text, std::string_view cut = kBlank);
std::string trimmed(std::string_view text, std::string_view cut = kBlank);
std::string trimmedRight(std::string_view text, std::string_view cut = kBlank);

// ASCII only: the code page's letters above 127 stay as they are.
std::string lower(std::string_view text);
std::string upper(std::string_view text);
bool equalIgnoringCase(std::string_view a, std::string_view b);

// Exactly `width` characters: cut, or blanks added on the right.
std::string padded(std::string_view text, std::size_t width);
// At least `width` characters: blanks added on the left, never cut.
std::string rightAligned(std::string_view text, std::size_t width);

// The lines of a text file, CR LF or LF ended: split at each LF, a CR
// before it (or at the very end) dropped; a final LF ends the last line
// rather than starting an empty one.
std::vector<std::string_view> splitLines(std::string_view text);

}  // namespace core
