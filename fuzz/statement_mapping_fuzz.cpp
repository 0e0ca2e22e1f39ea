// The CSV mapping and the reader under it on any input: the first line is
// a mapping as --csv gives it, the rest the file, read with and without a
// remembered order of day and month. A refusal always says why; every
// transaction has a real date.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/calendar.h"
#include "core/expected.h"
#include "statements/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  std::size_t end = in.find('\n');
  std::string_view text = in.substr(0, end);
  std::string_view file = end == std::string_view::npos ? std::string_view() : in.substr(end + 1);
  core::Expected<statements::CsvMapping> mapping = statements::parseCsvMapping(text);
  if (!mapping) {
    if (mapping.message().empty()) __builtin_trap();
    return 0;
  }
  for (auto remembered : {statements::DateOrder::Unknown, statements::DateOrder::DayFirst}) {
    core::Expected<statements::Statement> s = statements::readCsv(file, &*mapping, remembered);
    if (!s) {
      if (s.message().empty()) __builtin_trap();
      continue;
    }
    for (const auto& t : s->transactions)
      if (!core::validDate(t.date.year, t.date.month, t.date.day)) __builtin_trap();
  }
  statements::csvFirstRows(file, 5);
  return 0;
}
