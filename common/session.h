// One module's run: the machine, the shared state it was handed, and the
// module's own values (colours, the field being edited, the error trap).
// The screen and keyboard layer and the error trap live here; the dialogue
// pieces built on them take a Session.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/keys.h"
#include "common/launcher.h"
#include "core/shared_state.h"
#include "platform/dos_error.h"
#include "platform/machine.h"

namespace common {

struct ModuleTraits {
  const char* name = "";
  // The mono rule also applies on a monochrome adapter (displayType 3);
  // mainmenu, diskinit and setup test noColorMonitor alone.
  bool monoOnDisplayType = true;
  // The memo pad's data-disk prompt asks for "ANY FINANCIAL PLANNER DATA
  // DISK" (mainmenu, diskinit) instead of "YOUR BUDGET DATA DISK".
  bool plannerDiskPrompt = false;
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

class Session {
 public:
  Session(platform::Machine& machine, core::SharedState& state, Launcher& launcher,
          ModuleTraits traits);

  platform::Machine& machine;
  core::SharedState& state;
  Launcher& launcher;
  const ModuleTraits traits;

  platform::VideoMemory& video() { return machine.video(); }
  core::BudgetData& budget() { return state.budget; }
  char programDrive() const { return state.programLetter(); }
  char dataDrive() const { return state.dataLetter(); }

  // ---- display values
  int displayType = 2;  // (equipment byte AND 30h) / 16; 3 is monochrome
  int normalColor = 7;
  const std::string blankLine = std::string(78, ' ');
  const std::string blankRow = std::string(80, ' ');
  const std::string upDownArrows = std::string("\x18 \x19");
  bool mono() const;  // the mono rule is in force

  // ---- colours and positioned output, as the PC's COLOR, LOCATE and PRINT
  int foreground = 7;
  int background = 0;
  void color(int fg, int bg);
  std::uint8_t attribute() const;  // of the current colours
  void setNormalColors() { color(normalColor, 0); }
  void setReverseColors() { color(0, 7); }
  void setAlertColors();
  void setKeyLineColors();
  void applyMono();
  // Writes `text` at the cursor in the current colours and moves the cursor
  // past it; nothing is written beyond column 80.
  void print(std::string_view text);
  void printAt(int row, int column, std::string_view text);
  void locate(int row, int column);
  void showCursor(int row, int column);
  void showCursor();
  void hideCursor();  // hides it at row 1, column 1

  // ---- low-level primitives
  void writeAttrText(std::string_view text, int row, int column, std::uint8_t attr);
  // Mode 1 restores the rectangle from `buffer`; any other mode saves it.
  void copyScreenRect(int mode, std::string& buffer, int row, int column, int width,
                      int height);

  // ---- line operations
  void clearPromptLine();
  void promptPosition();
  void clearLine4();
  void clearLine5();
  void paintKeyBar();
  void clearWorkArea(int firstRow);

  // ---- keyboard
  void flushKeys() { machine.flushTypeAhead(); }
  void assignSoftKeys() { softKeys_ = true; }
  void clearSoftKeys();
  // Waits for a key; F7, F8 and F9 open their pop-ups and are never returned.
  Key readKey();
  // Waits for a key; F9 prints the screen and is returned too (the
  // calculator's keys).
  Key readKeyPrinting();
  // A key without waiting and without hot keys; none() when none is there.
  Key inkey();
  // A key read directly, with no hot keys (the error box, the memo pad).
  Key readKeyWord() { return machine.waitKey(); }
  int cursorWanted = 0;
  Field field;

  // ---- error trap
  int errorFlag = 0;
  int errorsShown = 0;
  // Passes a trapped operation's outcome through the error trap; true when
  // it succeeded.
  bool check(platform::DosError error);
  void errorTrap(int code);

  // ---- module chaining
  // Clears the soft keys, "PLEASE STAND BY....", then starts the module.
  // Returns only when the start failed (errorFlag is then 1).
  void startModule(const std::string& name);
  // Starts `name` with the program-disk prompt and retry: the first attempt
  // at once, then after each failure the disk prompt for `diskName` in the
  // program drive with `keyLine`. `before` runs before every attempt (it
  // sets the hand-over values and may probe the disk: returning false counts
  // as a failed attempt). Returns false when Esc abandoned it.
  template <typename Before>
  bool startWithRetry(const std::string& name, std::string_view diskName,
                      std::string_view keyLine, Before before);
  [[noreturn]] void exitToSystem() {
    launcher.exitToSystem(*this);
    std::abort();  // the launcher never returns
  }

  // ---- the common start-up
  void moduleStart();

  // ---- pauses and tones
  void tone(int hertz, double ticks) { machine.tone(hertz, ticks); }
  void pause(int milliseconds) { machine.pause(milliseconds); }

 private:
  bool softKeys_ = false;
  bool diskPromptAfterFailure(std::string_view diskName, std::string_view keyLine);
};

template <typename Before>
bool Session::startWithRetry(const std::string& name, std::string_view diskName,
                             std::string_view keyLine, Before before) {
  for (;;) {
    if (errorFlag == 1 && !diskPromptAfterFailure(diskName, keyLine)) return false;
    if (before()) {
      startModule(name);
      assignSoftKeys();
    }
    errorFlag = 1;
  }
}

}  // namespace common
