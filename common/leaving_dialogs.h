// The two ways out that both menu modules offer on their EXIT menu.
#pragma once

#include <string_view>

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

}  // namespace common
