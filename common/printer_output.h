// Printing through the printer port of the shared state: every line ends
// with CR LF; every failure passes through the error trap.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/session.h"
#include "platform/printer.h"

namespace common {

class PrinterOutput {
 public:
  explicit PrinterOutput(Session& s) : s_(s) {}
  ~PrinterOutput() { close(); }
  // Each is false when it failed, after the failure went through the trap.
  // Opens printerDevice.
  bool open();
  // One line and CR LF.
  bool printLine(std::string_view text);
  // Ends the job; false also when the printer reports that it failed (a
  // printer command that ended in error).
  bool finish();
  // Ends the job without a word (after a failure already reported).
  void close();

 private:
  Session& s_;
  std::unique_ptr<platform::PrinterChannel> channel_;
};

}  // namespace common
