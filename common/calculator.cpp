#include "common/popups.h"

namespace common {

void openCalculator(Session&) {}

}  // namespace common
