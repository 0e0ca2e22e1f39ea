
#include "common/suite_tables.h"

#include "platform/dos_error.h"

namespace common {

namespace {

std::string centred(const std::string& text, int width) {
  int left = (width - int(text.size())) / 2;
  std::string out(left, ' ');
  out += text;
  out.resize(width, ' ');
  return out;
}

// Keypad labels at their places: row and column offsets from the window's
// top left corner (row 5, column 15), inside rows 7 to 18, columns 16 to 30.
struct KeyPlace {
  int number;
  const char* label;
  int row;
  int column;
};
constexpr KeyPlace kKeypad[] = {
    {12, " C ", 8, 16},  {11, " E ", 8, 20},  {14, " M ", 8, 24},  {15, " R ", 8, 28},
    {8, " 7 ", 10, 16},  {9, " 8 ", 10, 20},  {10, " 9 ", 10, 24}, {17, " / ", 10, 28},
    {5, " 4 ", 12, 16},  {6, " 5 ", 12, 20},  {7, " 6 ", 12, 24},  {18, " * ", 12, 28},
    {2, " 1 ", 14, 16},  {3, " 2 ", 14, 20},  {4, " 3 ", 14, 24},  {20, " - ", 14, 28},
    {1, " 0 ", 16, 16},  {22, " . ", 16, 20}, {23, "+/-", 16, 24}, {19, " + ", 16, 28},
    {16, " ^ ", 18, 16}, {13, "ESC", 18, 20}, {21, "   =   ", 18, 24},
};

}  // namespace

void fillSuiteTables(core::SharedState& state) {
  // Every failure the machine can report but those without a box (53).
  int i = 0;
  for (const platform::DosErrorEntry& e : platform::dosErrors()) {
    if (!e.boxText) continue;
    state.errorCodes[std::size_t(i)] = std::int16_t(e.error);
    state.errorMessages[std::size_t(i)] = centred(e.boxText, 29);
    ++i;
  }
  state.errorHint = centred("PRESS ANY KEY TO CONTINUE", 29);
  for (const KeyPlace& k : kKeypad) {
    core::CalcKey& key = state.calcKeypad[k.number - 1];
    key.label = k.label;
    key.rowOffset = std::int16_t(k.row - 5);
    key.columnOffset = std::int16_t(k.column - 15);
  }
  state.calcMemory = std::string(12, ' ') + "0";
  state.calcResult = std::string(12, ' ') + "0";
}

}  // namespace common
