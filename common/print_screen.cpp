#include "common/popups.h"

namespace common {

void printerReady(Session&) {}

}  // namespace common
