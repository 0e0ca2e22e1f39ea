// One module's run: the machine, the shared state it was handed, and the
// module's own values (the field being edited, the cursor wish). Its work
// is done by its parts, each with one job and called by its name:
// s.screen, s.keyboard, s.trap (the error trap) and s.chain (the module
// chaining).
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

  // Releases the soft keys and paints the key bar.
  void clearSoftKeys();
  // Where the cursor goes back after a pop-up (1: into `field`).
  int cursorWanted = 0;
  Field field;

  // The common start-up of every module.
  void moduleStart();

 private:
  void openHotKey(int functionKey);
};

}  // namespace common
