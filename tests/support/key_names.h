// Keys by name in test messages: "Enter", "F3", "'a'", "'\xE0'".
#pragma once

#include <cstdio>
#include <ostream>
#include <string>

#include "platform/key.h"

namespace platform {

inline std::string keyName(const Key& k) {
  static const char* const kNames[] = {"none", "char", "Enter", "Esc",  "Backspace", "Tab",
                                       "Shift+Tab", "Up", "Down", "Left", "Right", "Home",
                                       "End", "Ins", "Del"};
  if (int n = k.functionNumber()) return "F" + std::to_string(n);
  if (!k.isCharacter()) return kNames[int(k.name())];
  char text[16];
  if (k.character() >= 0x20 && k.character() < 0x7F)
    std::snprintf(text, sizeof text, "'%c'", k.character());
  else
    std::snprintf(text, sizeof text, "'\\x%02X'", k.character());
  return text;
}

// How gtest prints a key.
inline void PrintTo(const Key& k, std::ostream* os) { *os << keyName(k); }

}  // namespace platform
