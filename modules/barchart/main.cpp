/*
 * Starts the barchart module through the shared process runner, whose result becomes the exit
 * code.
 */
#include "common/module_process.h"
#include "modules/barchart/barchart.h"

int main(int argc, char** argv) {
  return common::runModuleProcess(argc, argv, modules::barchart::kTraits, modules::barchart::run);
}
