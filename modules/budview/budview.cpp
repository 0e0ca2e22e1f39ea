#include "modules/budview/budview.h"

namespace modules::budview {

void run(common::Session& s) {
  s.moduleStart();
  s.readKey();
}

}  // namespace modules::budview
