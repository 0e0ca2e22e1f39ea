/*
 * Holds the table that pairs each listed module's traits with its run function, and looks modules
 * up in it by name. A module missing from the table cannot be found by name here.
 */
#include "modules/module_list.h"

#include "modules/balance/balance.h"
#include "modules/barchart/barchart.h"
#include "modules/budedit/budedit.h"
#include "modules/budmenu/budmenu.h"
#include "modules/budpost/budpost.h"
#include "modules/budview/budview.h"
#include "modules/diskinit/diskinit.h"
#include "modules/income/income.h"
#include "modules/ledger/ledger.h"
#include "modules/mainmenu/mainmenu.h"
#include "modules/planner/planner.h"
#include "modules/worth/worth.h"
#include "modules/xchart/xchart.h"

namespace modules {

const std::vector<ModuleEntry>& allModules() {
  // Built on the first call and kept until the program ends, so references and entry pointers into
  // it stay valid.
  static const std::vector<ModuleEntry> list = {
      {mainmenu::kTraits, mainmenu::run}, {diskinit::kTraits, diskinit::run},
      {budmenu::kTraits, budmenu::run},   {budedit::kTraits, budedit::run},
      {budpost::kTraits, budpost::run},   {budview::kTraits, budview::run},
      {barchart::kTraits, barchart::run}, {xchart::kTraits, xchart::run},
      {ledger::kTraits, ledger::run},     {worth::kTraits, worth::run},
      {balance::kTraits, balance::run},   {income::kTraits, income::run},
      {planner::kTraits, planner::run},
  };
  return list;
}

// The name must match exactly, case included; null means there is no such module.
const ModuleEntry* findModule(std::string_view name) {
  for (const ModuleEntry& e : allModules())
    if (name == e.traits.name) return &e;
  return nullptr;
}

}  // namespace modules
