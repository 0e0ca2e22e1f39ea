// cnfg.lx1: the colour flag, the program and data drives and the printer
// port, four fields each ended by a carriage return, the last by CR LF.
#pragma once

#include <filesystem>
#include <string>

#include "core/expected.h"

namespace formats {

struct Configuration {
  int noColorMonitor = 1;  // 1 = no colour monitor
  char programDrive = 'A';
  char dataDrive = 'B';
  std::string printerDevice = "lpt1:";
  bool operator==(const Configuration&) const = default;
};

// The 15-byte form: " 1 ", CR, "A", CR, "B", CR, "lpt1:", CR, LF.
std::string encodeConfiguration(const Configuration& c);

enum class ConfigurationFault { None, Unreadable, BadColour, BadProgramDrive, BadDataDrive, BadPrinter };

// Reads the four fields in order. A field that cannot be read at all gives
// Unreadable; a field outside its allowed values names that field. Drive
// letters may be of either case and come back in upper case.
ConfigurationFault decodeConfiguration(const std::string& bytes, Configuration& out);

// One clear line for a fault, naming the field (it starts with "cnfg.lx1").
std::string describeFault(ConfigurationFault fault);

// The one reader of cnfg.lx1 in the machine folder: `defaults` where there
// is none. Read without blocking: what is not a plain file there (a FIFO, a
// folder) reads as empty, which does not hold the settings. A failure
// carries describeFault's line.
core::Expected<Configuration> readConfiguration(const std::filesystem::path& machineFolder,
                                                const Configuration& defaults);

}  // namespace formats

namespace formats {
// Used when cnfg.lx1 cannot be read: no colour monitor, program drive A,
// lpt1:, and the data drive A, B with more than one diskette drive, C on a
// machine whose model byte is FEh.
Configuration defaultConfiguration(unsigned char equipmentByte, unsigned char modelByte);
}  // namespace formats
