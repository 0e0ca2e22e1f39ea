// Placeholder until the directory view is built.
#include "common/directory_view.h"

namespace common {

void viewDirectory(Session&) {}

}  // namespace common
