#include "modules/budpost/actual_totals.h"

namespace modules::budpost {

std::array<float, core::kAmounts> ActualTotals::amounts() const {
  std::array<float, core::kAmounts> out{};
  // The double quotient is within half a unit of its last place of the
  // exact value, far closer than a float step, so the float is the nearest.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = float(double(cents_[i]) / 100.0);
  return out;
}

}  // namespace modules::budpost
