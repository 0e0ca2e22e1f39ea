// One module's run: the machine, the shared state it was handed, and the
// module's own values (the field being edited, the cursor wish). Its work
// is done by its parts, each with one job: the screen, the keyboard, the
// error trap and the module chaining. Session forwards the calls that the
// dialogue pieces and the modules make all the time.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/error_trap.h"
#include "common/keyboard.h"
#include "common/launcher.h"
#include "common/module_chain.h"
#include "common/screen.h"
#include "core/shared_state.h"
#include "platform/dos_error.h"
#include "platform/machine.h"

namespace common {

// Where a retry loop stands: the next try follows at once, or only after a
// prompt for the disk because the last one failed.
enum class Retry { Now, AfterDiskPrompt };

struct ModuleTraits {
  const char* name = "";
  // The mono rule also applies on a monochrome adapter (displayType 3);
  // mainmenu, diskinit and setup test noColorMonitor alone.
  bool monoOnDisplayType = true;
  // The memo pad's data-disk prompt asks for "ANY FINANCIAL PLANNER DATA
  // DISK" (mainmenu, diskinit) instead of "YOUR BUDGET DATA DISK".
  bool plannerDiskPrompt = false;
  // ... or "YOUR TRANSACTION DATA DISK" (ledger, whose data disk that is).
  bool transactionDiskPrompt = false;
  // ... or "YOUR ASSET/LIABILITY DATA DISK" (worth).
  bool assetDiskPrompt = false;
};

// The field editor's values (they stay with the module, as in the PC
// program, so a pop-up can put the cursor back into the field).
struct Field {
  int row = 2;
  int start = 1;
  int width = 1;
  int column = 1;
  std::string text;
};

class Session;

// The pop-ups of the hot keys: F7 the calculator, F8 the memo pad, F9 the
// print of the screen. They are built on the session, so the session does
// not know them: each program registers them once at its start
// (common/popups.h), and a hot key with none registered does nothing.
struct HotKeyPopUps {
  void (*calculator)(Session&) = nullptr;
  void (*memoPad)(Session&) = nullptr;
  void (*printScreen)(Session&) = nullptr;
};
void registerHotKeyPopUps(const HotKeyPopUps& popUps);

class Session {
 public:
  Session(platform::Machine& machine, core::SharedState& state, Launcher& launcher,
          ModuleTraits traits);
  // The parts point at each other and at this session.
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  platform::Machine& machine;
  core::SharedState& state;
  Launcher& launcher;
  const ModuleTraits traits;

  Screen screen;
  Keyboard keyboard;
  ErrorTrap trap;
  ModuleChain chain;

  platform::VideoMemory& video() { return machine.video(); }
  core::BudgetData& budget() { return state.budget; }
  char programDrive() const { return state.programLetter(); }
  char dataDrive() const { return state.dataLetter(); }

  // ---- the screen
  const std::string& blankLine = screen.blankLine;
  const std::string& upDownArrows = screen.upDownArrows;
  bool mono() const { return screen.mono(); }
  void color(int fg, int bg) { screen.color(fg, bg); }
  std::uint8_t attribute() const { return screen.attribute(); }
  void setNormalColors() { screen.setNormalColors(); }
  void setReverseColors() { screen.setReverseColors(); }
  void setAlertColors() { screen.setAlertColors(); }
  void setKeyLineColors() { screen.setKeyLineColors(); }
  void applyMono() { screen.applyMono(); }
  void print(std::string_view text) { screen.print(text); }
  void printAt(int row, int column, std::string_view text) { screen.printAt(row, column, text); }
  void locate(int row, int column) { screen.locate(row, column); }
  void showCursor(int row, int column) { screen.showCursor(row, column); }
  void showCursor() { screen.showCursor(); }
  void hideCursor() { screen.hideCursor(); }
  void writeAttrText(std::string_view text, int row, int column, std::uint8_t attr) {
    screen.writeAttrText(text, row, column, attr);
  }
  void copyScreenRect(int mode, std::string& buffer, int row, int column, int width,
                      int height) {
    screen.copyScreenRect(mode, buffer, row, column, width, height);
  }
  void clearPromptLine() { screen.clearPromptLine(); }
  void promptPosition() { screen.promptPosition(); }
  void clearLine4() { screen.clearLine4(); }
  void clearLine5() { screen.clearLine5(); }
  void paintKeyBar() { screen.paintKeyBar(); }
  void clearWorkArea(int firstRow) { screen.clearWorkArea(firstRow); }

  // ---- the keyboard
  void flushKeys() { keyboard.flush(); }
  void assignSoftKeys() { keyboard.assignSoftKeys(); }
  void clearSoftKeys();  // and paints the key bar
  // Waits for a key; F7, F8 and F9 open their pop-ups and are never
  // returned, and the cursor is back where the field had it.
  Key readKey() { return keyboard.readKey(); }
  Key readKeyPrinting() { return keyboard.readKeyPrinting(); }
  Key inkey() { return keyboard.inkey(); }
  Key readKeyWord() { return keyboard.readKeyWord(); }
  int cursorWanted = 0;
  Field field;

  // ---- the error trap
  bool check(platform::DosError error) { return trap.check(error); }

  // ---- the module chaining
  void startModule(const std::string& name) { chain.startModule(name); }
  bool startWithRetry(const std::string& name, std::string_view diskName,
                      std::string_view keyLine, const std::function<bool()>& before) {
    return chain.startWithRetry(name, diskName, keyLine, before);
  }
  [[noreturn]] void exitToSystem() { chain.exitToSystem(); }

  // ---- the common start-up
  void moduleStart();

  // ---- pauses and tones
  void tone(int hertz, double ticks) { machine.tone(hertz, ticks); }
  void pause(int milliseconds) { machine.pause(milliseconds); }

 private:
  void openHotKey(int functionKey);
};

}  // namespace common
