
#include "common/suite_tables.h"

namespace common {

namespace {

// Every failure the machine can report, but 53: the suite meets a missing
// file on purpose (a marker that must be absent, a presence test) and shows
// no box for it.
struct ErrorText {
  std::int16_t code;
  const char* text;
};
constexpr ErrorText kErrors[core::kErrorTableSize] = {
    {6, "ARITHMETIC OVERFLOW"},
    {11, "DIVISION BY ZERO"},
    {24, "PRINTER NOT RESPONDING"},
    {25, "PRINTER FAULT"},
    {27, "PRINTER OUT OF PAPER"},
    {52, "BAD FILE NUMBER"},
    {54, "BAD FILE MODE"},
    {57, "DEVICE INPUT/OUTPUT ERROR"},
    {61, "DISK IS FULL"},
    {62, "FILE IS SHORTER THAN EXPECTED"},
    {63, "BAD RECORD NUMBER"},
    {64, "BAD FILE NAME"},
    {67, "TOO MANY FILES"},
    {68, "DEVICE UNAVAILABLE"},
    {70, "DISK IS WRITE PROTECTED"},
    {71, "DISK NOT READY - CHECK DRIVE"},
    {72, "DISK MEDIA ERROR"},
};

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
  for (int i = 0; i < core::kErrorTableSize; ++i) {
    state.errorCodes[i] = kErrors[i].code;
    state.errorMessages[i] = centred(kErrors[i].text, 29);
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
