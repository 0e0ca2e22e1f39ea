/*
 * Starts budview as a process, handing its traits and run function to the shared runner.
 */
#include "common/module_process.h"
#include "modules/budview/budview.h"

int main(int argc, char** argv) {
  return common::runModuleProcess(argc, argv, modules::budview::kTraits, modules::budview::run);
}
