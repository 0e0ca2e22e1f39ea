#include "modules/xchart/xchart.h"

namespace modules::xchart {

void run(common::Session& s) {
  s.moduleStart();
  s.readKey();
}

}  // namespace modules::xchart
