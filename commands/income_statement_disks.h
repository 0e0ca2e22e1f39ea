// The disks `budget report ... income-statement` reads, through the
// suite's drives: the budget data disk of the data drive or, for another
// year, the first disk of that year among the data drive and the diskettes
// of disks/ (as `budget export --csv --year` finds it); and the template
// pair of that disk or of the program drive.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/budget_data.h"
#include "core/expected.h"
#include "formats/statement_template.h"
#include "platform/drives.h"

namespace commands {

struct MachineDisks {
  std::filesystem::path folder;
  platform::Drives drives{folder};
  char dataDrive = 'B';  // as cnfg.lx1 sets them
  char programDrive = 'A';
};

// A budget data disk found, in `letter` of `drives`.
struct FoundDisk {
  platform::Drives drives;
  char letter = 'B';
  std::string shown;  // how messages name it
  core::BudgetData data;
};

// The reason when the folder is no machine folder or its cnfg.lx1 does not
// read.
core::Expected<MachineDisks> machineDisks(const std::string& folder);

// The data drive's budget disk (no year), or the first of that year.
core::Expected<FoundDisk> findBudgetDisk(const MachineDisks& m, const std::optional<std::string>& year);

// in.st and in.idx of the disk, else of the program drive; the reason when
// the pair that is used does not read or is no income statement.
core::Expected<formats::StatementTemplate> incomeTemplate(const MachineDisks& m, const FoundDisk& disk);

}  // namespace commands
