// DOS error numbers: every failure of the machine layer is reported as one
// of these, so the modules' error trap can look it up as on the PC. The
// table below gives each its name, the text of the error box and, for the
// commands without a screen, a line in plain words.
#pragma once

#include <span>
#include <string>

namespace platform {

enum DosError : int {
  kOk = 0,
  kIllegalFunctionCall = 5,  // no box: the error table does not list it
  kOverflow = 6,
  kDivisionByZero = 11,
  kDeviceTimeout = 24,
  kDeviceFault = 25,
  kOutOfPaper = 27,
  kBadFileNumber = 52,
  kFileNotFound = 53,
  kBadFileMode = 54,
  kDeviceIoError = 57,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadRecordNumber = 63,
  kBadFileName = 64,
  kTooManyFiles = 67,
  kDeviceUnavailable = 68,
  kPermissionDenied = 70,
  kDiskNotReady = 71,
  kDiskMediaError = 72,  // a file of the disk is damaged
};

struct DosErrorEntry {
  DosError error;
  const char* name;     // as the code names it
  const char* boxText;  // the error box's line; nullptr: no box (5, 53)
  const char* plain;    // the commands' words; nullptr: "error N"
};

// Every number above but kOk, in ascending order.
std::span<const DosErrorEntry> dosErrors();
// The entry of `error`; nullptr for a number the table lacks.
const DosErrorEntry* dosErrorEntry(int error);
// The commands' words for `error`: "the disk is full", or "error N".
std::string dosErrorWords(int error);

}  // namespace platform
