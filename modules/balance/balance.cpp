// The balance sheet: the template pair filled from the asset/liability
// disk on a chosen day, compared (optionally) with a month of the history,
// shown on the screen and printed.
#include "modules/balance/balance.h"

#include "common/data_disks.h"
#include "common/leaving_dialogs.h"
#include "common/menu.h"
#include "common/prompts.h"
#include "formats/balance_sheet.h"
#include "modules/balance/sheet_questions.h"
#include "modules/balance/sheet_screen.h"
#include "modules/balance/sheet_sources.h"

namespace modules::balance {

namespace {

// Tells the main menu which of its entries the user is coming back from.
void returnToMainMenu(common::Session& s) {
  common::returnToMainMenu(s, core::last_menu::kMainPrint);
}

// An early return at any of the first three steps falls back into run, which clears the screen and
// goes to the main menu just as it does after a finished sheet.
void balanceSheet(common::Session& s) {
  formats::StatementTemplate t;
  if (!readTemplate(s, t)) return;
  formats::AssetLiabilityDisk disk;
  if (!common::readAssetDisk(s, disk, common::Retry::AfterDiskPrompt)) return;
  const std::optional<core::LoanDate> day = askDate(s);
  if (!day) return;
  // An empty month is no cancel: the sheet is still built, whereas an empty day above ends the
  // job.
  const std::optional<formats::NetWorthMonth> second = askCompareMonth(s, disk);
  const formats::BalanceSheet sheet = formats::buildBalanceSheet(t, disk, *day, second, common::sharedToday(s).year);
  std::string note;
  // The wording follows the count: 1 gives "1 ITEM'S CODE IS", 3 gives "3 ITEMS' CODES ARE". At
  // zero the note stays empty and showSheet uses its ordinary prompt.
  if (sheet.unlistedItems > 0)
    note = std::to_string(sheet.unlistedItems) +
           (sheet.unlistedItems == 1 ? " ITEM'S CODE IS" : " ITEMS' CODES ARE") +
           " ON NO LINE OF THE TEMPLATE: LISTED AT THE END";
  // Made once, so that the screen and the printer get the same lines.
  const std::vector<std::string> lines = formats::sheetText(sheet);
  showSheet(s, lines, note);
  printSheet(s, lines);
}

}  // namespace

void run(common::Session& s) {
  s.moduleStart();
  s.state.budgetLoaded = 0;
  s.screen.hideCursor();
  s.trap.errorsShown = 1;
  common::drawTitleLine(s, " Balance Sheet ");
  s.screen.clearPromptLine();
  s.screen.clearWorkArea(3);
  balanceSheet(s);
  s.screen.clearPromptLine();
  s.screen.clearWorkArea(3);
  returnToMainMenu(s);
}

}  // namespace modules::balance
