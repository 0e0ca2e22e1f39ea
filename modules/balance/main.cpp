/*
 * Starts the balance module through the shared process runner, whose result becomes the exit code.
 */
#include "common/module_process.h"
#include "modules/balance/balance.h"

int main(int argc, char** argv) {
  return common::runModuleProcess(argc, argv, modules::balance::kTraits, modules::balance::run);
}
