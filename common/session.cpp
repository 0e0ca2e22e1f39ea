#include "common/session.h"

#include <algorithm>

#include "common/diskette_window.h"
#include "common/keys.h"
#include "common/popups.h"
#include "common/prompts.h"

namespace common {


Session::Session(platform::Machine& m, core::SharedState& s, Launcher& l, ModuleTraits t)
    : machine(m), state(s), launcher(l), traits(t) {
  machine.setDisketteWindow(&showDisketteWindow);
}

bool Session::mono() const {
  return state.noColorMonitor == 1 || (traits.monoOnDisplayType && displayType == 3);
}

void Session::color(int fg, int bg) {
  foreground = fg;
  background = bg;
}

std::uint8_t Session::attribute() const {
  int blink = (foreground & 16) ? 0x80 : 0;
  return std::uint8_t(blink | ((background & 7) << 4) | (foreground & 15));
}

void Session::setAlertColors() {
  color(15, 4);
  applyMono();
}

void Session::setKeyLineColors() {
  color(15, 1);
  applyMono();
}

void Session::applyMono() {
  if (mono()) color(0, normalColor);
}

void Session::print(std::string_view text) {
  platform::VideoMemory& v = video();
  int row = v.cursor.row;
  int column = v.cursor.column;
  std::uint8_t attr = attribute();
  for (char ch : text) {
    if (column > platform::kColumns) break;
    v.set(row, column, std::uint8_t(ch), attr);
    ++column;
  }
  v.cursor.column = std::min(column, platform::kColumns);
}

void Session::printAt(int row, int column, std::string_view text) {
  locate(row, column);
  print(text);
}

void Session::locate(int row, int column) {
  video().cursor.row = std::clamp(row, 1, platform::kRows);
  video().cursor.column = std::clamp(column, 1, platform::kColumns);
}

void Session::showCursor(int row, int column) {
  locate(row, column);
  video().cursor.visible = true;
}

void Session::showCursor() { video().cursor.visible = true; }

void Session::hideCursor() {
  locate(1, 1);
  video().cursor.visible = false;
}

void Session::writeAttrText(std::string_view text, int row, int column, std::uint8_t attr) {
  platform::VideoMemory& v = video();
  for (char ch : text) {
    v.set(row, column, std::uint8_t(ch), attr);
    ++column;
  }
}

void Session::copyScreenRect(int mode, std::string& buffer, int row, int column, int width,
                             int height) {
  platform::VideoMemory& v = video();
  if (mode == 1) {
    std::size_t i = 0;
    for (int r = row; r < row + height; ++r)
      for (int c = column; c < column + width; ++c, i += 2)
        if (i + 1 < buffer.size()) v.set(r, c, std::uint8_t(buffer[i]), std::uint8_t(buffer[i + 1]));
    return;
  }
  buffer.assign(std::size_t(2 * width * height), ' ');
  std::size_t i = 0;
  for (int r = row; r < row + height; ++r)
    for (int c = column; c < column + width; ++c, i += 2) {
      if (!platform::VideoMemory::inside(r, c)) continue;
      buffer[i] = char(v.character(r, c));
      buffer[i + 1] = char(v.attribute(r, c));
    }
}

void Session::clearPromptLine() {
  locate(2, 2);
  print(blankLine);
}

void Session::promptPosition() {
  clearPromptLine();
  locate(2, 3);
}

void Session::clearLine4() {
  locate(4, 2);
  print(blankLine);
}

void Session::clearLine5() {
  locate(5, 2);
  print(blankLine);
}

void Session::paintKeyBar() {
  writeAttrText(blankRow, 25, 1, state.noColorMonitor == 1 ? 0x70 : 0x1F);
}

void Session::clearWorkArea(int firstRow) {
  for (int r = firstRow; r <= 24; ++r) writeAttrText(blankRow, r, 1, std::uint8_t(normalColor));
}

void Session::clearSoftKeys() {
  softKeys_ = false;
  paintKeyBar();
}

Key Session::readKey() {
  for (;;) {
    const Key k = machine.waitKey();
    bool calculator = softKeys_ && key::isFunction(k, 7);
    bool memo = softKeys_ && key::isFunction(k, 8);
    bool print = softKeys_ && key::isFunction(k, 9);
    if (!calculator && !memo && !print) return k;
    int row = field.row;
    int column = field.column;
    hideCursor();
    if (calculator) openCalculator(*this);
    if (memo) openMemoPad(*this);
    if (print) printerReady(*this);
    field.row = row;
    field.column = column;
    setNormalColors();
    if (cursorWanted == 1) showCursor(row, column);
  }
}

Key Session::readKeyPrinting() {
  const Key k = machine.waitKey();
  if (softKeys_ && key::isFunction(k, 9)) printerReady(*this);
  return k;
}

Key Session::inkey() { return machine.pollKey().value_or(Key()); }

bool Session::check(platform::DosError error) {
  if (error == platform::kOk) return true;
  errorTrap(error);
  return false;
}

void Session::errorTrap(int code) {
  errorFlag = 1;
  int index = -1;
  for (int i = 0; i < core::kErrorTableSize; ++i)
    if (state.errorCodes[i] == code) {
      index = i;
      break;
    }
  if (index < 0) return;
  if (errorsShown == 0) {
    errorsShown = 1;
    return;
  }
  std::string saved;
  copyScreenRect(0, saved, 12, 25, 31, 5);
  const std::string line(29, '\xC4');
  auto boxed = [](const std::string& text) {
    std::string t = text;
    t.resize(29, ' ');
    return "\xB3" + t + "\xB3";
  };
  writeAttrText("\xDA" + line + "\xBF", 12, 25, 0x70);
  writeAttrText(boxed(state.errorMessages[index]), 13, 25, 0x70);
  writeAttrText(boxed(""), 14, 25, 0x70);
  writeAttrText(boxed(state.errorHint), 15, 25, 0x70);
  writeAttrText("\xC0" + line + "\xD9", 16, 25, 0x70);
  tone(440, 1);
  // Keys typed before the box appeared were not meant for it; keys typed
  // at it stay for the screen that follows.
  flushKeys();
  machine.waitKey();
  copyScreenRect(1, saved, 12, 25, 31, 5);
}

void Session::startModule(const std::string& name) {
  clearSoftKeys();
  hideCursor();
  showPrompt(*this, kStandBy);
  check(launcher.startModule(*this, name));
}

bool Session::diskPromptAfterFailure(std::string_view diskName, std::string_view keyLine) {
  errorFlag = 0;
  showKeyLine(*this, keyLine);
  return !key::isEsc(diskPrompt(*this, diskName, programDrive()));
}

void Session::moduleStart() {
  normalColor = 7;
  displayType = (machine.equipmentByte() & 0x30) / 16;
  setNormalColors();
  assignSoftKeys();
  paintKeyBar();
}

}  // namespace common
