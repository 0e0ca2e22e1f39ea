/*
 * Hands the arguments, kTraits and run to runModuleProcess, returning its result.
 */
#include "common/module_process.h"
#include "modules/worth/worth.h"

int main(int argc, char** argv) {
  return common::runModuleProcess(argc, argv, modules::worth::kTraits, modules::worth::run);
}
