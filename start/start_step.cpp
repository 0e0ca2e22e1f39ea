/*
 * Builds the shared state the first module starts with, from the suite tables, the configuration
 * of the machine folder, today's date and the opening menu position.
 */
#include "start/start_step.h"

#include <cstdio>

#include "common/suite_tables.h"
#include "formats/config_file.h"

namespace start {

bool initialState(const platform::Machine& machine, core::SharedState& out,
                  std::string& error) {
  core::SharedState s;
  common::fillSuiteTables(s);
  // cnfg.lx1 lies in the machine folder itself, the PC's current directory.
  const core::Expected<formats::Configuration> read = formats::readConfiguration(
      machine.drives().machineFolder(), formats::defaultConfiguration(machine.equipmentByte(), machine.modelByte()));
  if (!read) {
    error = read.message();
    return false;
  }
  const formats::Configuration& c = *read;
  s.noColorMonitor = std::int16_t(c.noColorMonitor);
  s.programDrive = std::string(1, c.programDrive);
  s.dataDrive = std::string(1, c.dataDrive);
  s.printerDevice = c.printerDevice;
  s.todayDate = machine.todayDate();
  s.lastMenu = core::last_menu::kMainInit;
  s.lastItem = 0;
  // Assigned only when complete, so a refused configuration leaves the caller's state as it was.
  out = s;
  return true;
}

}  // namespace start
