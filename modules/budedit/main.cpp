/*
 * Runs the budedit module through the shared process runner, whose result becomes the exit code.
 */
#include "common/module_process.h"
#include "modules/budedit/budedit.h"

int main(int argc, char** argv) {
  return common::runModuleProcess(argc, argv, modules::budedit::kTraits, modules::budedit::run);
}
