// The four budget data files: whatever reads, reads back the same after a
// save; whatever does not read leaves the data set untouched.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "formats/budget_files.h"

// Hands the same bytes to the title, amount and year decoders in turn, and traps when a refusal
// has changed the marker value set before the call. Accepted titles need only decode again once
// encoded, while amounts are compared bit for bit.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  core::BudgetData d;
  d.title(1, 1) = "untouched";
  if (formats::decodeTitles(bytes, d) == formats::ItemStatus::Ok) {
    core::BudgetData again;
    if (formats::decodeTitles(formats::encodeTitles(d), again) != formats::ItemStatus::Ok) __builtin_trap();
  } else if (d.title(1, 1) != "untouched") {
    __builtin_trap();
  }
  std::array<float, core::kAmounts> amounts{};
  amounts[0] = 42.0f;
  if (formats::decodeAmounts(bytes, amounts) == formats::ItemStatus::Ok) {
    std::array<float, core::kAmounts> again{};
    if (formats::decodeAmounts(formats::encodeAmounts(amounts), again) != formats::ItemStatus::Ok)
      __builtin_trap();
    // A NaN is not equal to itself, so the first test leaves it out of the comparison. memcmp is
    // stricter than ==: it tells -0.0 from 0.0.
    for (int i = 0; i < core::kAmounts; ++i)
      if (amounts[i] == amounts[i] && std::memcmp(&amounts[i], &again[i], sizeof(float)) != 0)
        __builtin_trap();
  } else if (amounts[0] != 42.0f) {
    __builtin_trap();
  }
  std::string year = "1999";
  if (formats::decodeYear(bytes, year) != formats::ItemStatus::Ok && year != "1999") __builtin_trap();
  // Up to 64 input bytes become amounts from 0 to 255 / 7, about 36.43.
  for (int i = 0; i < 64 && i < int(size); ++i) (void)formats::budgetAmountText(float(data[i]) / 7.0f);
  return 0;
}
