// The CSV reader on any input: an odd first byte makes the first line a
// mapping (as --csv gives it) and the rest the file; an even one reads the
// rest by its header.
#include <cstddef>
#include <cstdint>
#include <string>

#include "statements/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view in(reinterpret_cast<const char*>(data) + 1, size - 1);
  statements::CsvMapping mapping;
  const statements::CsvMapping* use = nullptr;
  if (data[0] & 1) {
    std::size_t end = in.find('\n');
    std::string_view text = in.substr(0, end);
    in = end == std::string_view::npos ? std::string_view() : in.substr(end + 1);
    core::Expected<statements::CsvMapping> parsed = statements::parseCsvMapping(text);
    if (!parsed) return 0;
    mapping = *parsed;
    use = &mapping;
  }
  statements::csvHasHeader(in);
  if (core::Expected<statements::Statement> s = statements::readCsv(in, use)) {
    for (const auto& t : s->transactions) statements::recordDescription(t.description);
  } else if (s.message().empty()) {
    __builtin_trap();
  }
  return 0;
}
