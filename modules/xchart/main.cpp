/*
 * Hands the arguments, kTraits and run to runModuleProcess, returning its result.
 */
#include "common/module_process.h"
#include "modules/xchart/xchart.h"

int main(int argc, char** argv) {
  return common::runModuleProcess(argc, argv, modules::xchart::kTraits, modules::xchart::run);
}
