/*
 * Lays out whole record files in memory as one string, filled with blanks; a zero or negative
 * length yields an empty string, so no negative number is cast to size_t.
 */
#include "formats/transaction_files.h"

namespace formats {

std::string blankRecords(int count, int length) {
  if (count <= 0 || length <= 0) return {};
  return std::string(std::size_t(count) * std::size_t(length), ' ');
}

std::string joinRecords(const std::vector<std::string>& records, int length) {
  std::string out;
  if (length <= 0) return out;
  out.reserve(records.size() * std::size_t(length));
  for (const std::string& record : records) {
    std::string r = record.substr(0, std::size_t(length));
    r.resize(std::size_t(length), ' ');
    out += r;
  }
  return out;
}

}  // namespace formats
