// Printer ports lpt1: to lpt3:. Each open opens the port afresh, so a
// printer that was off can come on.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dos_error.h"
#include "platform/machine_ini.h"

namespace platform {

class PrinterChannel {
 public:
  virtual ~PrinterChannel() = default;
  virtual DosError write(std::string_view bytes) = 0;
  // Ends the print job; a printer command that failed reports it here.
  virtual DosError close() = 0;
};

class Printers {
 public:
  Printers(std::filesystem::path machineFolder, MachineConfig config);
  // `device` is "lpt1:", "lpt2:" or "lpt3:" (case ignored).
  DosError open(std::string_view device, std::unique_ptr<PrinterChannel>& out);

 private:
  std::filesystem::path folder_;
  MachineConfig config_;
};

}  // namespace platform
