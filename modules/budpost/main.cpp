/*
 * Runs budpost as a process of its own, with runModuleProcess supplying the exit code.
 */
#include "common/module_process.h"
#include "modules/budpost/budpost.h"

int main(int argc, char** argv) {
  return common::runModuleProcess(argc, argv, modules::budpost::kTraits, modules::budpost::run);
}
