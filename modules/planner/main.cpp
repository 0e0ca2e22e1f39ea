/*
 * Runs the planner as a module process, with its traits and run function.
 */
#include "common/module_process.h"
#include "modules/planner/planner.h"

int main(int argc, char** argv) {
  return common::runModuleProcess(argc, argv, modules::planner::kTraits, modules::planner::run);
}
