// The 80 x 25 colour-adapter text memory: a character byte and an attribute
// byte per cell, 160 bytes a row. Every drawing operation writes here; the
// terminal only shows it.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

constexpr int kRows = 25;
constexpr int kColumns = 80;
constexpr int kVideoBytes = kRows * kColumns * 2;

struct Cursor {
  int row = 1;  // 1-based
  int column = 1;
  bool visible = false;
};

struct VideoMemory {
  std::array<std::uint8_t, kVideoBytes> bytes{};
  Cursor cursor;

  VideoMemory() { clear(); }

  static constexpr int offset(int row, int column) {
    return (row - 1) * kColumns * 2 + (column - 1) * 2;
  }
  static constexpr bool inside(int row, int column) {
    return row >= 1 && row <= kRows && column >= 1 && column <= kColumns;
  }
  std::uint8_t character(int row, int column) const {
    return bytes[offset(row, column)];
  }
  std::uint8_t attribute(int row, int column) const {
    return bytes[offset(row, column) + 1];
  }
  void set(int row, int column, std::uint8_t ch, std::uint8_t attr) {
    if (!inside(row, column)) return;
    bytes[offset(row, column)] = ch;
    bytes[offset(row, column) + 1] = attr;
  }
  void setCharacter(int row, int column, std::uint8_t ch) {
    if (inside(row, column)) bytes[offset(row, column)] = ch;
  }
  void setAttribute(int row, int column, std::uint8_t attr) {
    if (inside(row, column)) bytes[offset(row, column) + 1] = attr;
  }
  void clear(std::uint8_t attr = 0x07) {
    for (int i = 0; i < kVideoBytes; i += 2) {
      bytes[i] = ' ';
      bytes[i + 1] = attr;
    }
  }
};

}  // namespace platform
