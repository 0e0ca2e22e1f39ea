// The three data disk initializations of the INIT menu. Each returns when
// it is finished or abandoned; the module then goes back to the main menu.
#pragma once

#include "common/session.h"

namespace modules::diskinit {

void initializeTransactionDisk(common::Session& s);
void initializeBudgetDisk(common::Session& s);
void initializeAssetDisk(common::Session& s);

}  // namespace modules::diskinit
