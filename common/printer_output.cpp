/*
 * Holds at most one open printer channel and sends the errors of opening, writing and finishing
 * through the trap.
 */
#include "common/printer_output.h"

namespace common {

bool PrinterOutput::open() {
  close();
  return s_.trap.check(s_.machine.printers().open(s_.state.printerDevice, channel_));
}

bool PrinterOutput::printLine(std::string_view text) {
  if (!channel_) return s_.trap.check(platform::kBadFileMode);
  std::string line(text);
  line += "\r\n";
  return s_.trap.check(channel_->write(line));
}

bool PrinterOutput::finish() {
  if (!channel_) return true;
  platform::DosError e = channel_->close();
  // Released before the check, so close() cannot end the same job twice.
  channel_.reset();
  return s_.trap.check(e);
}

void PrinterOutput::close() {
  if (channel_) (void)channel_->close();
  channel_.reset();
}

}  // namespace common
