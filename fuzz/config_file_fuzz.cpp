// cnfg.lx1 and machine.ini: any bytes are read or refused, never more.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/config_file.h"
#include "platform/machine_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  formats::Configuration c;
  if (formats::decodeConfiguration(bytes, c) == formats::ConfigurationFault::None) {
    // What reads is a valid configuration and survives a store.
    formats::Configuration again;
    if (formats::decodeConfiguration(formats::encodeConfiguration(c), again) !=
            formats::ConfigurationFault::None ||
        !(again == c))
      __builtin_trap();
  }
  platform::MachineConfig m;
  (void)platform::parseMachineIni(bytes, m);
  return 0;
}
