// Code page 437 to Unicode and back. Screen and files stay byte-exact in
// code page 437; Unicode appears only at the terminal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform::cp437 {

char32_t toUnicode(std::uint8_t ch);
// The code page 437 byte for a Unicode character, if it has one.
std::optional<std::uint8_t> fromUnicode(char32_t u);
// UTF-8 text of a code page 437 string (for test output and messages).
std::string toUtf8(const std::string& bytes);
void appendUtf8(std::string& out, char32_t u);

}  // namespace platform::cp437
