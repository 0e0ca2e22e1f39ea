// The CSV mapping and the reader under it on any input: the first line is
// a mapping as --csv gives it, the rest the file, read with and without a
// remembered order of day and month. A refusal always says why; every
// transaction has a real date.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/calendar.h"
#include "statements/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  std::size_t end = in.find('\n');
  std::string_view text = in.substr(0, end);
  std::string_view file = end == std::string_view::npos ? std::string_view() : in.substr(end + 1);
  statements::CsvMapping mapping;
  std::string error;
  if (!statements::parseCsvMapping(text, mapping, error)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  for (auto remembered : {statements::DateOrder::Unknown, statements::DateOrder::DayFirst}) {
    statements::Statement s;
    if (!statements::readCsv(file, &mapping, s, error, remembered)) {
      if (error.empty()) __builtin_trap();
      continue;
    }
    for (const auto& t : s.transactions)
      if (!core::validDate(t.date.year, t.date.month, t.date.day)) __builtin_trap();
  }
  statements::csvFirstRows(file, 5);
  return 0;
}
