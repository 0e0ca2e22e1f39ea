#include "modules/budedit/budedit.h"

namespace modules::budedit {

void run(common::Session& s) {
  s.moduleStart();
  s.readKey();
}

}  // namespace modules::budedit
