// The item reader of every text data file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/text_items.h"

// Asks the reader for one number, then two texts, over and over, and traps on a text longer than
// kLongestItem.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  formats::ItemReader r(bytes);
  std::string text;
  double number = 0;
  // The cap ends the run even if a refused item leaves the reader in place.
  for (int i = 0; i < 4096 && !r.atEnd(); ++i) {
    formats::ItemStatus st = (i % 3 == 0) ? r.readNumber(number) : r.readText(text);
    if (st == formats::ItemStatus::PastEnd) break;
    if (text.size() > formats::kLongestItem) __builtin_trap();
  }
  return 0;
}
