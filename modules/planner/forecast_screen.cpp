#include "modules/planner/forecast_screen.h"

#include "common/prompts.h"

namespace modules::planner {

void monthsAhead(common::Session& s) {
  common::showKeyLine(s, "<Enter> CONTINUE");
  common::showPrompt(s, "THE FORECAST NEEDS THE REGISTER'S AUTOMATIC TRANSACTIONS");
  s.readKey();
}

}  // namespace modules::planner
