// The shared-state hand-over: damaged blocks are refused, never half-used.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/handover.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  common::HandOver h;
  std::string error;
  if (common::decodeHandOver(bytes, h, error) && common::encodeHandOver(h) != bytes) __builtin_trap();
  return 0;
}
