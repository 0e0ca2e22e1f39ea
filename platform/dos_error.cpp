/*
 * Holds one constant table of DOS errors and answers every lookup from it. The search by number
 * serves callers directly and also supplies the plain words, which fall back to the bare number.
 * The table is fixed at compile time, so lookups need no set-up and can be made at any moment.
 */
#include "platform/dos_error.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// 53 has no box: the suite meets a missing file on purpose (a marker that
// must be absent, a presence test). Nor has 5 (a root of a negative number
// in the calculator).
constexpr std::array<DosErrorEntry, 19> kTable = {{
    {kIllegalFunctionCall, "kIllegalFunctionCall", nullptr, nullptr},
    {kOverflow, "kOverflow", "ARITHMETIC OVERFLOW", nullptr},
    {kDivisionByZero, "kDivisionByZero", "DIVISION BY ZERO", nullptr},
    {kDeviceTimeout, "kDeviceTimeout", "PRINTER NOT RESPONDING", nullptr},
    {kDeviceFault, "kDeviceFault", "PRINTER FAULT", nullptr},
    {kOutOfPaper, "kOutOfPaper", "PRINTER OUT OF PAPER", nullptr},
    {kBadFileNumber, "kBadFileNumber", "BAD FILE NUMBER", nullptr},
    {kFileNotFound, "kFileNotFound", nullptr, "the file is missing"},
    {kBadFileMode, "kBadFileMode", "BAD FILE MODE", nullptr},
    {kDeviceIoError, "kDeviceIoError", "DEVICE INPUT/OUTPUT ERROR", nullptr},
    {kDiskFull, "kDiskFull", "DISK IS FULL", "the disk is full"},
    {kInputPastEnd, "kInputPastEnd", "FILE IS SHORTER THAN EXPECTED", nullptr},
    {kBadRecordNumber, "kBadRecordNumber", "BAD RECORD NUMBER", nullptr},
    {kBadFileName, "kBadFileName", "BAD FILE NAME", nullptr},
    {kTooManyFiles, "kTooManyFiles", "TOO MANY FILES", nullptr},
    {kDeviceUnavailable, "kDeviceUnavailable", "DEVICE UNAVAILABLE", nullptr},
    {kPermissionDenied, "kPermissionDenied", "DISK IS WRITE PROTECTED", "the disk is write-protected"},
    {kDiskNotReady, "kDiskNotReady", "DISK NOT READY - CHECK DRIVE", "no diskette in the drive"},
    {kDiskMediaError, "kDiskMediaError", "DISK MEDIA ERROR", nullptr},
}};

}  // namespace

// The span views the table itself, so it stays valid for the whole run.
std::span<const DosErrorEntry> dosErrors() { return kTable; }

// Points into the table, so the caller must not free it. kOk has no entry and gives nullptr too.
const DosErrorEntry* dosErrorEntry(int error) {
  auto it = std::find_if(kTable.begin(), kTable.end(), [&](const DosErrorEntry& e) { return e.error == error; });
  return it == kTable.end() ? nullptr : &*it;
}

// Falls back in two cases: 6 has an entry without plain words and gives "error 6"; 99 has no entry
// and gives "error 99".
std::string dosErrorWords(int error) {
  const DosErrorEntry* e = dosErrorEntry(error);
  return e && e->plain ? e->plain : "error " + std::to_string(error);
}

}  // namespace platform
