// The OFX and QFX reader (through LibOFX) on any bytes: a refusal with a
// message or a statement, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "statements/readers.h"

// LibOFX itself leaks a few hundred bytes on some damaged files (inside the
// library, found by this target); a statement is read once per import, so
// only crashes and undefined behaviour count here.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  if (core::Expected<std::vector<statements::Statement>> all = statements::readOfx(in)) {
    if (all->empty()) __builtin_trap();  // a statement, if an empty one
    for (const auto& s : *all)
      for (const auto& t : s.transactions) statements::recordDescription(t.description);
  } else if (all.message().empty()) {
    __builtin_trap();  // a refusal always says why
  }
  return 0;
}
