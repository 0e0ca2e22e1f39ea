/*
 * Hands the ledger's traits and entry function to the process runner.
 */
#include "common/module_process.h"
#include "modules/ledger/ledger.h"

int main(int argc, char** argv) {
  return common::runModuleProcess(argc, argv, modules::ledger::kTraits, modules::ledger::run);
}
