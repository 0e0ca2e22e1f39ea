// The disks `budget report ... income-statement` reads: the budget data
// disk of the data drive or, for another year, the first disk of that year
// among the data drive and the diskettes of disks/, as `budget export
// --csv --year` finds it; and the template pair of a disk or of the
// program disk.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/budget_data.h"
#include "core/expected.h"
#include "formats/statement_template.h"

namespace commands {

struct MachineDisks {
  std::filesystem::path folder;
  std::filesystem::path dataDrive;     // the drive folders of cnfg.lx1
  std::filesystem::path programDrive;  // (A and B without one)
};

struct FoundDisk {
  std::filesystem::path folder;
  core::BudgetData data;
};

// A failure says why when the folder is no machine folder or its
// cnfg.lx1 does not read.
core::Expected<MachineDisks> machineDisks(const std::string& folder);

// The data drive's budget disk (no year), or the first of that year.
core::Expected<FoundDisk> findBudgetDisk(const MachineDisks& m, const std::optional<std::string>& year);

// in.st and in.idx of `disk`, else of the program drive; a failure says
// why when the pair that is used does not read or is no income statement.
core::Expected<formats::StatementTemplate> incomeTemplate(const MachineDisks& m, const std::filesystem::path& disk);

}  // namespace commands
