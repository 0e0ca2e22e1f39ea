#include "common/popups.h"

namespace common {

void openMemoPad(Session&) {}

}  // namespace common
