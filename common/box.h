// Single-line boxes and tables of the code page's line characters: the one
// place that draws them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/screen.h"

namespace common {

namespace line {
inline constexpr char kTopLeft = '\xDA';
inline constexpr char kTopRight = '\xBF';
inline constexpr char kBottomLeft = '\xC0';
inline constexpr char kBottomRight = '\xD9';
inline constexpr char kHorizontal = '\xC4';
inline constexpr char kVertical = '\xB3';
inline constexpr char kDownTee = '\xC2';
inline constexpr char kUpTee = '\xC1';
inline constexpr char kRightTee = '\xC3';
inline constexpr char kLeftTee = '\xB4';
inline constexpr char kCross = '\xC5';
}  // namespace line

enum class Rule { Top, Middle, Bottom };

// A horizontal line across a box whose columns are `widths` cells wide
// inside: "┌──┬───┐", "├──┼───┤" or "└──┴───┘".
std::string boxRule(Rule rule, std::initializer_list<int> widths);
// A row of a box: each cell padded or cut to its width, between verticals.
std::string boxRow(std::initializer_list<std::string_view> cells,
                   std::initializer_list<int> widths);

// A box from (top, left) with `innerWidth` blank cells between its vertical
// lines and `innerRows` rows between its borders, in the current colours.
void drawBox(Screen& s, int top, int left, int innerWidth, int innerRows);
// Only the lines of the box: what is inside stays as it is.
void drawFrame(Screen& s, int top, int left, int innerWidth, int innerRows);
// The same two written in `attr`; the current colours and the cursor stay.
void drawBox(Screen& s, int top, int left, int innerWidth, int innerRows, std::uint8_t attr);
void drawFrame(Screen& s, int top, int left, int innerWidth, int innerRows, std::uint8_t attr);

}  // namespace common
