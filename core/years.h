// Two-digit years, as the transaction records and the transfer's question
// hold them.
#pragma once

#include <cstdlib>

namespace core {

// The year nearest to `todayYear` that ends in `twoDigits`; the earlier one
// when two are equally near (in 2026, 26 is 2026 and 99 is 1999).
inline int nearestYear(int twoDigits, int todayYear) {
  int best = (todayYear / 100 - 1) * 100 + twoDigits;
  for (int candidate = best + 100; candidate <= best + 200; candidate += 100)
    if (std::abs(candidate - todayYear) < std::abs(best - todayYear)) best = candidate;
  return best;
}

}  // namespace core
