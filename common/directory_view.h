// View Directory: the drive question, then the files of the diskette in it.
#pragma once

#include "common/session.h"

namespace common {

void viewDirectory(Session& s);

}  // namespace common
