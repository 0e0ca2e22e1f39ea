// The shared state as it travels from one module process to the next: a
// checked binary block, refused whole when it is damaged or foreign.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/shared_state.h"
#include "platform/machine_ini.h"
#include "platform/terminal.h"
#include "platform/video_memory.h"

namespace common {

// Everything a module process needs from its predecessor.
struct HandOver {
  core::SharedState state;
  std::string machineFolder;  // absolute path
  platform::MachineConfig config;
  platform::VideoMemory video;
  platform::TerminalSession terminal;
};

std::string encodeHandOver(const HandOver& h);
// Refuses a block whose mark, version, length or checksum is wrong, or
// whose fields do not read back exactly; `error` then says why.
bool decodeHandOver(std::string_view bytes, HandOver& out, std::string& error);

}  // namespace common
