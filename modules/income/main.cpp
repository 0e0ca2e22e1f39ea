/*
 * Hands the module's traits and its run function to the shared process runner.
 */
#include "common/module_process.h"
#include "modules/income/income.h"

int main(int argc, char** argv) {
  return common::runModuleProcess(argc, argv, modules::income::kTraits, modules::income::run);
}
