// The suite's main program menu: the disk initializations, the suite's
// functions and statements, another program, or the way out.
#include "modules/mainmenu/mainmenu.h"

#include <cstdint>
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

// PROGRAM DISK 1 is in the program drive when diskinit.mdl opens there.
bool programDiskPresent(Session& s) {
  return s.trap.check(s.machine.drives().probe(s.state.programLetter(), "diskinit.mdl"));
}

namespace menu = core::last_menu;

struct ModuleStart {
  std::string module;
  std::string_view disk;
  std::int16_t lastMenu;              // handed over; set again before every attempt
  std::int16_t lastMenuAfterFailure;  // 0 leaves it as handed over
  std::int16_t lastItem = 0;          // 0 keeps the item the menu set
  bool probeProgramDisk = false;
};

// Tries the start at once, then after each failure asks for the disk until
// the start works or Esc abandons it.
void startModule(Session& s, const ModuleStart& m) {
  bool startTried = false;
  s.chain.startWithRetry(m.module, m.disk, kMenu, [&] {
    s.state.lastMenu = m.lastMenu;
    if (m.lastItem != 0) s.state.lastItem = m.lastItem;
    startTried = !m.probeProgramDisk || programDiskPresent(s);
    return startTried;
  });
  if (startTried && m.lastMenuAfterFailure != 0) s.state.lastMenu = m.lastMenuAfterFailure;
  s.screen.clearPromptLine();
}

// diskinit does the initialization of lastItem: 1 transaction, 2 budget,
// 3 asset/liability.
void initializeDisk(Session& s, std::int16_t item) {
  startModule(s, {"diskinit", kProgramDisk1, menu::kMainInit, menu::kMainFunctions, item, true});
}

void budgeting(Session& s) {
  switch (common::askYesNo(s, " DO YOU WANT TO UPDATE ACTUAL AMOUNTS?(Y/N)", {kMenu})) {
    case common::Answer::Escape:
      return;
    case common::Answer::Yes:
      // budpost reads kMainFunctions as "started from the main menu".
      return startModule(s, {"budpost", kProgramDisk1, menu::kMainFunctions, menu::kMainFunctions});
    case common::Answer::No:
      return startModule(s, {"budmenu", kProgramDisk1, menu::kBudgetFunctions, menu::kMainFunctions});
  }
}

common::MenuTable menuTable(Session& s) {
  auto init = [&s](std::int16_t item) { return [&s, item] { initializeDisk(s, item); }; };
  auto start = [&s](ModuleStart m) { return [&s, m] { startModule(s, m); }; };
  common::MenuTable t;
  t.moduleTitle = " Main Program ";
  t.menus[0] = {" INIT ", 5, 5, 35,
                {{" Initialize Transaction Disk     ", init(1)},
                 {" Initialize Budget Disk          ", init(2)},
                 {" Initialize Asset/Liability Disk ", init(3)},
                 {" View Directory                  ", [&s] { common::viewDirectory(s); }}}};
  t.menus[1] = {
      " FUNCTIONS ", 13, 13, 22,
      {{" Transaction Entry  ",
        start({"ledger", kProgramDisk2, menu::kMainFunctions, menu::kMainFunctions})},
       {" Budgeting          ", [&s] { budgeting(s); }},
       {" Assets/Liabilities ",
        start({"worth", kProgramDisk2, menu::kMainFunctions, menu::kMainFunctions})},
       {" Financial Planner  ",
        start({"planner", kProgramDisk3, menu::kOwnFirstMenu, menu::kMainFunctions})}}};
  t.menus[2] = {" PRINT ", 26, 26, 20,
                {{" Income Statement ", start({"income", kProgramDisk3, menu::kMainPrint, 0})},
                 {" Balance Sheet    ", start({"balance", kProgramDisk3, menu::kMainPrint, 0})}}};
  t.menus[3] = {" EXIT ", 35, 35, 24,
                {{" Load Another Program ", [&s] { common::loadAnotherProgram(s); }},
                 {" Return To System     ", [&s] { common::returnToSystem(s, "diskinit.mdl"); }}}};
  return t;
}

}  // namespace

void run(Session& s) {
  s.moduleStart();
  s.state.budgetLoaded = 0;
  s.screen.hideCursor();
  s.screen.locate(8, 31);
  s.screen.clearPromptLine();
  const common::MenuTable table = menuTable(s);
  common::menuBarLoop(s, table);
}

}  // namespace modules::mainmenu
