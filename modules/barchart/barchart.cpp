#include "modules/barchart/barchart.h"

namespace modules::barchart {

void run(common::Session& s) {
  s.moduleStart();
  s.readKey();
}

}  // namespace modules::barchart
