/*
 * Runs the diskinit module as a process through the shared runner.
 */
#include "common/module_process.h"
#include "modules/diskinit/diskinit.h"

int main(int argc, char** argv) {
  return common::runModuleProcess(argc, argv, modules::diskinit::kTraits, modules::diskinit::run);
}
