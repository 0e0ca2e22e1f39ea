// Keys as the PC's keyboard service gives them: a 16-bit word with the scan
// code in the high byte and the character in the low byte.
#pragma once

#include <cstdint>

namespace platform {

using KeyWord = std::uint16_t;

namespace keyword {
constexpr KeyWord kEsc = 0x011B;
constexpr KeyWord kBackspace = 0x0E08;
constexpr KeyWord kTab = 0x0F09;
constexpr KeyWord kShiftTab = 0x0F00;
constexpr KeyWord kEnter = 0x1C0D;
constexpr KeyWord kF1 = 0x3B00;  // F1..F10 are 3B00h..4400h
constexpr KeyWord kF6 = 0x4000;
constexpr KeyWord kF7 = 0x4100;
constexpr KeyWord kF8 = 0x4200;
constexpr KeyWord kF9 = 0x4300;
constexpr KeyWord kF10 = 0x4400;
constexpr KeyWord kHome = 0x4700;
constexpr KeyWord kUp = 0x4800;
constexpr KeyWord kLeft = 0x4B00;
constexpr KeyWord kRight = 0x4D00;
constexpr KeyWord kEnd = 0x4F00;
constexpr KeyWord kDown = 0x5000;
constexpr KeyWord kIns = 0x5200;
constexpr KeyWord kDel = 0x5300;

constexpr KeyWord functionKey(int n) { return KeyWord((0x3A + n) << 8); }
// Printable characters carry a non-zero scan code; the exact value is not
// used by the suite, only that it is not zero.
constexpr KeyWord printable(std::uint8_t ch) {
  return KeyWord(0x0200 | ch);
}
constexpr std::uint8_t character(KeyWord k) { return std::uint8_t(k & 0xFF); }
constexpr std::uint8_t scanCode(KeyWord k) { return std::uint8_t(k >> 8); }
// F1..F10 as 1..10, or 0 for any other key.
constexpr int functionNumber(KeyWord k) {
  return (character(k) == 0 && scanCode(k) >= 0x3B && scanCode(k) <= 0x44)
             ? scanCode(k) - 0x3A
             : 0;
}
}  // namespace keyword

}  // namespace platform
