// Every module of the suite by name, for running modules in one process
// (the test machine, the benchmarks).
#pragma once

#include <string_view>
#include <vector>

#include "common/module_process.h"
#include "common/session.h"

namespace modules {

struct ModuleEntry {
  common::ModuleTraits traits;
  common::ModuleMain run;
};

const std::vector<ModuleEntry>& allModules();
const ModuleEntry* findModule(std::string_view name);

}  // namespace modules
