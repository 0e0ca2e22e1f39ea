// The ways out that the modules offer on their EXIT menu.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "common/menu.h"
#include "common/session.h"

namespace common {

// "WHAT IS THE NAME OF THE PROGRAM?", the disk prompt for YOUR PROGRAM, then
// the program in place of the suite; "PROGRAM NOT FOUND" when it cannot run.
// Returns when the user leaves with Esc.
void loadAnotherProgram(Session& s);

// "DO YOU WANT TO RETURN TO THE OPERATING SYSTEM?(Y/N)"; on Y the suite ends
// once PROGRAM DISK 1 (probed by opening `probeFile`) is in its drive.
// Returns when the user declines or leaves the disk prompt with Esc.
void returnToSystem(Session& s, std::string_view probeFile);

// Starts the main menu from PROGRAM DISK 1, with the disk prompt and retry,
// to open on its menu `mainMenu` (a core::last_menu value). Returns when the
// user left the disk prompt with Esc.
void returnToMainMenu(Session& s, std::int16_t mainMenu);

// The EXIT menu of a module that offers all three ways out, its title at
// `column`: `toMainMenu`, another program, the operating system.
Menu exitMenu(Session& s, int column, std::function<void()> toMainMenu);

}  // namespace common
