// The suite's main program menu: the disk initializations, the suite's
// functions and statements, another program, or the way out.
#include "modules/mainmenu/mainmenu.h"

#include <string>
#include <string_view>

#include "common/directory_view.h"
#include "common/keys.h"
#include "common/leaving_dialogs.h"
#include "common/menu.h"
#include "common/prompts.h"

namespace modules::mainmenu {

namespace {

using common::Session;
namespace key = common::key;
using common::keyline::kMenu;

constexpr std::string_view kProgramDisk1 = "PROGRAM DISK 1";
constexpr std::string_view kProgramDisk2 = "PROGRAM DISK 2";
constexpr std::string_view kProgramDisk3 = "PROGRAM DISK 3";

common::MenuTable menuTable() {
  common::MenuTable t;
  t.moduleTitle = " Main Program ";
  t.menus[0] = {" INIT ", 5, 5, 35,
                {" Initialize Transaction Disk     ", " Initialize Budget Disk          ",
                 " Initialize Asset/Liability Disk ", " View Directory                  "}};
  t.menus[1] = {" FUNCTIONS ", 13, 13, 22,
                {" Transaction Entry  ", " Budgeting          ", " Assets/Liabilities ",
                 " Financial Planner  "}};
  t.menus[2] = {" PRINT ", 26, 26, 20, {" Income Statement ", " Balance Sheet    "}};
  t.menus[3] = {" EXIT ", 35, 35, 24, {" Load Another Program ", " Return To System     "}};
  return t;
}

// PROGRAM DISK 1 is in the program drive when diskinit.mdl opens there.
bool programDiskPresent(Session& s) {
  return s.check(s.machine.drives().probe(s.programDrive(), "diskinit.mdl"));
}

struct ModuleStart {
  std::string module;
  std::string_view disk;
  int lastMenu;              // handed over; set again before every attempt
  int lastMenuAfterFailure;  // 0 leaves it as handed over
  int lastItem = 0;          // 0 keeps the item the menu set
  bool probeProgramDisk = false;
};

// Tries the start at once, then after each failure asks for the disk until
// the start works or Esc abandons it.
void startModule(Session& s, const ModuleStart& m) {
  bool startTried = false;
  s.startWithRetry(m.module, m.disk, kMenu, [&] {
    s.state.lastMenu = std::int16_t(m.lastMenu);
    if (m.lastItem != 0) s.state.lastItem = std::int16_t(m.lastItem);
    startTried = !m.probeProgramDisk || programDiskPresent(s);
    return startTried;
  });
  if (startTried && m.lastMenuAfterFailure != 0) s.state.lastMenu = std::int16_t(m.lastMenuAfterFailure);
  s.clearPromptLine();
}

void initializeDisk(Session& s, int item) {
  startModule(s, {"diskinit", kProgramDisk1, 1, 2, item, true});
}

void budgeting(Session& s) {
  for (;;) {
    common::showKeyLine(s, kMenu);
    common::showPrompt(s, " DO YOU WANT TO UPDATE ACTUAL AMOUNTS?(Y/N)");
    std::string k = s.readKey();
    if (key::isEsc(k)) return;
    if (key::isOneOf(k, "Yy")) return startModule(s, {"budpost", kProgramDisk1, 2, 2});
    if (key::isOneOf(k, "Nn")) return startModule(s, {"budmenu", kProgramDisk1, 1, 2});
  }
}

void dispatch(Session& s, int action) {
  switch (action) {
    case 1:
    case 2:
    case 3:
      return initializeDisk(s, action);
    case 4:
      return common::viewDirectory(s);
    case 5:
      return startModule(s, {"ledger", kProgramDisk2, 2, 2});
    case 6:
      return budgeting(s);
    case 7:
      return startModule(s, {"worth", kProgramDisk2, 2, 2});
    case 8:
      return startModule(s, {"planner", kProgramDisk3, 1, 2});
    case 9:
      return startModule(s, {"income", kProgramDisk3, 3, 0});
    case 10:
      return startModule(s, {"balance", kProgramDisk3, 3, 0});
    case 11:
      return common::loadAnotherProgram(s);
    case 12:
      return common::returnToSystem(s, "diskinit.mdl");
    default:
      return;
  }
}

}  // namespace

void run(Session& s) {
  s.moduleStart();
  s.state.budgetLoaded = 0;
  s.hideCursor();
  s.locate(8, 31);
  s.clearPromptLine();
  const common::MenuTable table = menuTable();
  common::menuBarLoop(s, table, [&s](int action) { dispatch(s, action); });
}

}  // namespace modules::mainmenu
