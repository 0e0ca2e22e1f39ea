#include "modules/diskinit/diskinit.h"

namespace modules::diskinit {

void run(common::Session& s) {
  s.moduleStart();
  s.readKey();
}

}  // namespace modules::diskinit
