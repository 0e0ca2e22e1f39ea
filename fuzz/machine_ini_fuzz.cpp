// machine.ini as a file of the machine folder, any bytes: read into the
// settings or refused with one line that names the fault and carries no
// control character; what reads holds only valid settings.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/machine_ini.h"

namespace {

const std::filesystem::path& folder() {
  static const std::filesystem::path f = [] {
    auto p = std::filesystem::temp_directory_path() / ("machine-ini-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path ini = folder() / "machine.ini";
  std::ofstream(ini, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  platform::MachineConfig c;
  std::string error;
  if (!platform::readMachineIniFile(ini, c, error)) {
    if (error.empty()) __builtin_trap();
    for (unsigned char ch : error)
      if (ch < 32 || ch == 127) __builtin_trap();
    return 0;
  }
  // A date that reads is a date that reads again.
  platform::MachineConfig again;
  if (c.date && platform::parseMachineIni("date = " + *c.date + "\n", again)) __builtin_trap();
  for (const platform::PrinterTarget& p : c.printers)
    if ((p.kind == platform::PrinterTarget::Kind::File || p.kind == platform::PrinterTarget::Kind::Pipe) &&
        p.value.empty())
      __builtin_trap();
  return 0;
}
