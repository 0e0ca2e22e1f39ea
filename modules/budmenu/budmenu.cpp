#include "modules/budmenu/budmenu.h"

namespace modules::budmenu {

void run(common::Session& s) {
  s.moduleStart();
  s.readKey();
}

}  // namespace modules::budmenu
