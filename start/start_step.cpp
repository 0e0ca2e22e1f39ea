#include "start/start_step.h"

#include <cstdio>

#include "common/suite_tables.h"
#include "formats/config_file.h"

namespace start {

bool initialState(const platform::Machine& machine, core::SharedState& out,
                  std::string& error) {
  core::SharedState s;
  common::fillSuiteTables(s);
  formats::Configuration c =
      formats::defaultConfiguration(machine.equipmentByte(), machine.modelByte());
  std::string bytes;
  // cnfg.lx1 lies in the machine folder itself, the PC's current directory.
  std::filesystem::path path = machine.drives().machineFolder() / "cnfg.lx1";
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    // Never stuck on a FIFO there: what is not a plain file reads as empty.
    platform::readHostFile(path, bytes, 4096);
    formats::ConfigurationFault fault = formats::decodeConfiguration(bytes, c);
    if (fault != formats::ConfigurationFault::None) {
      error = formats::describeFault(fault);
      return false;
    }
  }
  s.noColorMonitor = std::int16_t(c.noColorMonitor);
  s.programDrive = std::string(1, c.programDrive);
  s.dataDrive = std::string(1, c.dataDrive);
  s.printerDevice = c.printerDevice;
  s.todayDate = machine.todayDate();
  s.lastMenu = core::last_menu::kMainInit;
  s.lastItem = 0;
  out = s;
  return true;
}

}  // namespace start
