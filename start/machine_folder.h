// The machine folder the suite runs in: laid out on first use, then used as
// it stands.
#pragma once

#include <filesystem>
#include <string>

#include "platform/machine_ini.h"

namespace start {

// The program disk: disk/ beside the folder of this program in the build
// tree, share/budget/ of the prefix where the suite is installed.
std::filesystem::path programDiskSource();

// Makes the folder if needed; a folder with no A/ receives a copy of the
// program disk in A/, an empty B/ and a cnfg.lx1 for a colour monitor,
// program drive A, data drive B and lpt1:. What it already holds is kept.
// Returns false with a message when that cannot be done.
bool layOutMachineFolder(const std::filesystem::path& folder,
                         const std::filesystem::path& programDisk, std::string& error);

// The suite's own default folder follows the installed suite: each file of
// the program disk that A/ lacks or holds in another form is copied in
// (atomically, keeping its mode); nothing else of A/ is touched. An A/ that
// is a link (a diskette put in with F6) is left alone.
void refreshProgramDisk(const std::filesystem::path& driveA,
                        const std::filesystem::path& programDisk);

// Reads machine.ini if there is one; false with one clear line on a fault.
bool readMachineIni(const std::filesystem::path& folder, platform::MachineConfig& out,
                    std::string& error);

}  // namespace start
