#include "modules/mainmenu/mainmenu.h"

namespace modules::mainmenu {

void run(common::Session& s) {
  s.moduleStart();
  s.readKey();
}

}  // namespace modules::mainmenu
