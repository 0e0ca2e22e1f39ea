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

// Reads machine.ini if there is one; false with one clear line on a fault.
bool readMachineIni(const std::filesystem::path& folder, platform::MachineConfig& out,
                    std::string& error);

}  // namespace start
