/*
 * Wires a session's parts to the machine and routes hot keys to pop-ups held in one registration
 * that all sessions share. A hot key reaches openHotKey through the keyboard's callback, which
 * runs the registered function and then puts back the field position and the normal colours.
 */
#include "common/session.h"

#include "common/diskette_window.h"

namespace common {

namespace {

HotKeyPopUps& registered() {
  static HotKeyPopUps popUps;
  return popUps;
}

void open(void (*popUp)(Session&), Session& s) {
  if (popUp) popUp(s);
}

}  // namespace

void registerHotKeyPopUps(const HotKeyPopUps& popUps) { registered() = popUps; }

// Members are built in the order the class declares them, so screen exists before trap takes it.
Session::Session(platform::Machine& m, core::SharedState& s, Launcher& l, ModuleTraits t)
    : machine(m),
      state(s),
      launcher(l),
      traits(t),
      screen(m.video(), s, t.monoOnDisplayType),
      keyboard(m),
      trap(screen, m, s),
      chain(*this) {
  machine.setDisketteWindow(&showDisketteWindow);
  keyboard.hotKey = [this](int fn) { openHotKey(fn); };
  keyboard.printScreen = [this] { open(registered().printScreen, *this); };
}

void Session::clearSoftKeys() {
  keyboard.releaseSoftKeys();
  screen.paintKeyBar();
}

// The pop-up of a hot key; the cursor goes back into the field afterwards.
void Session::openHotKey(int functionKey) {
  // The pop-up works on this same session and may move field, so the position is kept here.
  int row = field.row;
  int column = field.column;
  screen.hideCursor();
  if (functionKey == 7) open(registered().calculator, *this);
  if (functionKey == 8) open(registered().memoPad, *this);
  if (functionKey == 9) open(registered().printScreen, *this);
  field.row = row;
  field.column = column;
  screen.setNormalColors();
  if (cursorWanted == 1) screen.showCursor(row, column);
}

void Session::moduleStart() {
  screen.normalColor = 7;
  screen.displayType = (machine.equipmentByte() & 0x30) / 16;
  screen.setNormalColors();
  keyboard.assignSoftKeys();
  screen.paintKeyBar();
}

}  // namespace common
