/*
 * Runs the main menu as a process and returns its exit code.
 */
#include "common/module_process.h"
#include "modules/mainmenu/mainmenu.h"

int main(int argc, char** argv) {
  return common::runModuleProcess(argc, argv, modules::mainmenu::kTraits, modules::mainmenu::run);
}
