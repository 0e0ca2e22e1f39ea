// Screen checks shared by the budget editor tests: the cells from a
// position read as text, as many cells as the expected text has characters
// (the arrows and box lines of code page 437 are one cell each).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tests/support/test_machine.h"

namespace budedit_test {

constexpr std::uint8_t kAlert = 0x4F;
constexpr std::uint8_t kNormal = 0x07;

struct Cells {
  int row;
  int column;
  std::string text;
};

inline ::testing::AssertionResult shows(const testing_support::TestMachine& t,
                                        std::initializer_list<Cells> expected) {
  std::string failures;
  for (const Cells& e : expected) {
    int n = 0;
    for (unsigned char ch : e.text) n += (ch & 0xC0) != 0x80;
    std::string cells = t.text(e.row, e.column, n);
    if (cells == e.text) continue;
    failures += "\n  row " + std::to_string(e.row) + ", column " + std::to_string(e.column) +
                " shows \"" + cells + "\", not \"" + e.text + "\"";
  }
  if (failures.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << failures;
}

inline ::testing::AssertionResult shows(const testing_support::TestMachine& t, int row, int column,
                                        const std::string& text) {
  return shows(t, {{row, column, text}});
}

inline std::string blanks(int n) { return std::string(std::size_t(n), ' '); }
inline std::string padded(const std::string& text, int width) {
  return text + blanks(width - int(text.size()));
}

}  // namespace budedit_test
