// The working values of one transfer run. The actual amounts and the year
// stay here until the save has written them; only then do they go into the
// data set, so Esc anywhere before leaves the data set as it was.
#pragma once

#include "common/session.h"
#include "modules/budpost/account_table.h"
#include "modules/budpost/actual_totals.h"
#include "modules/budpost/nontransferable_list.h"
#include "modules/budpost/year_question.h"

namespace modules::budpost {

inline const std::string kTransactionDisk = "YOUR TRANSACTION DATA DISK";

struct TransferRun {
  explicit TransferRun(common::Session& s) : list(s) {}

  AccountTable accounts;
  ChosenYear year;
  bool printoutWanted = false;
  bool askPrinter = false;  // the printer question comes before the first pass
  // The account table is read and the totals of this pass are set up.
  bool accountsLoaded = false;
  bool saveFlag = false;
  ActualTotals totals;
  // The totals after the last completed pass: a failed pass starts again
  // from these, so it counts nothing twice and drops no earlier disk.
  ActualTotals totalsBeforePass;
  NonTransferableList list;
};

}  // namespace modules::budpost
