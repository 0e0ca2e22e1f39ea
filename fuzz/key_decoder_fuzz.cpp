// The key decoder: any bytes, arriving at any times, give only whole keys:
// never "no key", never a control character.
#include <cstddef>
#include <cstdint>

#include "platform/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::KeyDecoder decoder;
  auto now = platform::KeyDecoder::Clock::time_point{};
  for (std::size_t i = 0; i < size; ++i) {
    // Every fourth byte sets the gap before the next one.
    if (i % 4 == 3) {
      now += std::chrono::milliseconds(data[i] % 64);
      continue;
    }
    decoder.feed(data[i], now);
    while (auto k = decoder.next(now)) {
      if (k->none() || (k->isCharacter() && k->character() < 0x20)) __builtin_trap();
    }
  }
  now += std::chrono::seconds(1);
  while (decoder.next(now)) {
  }
  return 0;
}
