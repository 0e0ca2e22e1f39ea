/*
 * Builds the balance sheet as 80-character rows and moves a bar over them, either to look or to
 * choose. listRows makes the rows, each with its item's index or -1; browse moves between the rows
 * its filter accepts and keeps the window on the bar. Viewing and choosing share browse and differ
 * in the filter and in what Enter does. The index handed back belongs to the struct passed in, and
 * fits it while its items stay in place.
 */
#include "modules/worth/item_list.h"

#include <algorithm>

#include "common/keys.h"
#include "common/prompts.h"
#include "core/calendar.h"
#include "core/loan_schedule.h"
#include "core/money.h"
#include "modules/worth/form.h"

namespace modules::worth {

namespace {

namespace key = common::key;

constexpr int kFirstRow = 5;
constexpr int kVisible = 19;  // rows 5 to 23

std::string right(const std::string& t, std::size_t width) {
  return t.size() >= width ? t : std::string(width - t.size(), ' ') + t;
}

// The widths add up to 80: mark 1, code 4, blank 1, title 25, value 14, blank 1, date 8, earlier
// 13, change 13. The header uses the same columns, so change both together. An item with both a
// loan and an account is marked L.
std::string itemRow(const formats::AssetItem& item) {
  const char mark = item.loan ? 'L' : !item.accountId.empty() ? 'A' : ' ';
  return std::string(1, mark) + padded(item.code, 4) + " " + padded(item.title, 25) +
         core::screenMoneyColumn(item.value.cents, 14) + " " + padded(core::slashedDate(item.value.date), 8) +
         core::screenMoneyColumn(item.earlier.cents, 13) + core::screenMoneyColumn(item.value.cents - item.earlier.cents, 13);
}

// Six blanks stand for the mark, the code and the blank after it, so the total lands under the
// VALUE column.
std::string totalRow(const std::string& title, long cents) {
  return padded("      " + padded(title, 25) + core::screenMoneyColumn(cents, 14), 80);
}

const std::string kHeader = padded(" CODE", 6) + padded("TITLE", 25) + right("VALUE", 14) + " " + padded("AS OF", 8) +
                            right("EARLIER", 13) + right("CHANGE", 13);

void drawFrame(common::Session& s) {
  s.screen.clearWorkArea(3);
  s.screen.setNormalColors();
  s.screen.printAt(3, 1, kHeader);
  s.screen.printAt(4, 1, std::string(80, '\xC4'));
}

// Rows past the end are written blank, and normal colors come back after each line so that the bar
// does not spread. With `current` at -1 no row is marked.
void drawRows(common::Session& s, const std::vector<ListRow>& rows, int top, int current) {
  for (int r = 0; r < kVisible; ++r) {
    const int i = top + r;
    const std::string text = i < int(rows.size()) ? rows[std::size_t(i)].text : std::string(80, ' ');
    if (i == current) s.screen.setAlertColors();
    s.screen.printAt(kFirstRow + r, 1, text);
    s.screen.setNormalColors();
  }
  s.screen.printAt(24, 57, right(rows.size() > std::size_t(kVisible)
                              ? "LINES " + std::to_string(top + 1) + " TO " +
                                    std::to_string(std::min<int>(top + kVisible, int(rows.size()))) + " OF " +
                                    std::to_string(rows.size())
                              : "",
                          23));
}

}  // namespace

std::vector<ListRow> listRows(const formats::AssetLiabilityDisk& disk) {
  std::vector<ListRow> rows;
  formats::Totals t;
  // Two passes over the same items, assets first. Each item matches just one pass, so it gets one
  // row, in disk order within its group.
  for (bool liabilities : {false, true}) {
    rows.push_back({-1, padded(liabilities ? " LIABILITIES" : " ASSETS", 80)});
    long sum = 0;
    for (std::size_t i = 0; i < disk.items.size(); ++i) {
      const formats::AssetItem& item = disk.items[i];
      if (item.liability() != liabilities) continue;
      // Keeps the index in disk.items, not the row number: headings and totals shift the two
      // apart.
      rows.push_back({int(i), itemRow(item)});
      sum += item.value.cents;
    }
    rows.push_back({-1, totalRow(liabilities ? "TOTAL LIABILITIES" : "TOTAL ASSETS", sum)});
    rows.push_back({-1, std::string(80, ' ')});
    (liabilities ? t.liabilities : t.assets) = sum;
  }
  // Two headings, two totals, two blank rows and this one are there even for an empty disk, so the
  // list has the number of items plus 7 rows.
  rows.push_back({-1, totalRow("NET WORTH", t.netWorth())});
  return rows;
}

namespace {

// Row 24: what the list's columns leave out of the current item.
std::string details(const formats::AssetItem& item) {
  // The text is fitted to 54 columns, 2 to 55 of row 24, which keeps it clear of the line count
  // that starts at column 57.
  std::string t = "EARLIER AS OF " + core::slashedDate(item.earlier.date);
  if (item.loan)
    t += "  L: LOAN, " + trimmed(core::screenMoney(core::monthlyPayment(item.loan->principal, item.loan->rateMilli,
                                                                  item.loan->months),
                                           0)) +
         " A MONTH";
  else if (!item.accountId.empty())
    t += "  A: LINKED TO " + item.accountId + " " + item.accountName;
  return padded(t, 54);
}

// The list with a bar on the current item; Enter chooses it when
// `choosing`, else only Esc ends. The item's index, or -1.
int browse(common::Session& s, const formats::AssetLiabilityDisk& disk, const std::vector<ListRow>& rows,
           const std::function<bool(const formats::AssetItem&)>& allowed, bool choosing) {
  // Tests the bounds first, then for a heading or total, and only then looks up the item, so it
  // can be asked about any row number.
  auto ok = [&](int i) {
    return i >= 0 && i < int(rows.size()) && rows[std::size_t(i)].item >= 0 &&
           allowed(disk.items[std::size_t(rows[std::size_t(i)].item)]);
  };
  int current = 0;
  while (current < int(rows.size()) && !ok(current)) ++current;
  // False when no row is accepted; `current` is then one past the end and must not be used as an
  // index.
  const bool any = current < int(rows.size());
  int lastItem = int(rows.size()) - 1;
  while (lastItem >= 0 && !ok(lastItem)) --lastItem;
  s.screen.hideCursor();
  int top = 0;
  for (;;) {
    if (any) {
      // Moves the window just far enough to show the bar: with `top` at 0 and the bar on row 25,
      // `top` becomes 7 and rows 7 to 25 show.
      if (current < top) top = current;
      if (current >= top + kVisible) top = current - kVisible + 1;
      // The headings above the first item stay in view.
      if (top > 0 && current < kVisible) top = 0;
    }
    drawRows(s, rows, top, any ? current : -1);
    s.screen.printAt(24, 2, any ? details(disk.items[std::size_t(rows[std::size_t(current)].item)]) : padded("", 54));
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) return -1;
    if (key::isEnter(k) && choosing && any) return rows[std::size_t(current)].item;
    // A key becomes a direction and a number of steps. Home and End ask for as many steps as there
    // are rows, more than can be needed, and the walk below stops at the edge.
    int step = 0, times = 1;
    if (key::isUp(k)) step = -1;
    if (key::isDown(k)) step = 1;
    if (key::isPageUp(k)) step = -1, times = kVisible;
    if (key::isPageDown(k)) step = 1, times = kVisible;
    if (key::isHome(k)) step = -1, times = int(rows.size());
    if (k == platform::keys::kEnd) step = 1, times = int(rows.size());
    // Without an accepted row there is no bar to move, so the keys would shift the window itself,
    // held within the list.
    if (!any) {
      top = std::clamp(top + step * times, 0, std::max(0, int(rows.size()) - kVisible));
      continue;
    }
    // Each step goes to the next accepted row and passes over the others, so a page is up to 19
    // items, not 19 lines. With no row left that way the bar stays. A key without a meaning gives
    // step 0; the inner loop then ends at once because `current` is always an accepted row, which
    // must stay true.
    for (int n = 0; n < times; ++n) {
      int next = current + step;
      while (next >= 0 && next < int(rows.size()) && !ok(next)) next += step;
      if (next < 0 || next >= int(rows.size())) break;
      current = next;
    }
    // The totals below the last item come into view at its end.
    if (step > 0 && current == lastItem) top = std::max(top, int(rows.size()) - kVisible);
  }
}

}  // namespace

void viewItems(common::Session& s, const formats::AssetLiabilityDisk& disk) {
  const std::vector<ListRow> rows = listRows(disk);
  drawFrame(s);
  common::showPrompt(s, common::kUseCommandKeys);
  common::showKeyLine(s, "<Esc> MENU  <\x18 \x19 PgUp PgDn Home End> SCROLL");
  // Accepts every item and ignores the result, as Enter does nothing here.
  browse(s, disk, rows, [](const formats::AssetItem&) { return true; }, false);
  s.screen.clearPromptLine();
}

int chooseItem(common::Session& s, const formats::AssetLiabilityDisk& disk, const std::string& instruction,
               const std::function<bool(const formats::AssetItem&)>& allowed, const std::string& none) {
  const std::vector<ListRow> rows = listRows(disk);
  bool any = false;
  // Looked up before anything is drawn, so the message appears over the old screen and browse
  // starts with at least one row to stand on.
  for (const ListRow& r : rows) any = any || (r.item >= 0 && allowed(disk.items[std::size_t(r.item)]));
  if (!any) {
    tellCut(s, none);
    return -1;
  }
  drawFrame(s);
  common::showPrompt(s, instruction);
  common::showKeyLine(s, "<Esc> MENU  <\x18 \x19> SELECT ITEM  <Enter> CHOOSE");
  const int chosen = browse(s, disk, rows, allowed, true);
  s.screen.clearPromptLine();
  return chosen;
}

}  // namespace modules::worth
