#include "modules/budpost/budpost.h"

namespace modules::budpost {

void run(common::Session& s) {
  s.moduleStart();
  s.readKey();
}

}  // namespace modules::budpost
