// Whole record files as they are written from their start: records of a
// fixed length one after the other, with no header.
#pragma once

#include <string>
#include <vector>

namespace formats {

// `count` records of blanks (the empty files of a new disk).
std::string blankRecords(int count, int length);
// The records in order, each padded with blanks or cut to `length`.
std::string joinRecords(const std::vector<std::string>& records, int length);

}  // namespace formats
