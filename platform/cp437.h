// Code page 437 to Unicode and back. Screen and files stay byte-exact in
// code page 437; Unicode appears only at the terminal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::cp437 {

char32_t toUnicode(std::uint8_t ch);
// The code page 437 byte for a Unicode character, if it has one.
std::optional<std::uint8_t> fromUnicode(char32_t u);
// UTF-8 text of a code page 437 string (for test output and messages).
std::string toUtf8(const std::string& bytes);
void appendUtf8(std::string& out, char32_t u);

// UTF-8 read byte by byte, as keys arrive. Overlong forms, surrogates and
// code points past U+10FFFF are no characters.
class Utf8Decoder {
 public:
  enum class Step {
    More,       // a character is begun
    Character,  // `character()` is complete
    Malformed,  // the bytes so far form no character; they are dropped
  };
  // A byte that cannot continue the character begun ends it as malformed
  // and is not taken: feed it again (it may begin the next character).
  Step feed(unsigned char byte);
  char32_t character() const { return u_; }
  bool pending() const { return have_ > 0; }
  // Takes back a character begun.
  void reset() { have_ = need_ = 0; }
  // Whether feed() takes the byte as the next of a character begun.
  static bool continues(unsigned char byte) { return (byte & 0xC0) == 0x80; }

 private:
  char32_t u_ = 0;
  int have_ = 0;  // bytes of the character so far
  int need_ = 0;  // bytes it needs in all
};

// The character of UTF-8 text that begins at `at`, and `at` moved past it;
// nothing (and `at` as it was) when the bytes there form no character.
std::optional<char32_t> nextUtf8(std::string_view text, std::size_t& at);
// Whether the whole text is UTF-8.
bool isUtf8(std::string_view text);

// The code page 437 text of UTF-8 text: `missing` stands for each character
// the code page lacks and for each malformed sequence.
std::string fromUtf8(std::string_view utf8, char missing);

}  // namespace platform::cp437
