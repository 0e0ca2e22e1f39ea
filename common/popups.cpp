/*
 * Passes on the calculator, memo pad and printer handlers, in that order.
 */
#include "common/popups.h"

namespace common {

void registerPopUps() { registerHotKeyPopUps({openCalculator, openMemoPad, printerReady}); }

}  // namespace common
