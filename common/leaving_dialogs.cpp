#include "common/leaving_dialogs.h"

#include <string>
#include <utility>

#include "common/field_editor.h"
#include "common/keys.h"
#include "common/prompts.h"

namespace common {

namespace {

// The 12-character name as typed; false on Esc. A name with a drive of its
// own, or no name, is asked for again.
bool askProgramName(Session& s, std::string& name) {
  for (;;) {
    showKeyLine(s, keyline::kMenu);
    showPrompt(s, "WHAT IS THE NAME OF THE PROGRAM?");
    s.screen.setAlertColors();
    s.screen.printAt(2, 36, std::string(14, ' '));
    s.screen.setNormalColors();
    if (key::isEsc(editField(s, 2, 37, 12, ""))) return false;
    name = s.field.text;
    if (name.find_first_not_of(' ') != std::string::npos && name.find(':') == std::string::npos)
      return true;
  }
}

}  // namespace

void loadAnotherProgram(Session& s) {
  std::string name;
  while (askProgramName(s, name)) {
    showKeyLine(s, keyline::kMenu);
    if (key::isEsc(diskPrompt(s, "YOUR PROGRAM", s.state.programLetter()))) return;
    // Returns only when the program could not be run; the drive refuses a
    // name with a path in it as a missing file.
    s.trap.check(s.launcher.runProgram(s, name));
    showPrompt(s, "PROGRAM NOT FOUND - PRESS ANY KEY TO CONTINUE");
    s.machine.tone(440, 10);
    if (key::isEsc(s.keyboard.readKey())) return;
  }
}

void returnToSystem(Session& s, std::string_view probeFile) {
  if (askYesNo(s, "DO YOU WANT TO RETURN TO THE OPERATING SYSTEM?(Y/N)", {keyline::kMenu, true}) !=
      Answer::Yes) {
    s.screen.clearPromptLine();
    return;
  }
  const DiskRequest request{.disk = "PROGRAM DISK 1", .drive = s.state.programLetter(), .keyLine = keyline::kMenu};
  if (withDiskPrompt(s, request, [&] { return s.trap.check(s.machine.drives().probe(s.state.programLetter(), probeFile)); }))
    s.chain.exitToSystem();
}

void returnToMainMenu(Session& s, std::int16_t mainMenu) {
  s.chain.startWithRetry("mainmenu", "PROGRAM DISK 1", keyline::kMenu, [&s, mainMenu] {
    s.state.lastMenu = mainMenu;
    return true;
  });
}

Menu exitMenu(Session& s, int column, std::function<void()> toMainMenu) {
  return {" EXIT ", column, column, 24,
          {{" Return to Main Menu  ", std::move(toMainMenu)},
           {" Load Another Program ", [&s] { loadAnotherProgram(s); }},
           {" Return to System     ", [&s] { returnToSystem(s, "xchart.mdl"); }}}};
}

}  // namespace common
