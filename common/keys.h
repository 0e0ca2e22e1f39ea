// Keys as a module sees them from readKey: a printable key is its
// character, F1 to F10 are the characters 224 to 233 once the soft keys are
// assigned, and the cursor and editing keys are character 0 and a letter.
#pragma once

#include <string>

namespace common::key {

inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1b";
inline const std::string kBackspace = "\b";

inline std::string functionKey(int n) { return std::string(1, char(223 + n)); }
inline bool isFunction(const std::string& k, int n) {
  return k.size() == 1 && static_cast<unsigned char>(k[0]) == 223 + n;
}
inline bool isExtended(const std::string& k, char letter) {
  return k.size() == 2 && k[0] == 0 && k[1] == letter;
}
inline bool isUp(const std::string& k) { return isExtended(k, 'H'); }
inline bool isDown(const std::string& k) { return isExtended(k, 'P'); }
inline bool isLeft(const std::string& k) { return isExtended(k, 'K'); }
inline bool isRight(const std::string& k) { return isExtended(k, 'M'); }
inline bool isHome(const std::string& k) { return isExtended(k, 'G'); }
inline bool isIns(const std::string& k) { return isExtended(k, 'R'); }
inline bool isDel(const std::string& k) { return isExtended(k, 'S'); }
inline bool isEnter(const std::string& k) { return k == kEnter; }
inline bool isEsc(const std::string& k) { return k == kEsc; }
// The key is one of the letters of `letters` (for yes/no questions: "Yy").
inline bool isOneOf(const std::string& k, const char* letters) {
  if (k.size() != 1 || k[0] == 0) return false;
  for (const char* p = letters; *p; ++p)
    if (*p == k[0]) return true;
  return false;
}

}  // namespace common::key
