#include "modules/ledger/import_screen.h"

#include "modules/ledger/form.h"

namespace modules::ledger {

void importStatement(common::Session& s) { tell(s, "THE IMPORT OF BANK STATEMENTS COMES WITH THE NEXT VERSION"); }

}  // namespace modules::ledger
