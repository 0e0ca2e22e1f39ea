// Keys as a module sees them from readKey: a code page 437 character or a
// named key (Enter, Esc, Backspace, the cursor and editing keys, F1 to
// F10). Modules ask about a key through these helpers; a key held as its
// text (Key::text) is asked the same way.
#pragma once

#include <cstdint>
#include <string>

#include "platform/key.h"

namespace common {

using Key = platform::Key;

namespace key {

inline constexpr Key kEnter = platform::keys::kEnter;
inline constexpr Key kEsc = platform::keys::kEsc;
inline constexpr Key kBackspace = platform::keys::kBackspace;

constexpr Key functionKey(int n) { return Key::function(n); }
constexpr Key character(std::uint8_t ch) { return Key::character(ch); }

constexpr bool isFunction(const Key& k, int n) { return k == Key::function(n); }
// Any of F1 to F10.
constexpr bool isFunctionKey(const Key& k) { return k.functionNumber() != 0; }
constexpr bool isUp(const Key& k) { return k == platform::keys::kUp; }
constexpr bool isDown(const Key& k) { return k == platform::keys::kDown; }
constexpr bool isLeft(const Key& k) { return k == platform::keys::kLeft; }
constexpr bool isRight(const Key& k) { return k == platform::keys::kRight; }
constexpr bool isHome(const Key& k) { return k == platform::keys::kHome; }
constexpr bool isEnd(const Key& k) { return k == platform::keys::kEnd; }
constexpr bool isIns(const Key& k) { return k == platform::keys::kIns; }
constexpr bool isDel(const Key& k) { return k == platform::keys::kDel; }
constexpr bool isPageUp(const Key& k) { return k == platform::keys::kPageUp; }
constexpr bool isPageDown(const Key& k) { return k == platform::keys::kPageDown; }
// A named key by the character of the PC's scan code ('H' up, 'P' down,
// 'K' left, 'M' right, 'G' Home, 'O' End, 'I' PgUp, 'Q' PgDn, 'R' Ins, 'S' Del).
inline bool isExtended(const Key& k, char letter) { return k.text() == std::string{'\0', letter}; }
constexpr bool isEnter(const Key& k) { return k == kEnter; }
constexpr bool isEsc(const Key& k) { return k == kEsc; }
constexpr bool isBackspace(const Key& k) { return k == kBackspace; }
// A typed character (printable, code page 437), not a named key.
constexpr bool isCharacter(const Key& k) { return k.isCharacter(); }
// The key is the character `ch`.
constexpr bool is(const Key& k, char ch) {
  return k.isCharacter() && k.character() == static_cast<unsigned char>(ch);
}
// The key is one of the characters of `letters` (for yes/no questions: "Yy").
constexpr bool isOneOf(const Key& k, const char* letters) {
  if (!k.isCharacter()) return false;
  for (const char* p = letters; *p; ++p)
    if (static_cast<unsigned char>(*p) == k.character()) return true;
  return false;
}
// The character of a typed key as a char (0 for a named key).
constexpr char charOf(const Key& k) { return char(k.character()); }

}  // namespace key

}  // namespace common
