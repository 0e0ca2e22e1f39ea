#include "platform/machine.h"

namespace platform {

void changeDiskettes(Machine&) {}

}  // namespace platform
