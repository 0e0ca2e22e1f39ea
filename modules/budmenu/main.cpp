/*
 * Runs budmenu as a process of its own, with runModuleProcess supplying the exit code.
 */
#include "common/module_process.h"
#include "modules/budmenu/budmenu.h"

int main(int argc, char** argv) {
  return common::runModuleProcess(argc, argv, modules::budmenu::kTraits, modules::budmenu::run);
}
