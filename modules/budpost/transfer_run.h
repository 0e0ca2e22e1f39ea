// The working values of one transfer run. The actual amounts and the year
// stay here until the save has written them; only then do they go into the
// data set, so Esc anywhere before leaves the data set as it was.
#pragma once

#include <optional>
#include <vector>

#include "common/session.h"
#include "modules/budpost/account_table.h"
#include "modules/budpost/actual_totals.h"
#include "modules/budpost/nontransferable_list.h"
#include "modules/budpost/year_question.h"

namespace modules::budpost {

inline const std::string kTransactionDisk = "YOUR TRANSACTION DATA DISK";

// Where a continuing disk starts: the date of its transferred balances.
struct DiskStart {
  int year = 0;   // four digits
  int month = 0;  // 1 to 12
  int day = 0;
  auto operator<=>(const DiskStart&) const = default;
};

// The actual amounts and year that the budget data disk held before the
// run.
struct HeldActuals {
  std::array<float, core::kAmounts> amounts{};
  std::string year;  // empty: not known
};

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
  // The disks of the completed passes: the start of each continuing one,
  // nothing for one that starts a chain.
  std::vector<std::optional<DiskStart>> disksRead;
  std::optional<DiskStart> diskOfThisPass;
  // Months 1 to keptMonths keep the data set's actual amounts (a continuing
  // disk read alone, by the user's choice).
  int keptMonths = 0;
  HeldActuals held;
};

}  // namespace modules::budpost
