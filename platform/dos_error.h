// DOS error numbers: every failure of the machine layer is reported as one
// of these, so the modules' error trap can look it up as on the PC.
#pragma once

namespace platform {

enum DosError : int {
  kOk = 0,
  kOverflow = 6,
  kDivisionByZero = 11,
  kDeviceTimeout = 24,
  kDeviceFault = 25,
  kOutOfPaper = 27,
  kBadFileMode = 54,
  kFileNotFound = 53,
  kDeviceIoError = 57,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadRecordNumber = 63,
  kBadFileName = 64,
  kDeviceUnavailable = 68,
  kPermissionDenied = 70,
  kDiskNotReady = 71,
};

}  // namespace platform
