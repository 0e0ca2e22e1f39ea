/*
 * Draws text and colours into the video memory, with rows and columns counted from 1. The colours
 * are kept as a foreground and background pair that print turns into an attribute byte, so they
 * must be set before the text. print writes at the cursor and moves it, while writeAttrText and
 * copyScreenRect take a position of their own and leave the cursor and the pair alone.
 */
#include "common/screen.h"

#include <algorithm>

namespace common {

bool Screen::mono() const {
  return state_.noColorMonitor == 1 || (monoOnDisplayType_ && displayType == 3);
}

void Screen::color(int fg, int bg) {
  foreground = fg;
  background = bg;
}

// color(15, 1) gives 0x1F. A foreground with bit 16 set blinks: 31 on 0 gives 0x8F.
std::uint8_t Screen::attribute() const {
  int blink = (foreground & 16) ? 0x80 : 0;
  return std::uint8_t(blink | ((background & 7) << 4) | (foreground & 15));
}

void Screen::setAlertColors() {
  color(15, 4);
  applyMono();
}

void Screen::setKeyLineColors() {
  color(15, 1);
  applyMono();
}

// Overrides the pair in force, so it has to follow color(), not precede it.
void Screen::applyMono() {
  if (mono()) color(0, normalColor);
}

void Screen::print(std::string_view text) {
  platform::VideoMemory& v = video_;
  int row = v.cursor.row;
  int column = v.cursor.column;
  std::uint8_t attr = attribute();
  for (char ch : text) {
    if (column > platform::kColumns) break;
    v.set(row, column, std::uint8_t(ch), attr);
    ++column;
  }
  // Text beyond the last column is dropped, not wrapped, and the cursor stays on that column: a
  // further print overwrites it.
  v.cursor.column = std::min(column, platform::kColumns);
}

void Screen::printAt(int row, int column, std::string_view text) {
  locate(row, column);
  print(text);
}

void Screen::locate(int row, int column) {
  video_.cursor.row = std::clamp(row, 1, platform::kRows);
  video_.cursor.column = std::clamp(column, 1, platform::kColumns);
}

void Screen::showCursor(int row, int column) {
  locate(row, column);
  video_.cursor.visible = true;
}

void Screen::showCursor() { video_.cursor.visible = true; }

void Screen::hideCursor() {
  locate(1, 1);
  video_.cursor.visible = false;
}

void Screen::writeAttrText(std::string_view text, int row, int column, std::uint8_t attr) {
  platform::VideoMemory& v = video_;
  for (char ch : text) {
    v.set(row, column, std::uint8_t(ch), attr);
    ++column;
  }
}

void Screen::copyScreenRect(int mode, std::string& buffer, int row, int column, int width,
                             int height) {
  platform::VideoMemory& v = video_;
  if (mode == 1) {
    // Each cell takes two bytes, character then attribute. Cells for which the buffer is too short
    // are left as they are.
    std::size_t i = 0;
    for (int r = row; r < row + height; ++r)
      for (int c = column; c < column + width; ++c, i += 2)
        if (i + 1 < buffer.size()) v.set(r, c, std::uint8_t(buffer[i]), std::uint8_t(buffer[i + 1]));
    return;
  }
  // Cells off the screen keep their blanks in the buffer, so the others stay at their places for
  // the way back.
  buffer.assign(std::size_t(2 * width * height), ' ');
  std::size_t i = 0;
  for (int r = row; r < row + height; ++r)
    for (int c = column; c < column + width; ++c, i += 2) {
      if (!platform::VideoMemory::inside(r, c)) continue;
      buffer[i] = char(v.character(r, c));
      buffer[i + 1] = char(v.attribute(r, c));
    }
}

void Screen::clearPromptLine() {
  locate(2, 2);
  print(blankLine);
  if (promptInLastColumn) {
    print(" ");
    promptInLastColumn = false;
  }
}

void Screen::promptPosition() {
  clearPromptLine();
  locate(2, 3);
}

void Screen::clearLine4() {
  locate(4, 2);
  print(blankLine);
}

void Screen::clearLine5() {
  locate(5, 2);
  print(blankLine);
}

void Screen::paintKeyBar() {
  // 0x1F is what setKeyLineColors gives in colour, so text printed on the bar matches it.
  writeAttrText(blankRow, 25, 1, state_.noColorMonitor == 1 ? 0x70 : 0x1F);
}

void Screen::clearWorkArea(int firstRow) {
  // Stops at row 24, which leaves the key line standing.
  for (int r = firstRow; r <= 24; ++r) writeAttrText(blankRow, r, 1, std::uint8_t(normalColor));
}

}  // namespace common
