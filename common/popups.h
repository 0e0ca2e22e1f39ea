// The three hot keys of every key wait: F7 calculator, F8 memo pad, F9
// print screen.
#pragma once

#include "common/session.h"

namespace common {

void openCalculator(Session& s);
void openMemoPad(Session& s);
// The printer question and the print of screen rows 3 to 24.
void printerReady(Session& s);

// Makes F7, F8 and F9 open these three at every key wait of every session:
// each program calls it once at its start.
void registerPopUps();

}  // namespace common
