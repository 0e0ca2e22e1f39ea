// The QIF reader, and the same bytes as RULES.TXT, on any input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "statements/readers.h"
#include "statements/rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  statements::Statement s;
  std::string error;
  if (statements::readQif(in, s, error)) {
    for (const auto& t : s.transactions) statements::recordDescription(t.description);
  } else if (error.empty()) {
    __builtin_trap();
  }
  if (auto parsed = statements::parseRules(in)) statements::codeFor(*parsed, in.substr(0, 64));
  return 0;
}
