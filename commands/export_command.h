// budget export FOLDER --csv [--year YYYY] | --journal: the data out, for
// scripts and spreadsheets. Prints to standard output; a missing or damaged
// disk is one line on standard error and status 2.
#pragma once

namespace commands {

// The arguments after "export".
int exportCommand(int argc, char** argv);

}  // namespace commands
