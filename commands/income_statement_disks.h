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

// False with the reason when the folder is no machine folder or its
// cnfg.lx1 does not read.
bool machineDisks(const std::string& folder, MachineDisks& out, std::string& error);

// The data drive's budget disk (no year), or the first of that year.
bool findBudgetDisk(const MachineDisks& m, const std::optional<std::string>& year, FoundDisk& out,
                    std::string& error);

// in.st and in.idx of `disk`, else of the program drive; false with the
// reason when the pair that is used does not read or is no income
// statement.
bool incomeTemplate(const MachineDisks& m, const std::filesystem::path& disk, formats::StatementTemplate& out,
                    std::string& error);

}  // namespace commands
