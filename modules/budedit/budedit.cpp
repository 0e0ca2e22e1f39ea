#include "modules/budedit/budedit.h"

#include "common/prompts.h"
#include "modules/budedit/amount_editor.h"
#include "modules/budedit/editor.h"
#include "modules/budedit/title_editor.h"

namespace modules::budedit {

// budmenu's lastItem says which editor was asked for: 1 the amounts, any
// other the titles. The editor runs again whenever budmenu cannot be
// started and the user escapes the program-disk prompt.
void run(common::Session& s) {
  s.moduleStart();
  Editor editor{s};
  for (;;) {
    if (s.state.lastItem == 1)
      runAmountEditor(editor);
    else
      runTitleEditor(editor);
    s.chain.startWithRetry("budmenu", "PROGRAM DISK 1", common::keyline::kEscape, [] { return true; });
    s.screen.clearPromptLine();
  }
}

}  // namespace modules::budedit
