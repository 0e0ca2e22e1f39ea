/*
 * Shows the monthly totals kept on the asset/liability disk, as a scrolling table or as a chart of
 * assets and liabilities side by side. Both screens load the disk first and go back at once when
 * it cannot be read or holds no month, so the drawing code can count on at least one. Nothing is
 * saved here: the history grows when another screen saves the disk.
 */
#include "modules/worth/history_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/box.h"
#include "common/keys.h"
#include "common/prompts.h"
#include "core/money.h"
#include "modules/reports/boxes.h"
#include "modules/reports/column_chart.h"
#include "modules/reports/figures.h"
#include "modules/worth/asset_disk.h"
#include "modules/worth/form.h"

namespace modules::worth {

namespace {

namespace key = common::key;
using formats::NetWorthMonth;

constexpr int kFirstRow = 5;
// Rows 5 to 23 hold months; row 24 stays free for the count line.
constexpr int kVisible = 19;
constexpr int kChartMonths = 12;
constexpr int kLeft = 3;  // the chart box's left column
const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Pads on the left; a text already as wide as the column comes back whole, not cut.
std::string right(const std::string& t, std::size_t width) {
  return t.size() >= width ? t : std::string(width - t.size(), ' ') + t;
}

// The month is forced into 1 to 12 before it picks a name, so a stray number from the disk cannot
// read past the table.
std::string monthText(const core::LoanDate& d) {
  return std::string(kMonths[std::clamp(d.month, 1, 12) - 1]) + " " + std::to_string(d.year);
}

// The change needs the row before it, so the oldest month shows blanks there. A net worth of
// 1,500.00 after one of 1,200.00 gives 300.00. Two blanks, the month in 10 columns and four
// figures of 16 make 76 characters, filled to 80 so that a row wipes what stood there.
std::string tableRow(const std::vector<NetWorthMonth>& h, std::size_t i) {
  const NetWorthMonth& m = h[i];
  std::string change = i == 0 ? std::string(16, ' ') : core::screenMoneyColumn(m.netWorth() - h[i - 1].netWorth(), 16);
  return padded("  " + padded(monthText(m.day), 10) + core::screenMoneyColumn(m.assets, 16) + core::screenMoneyColumn(m.liabilities, 16) +
                    core::screenMoneyColumn(m.netWorth(), 16) + change,
                80);
}

// False also when the disk was read but has no history; the user has then been told why, and the
// caller just returns.
bool loadHistory(common::Session& s, formats::AssetLiabilityDisk& disk) {
  if (!loadAssets(s, disk)) return false;
  if (disk.history.empty()) {
    tellCut(s, "NO MONTH IS KEPT YET: EVERY SAVE KEEPS THE MONTH'S TOTALS");
    return false;
  }
  return true;
}

}  // namespace

void historyTable(common::Session& s) {
  formats::AssetLiabilityDisk disk;
  if (!loadHistory(s, disk)) return;
  const std::vector<NetWorthMonth>& h = disk.history;
  s.screen.clearWorkArea(3);
  s.screen.setNormalColors();
  s.screen.printAt(3, 1, padded("  " + padded("MONTH", 10) + right("ASSETS", 16) + right("LIABILITIES", 16) +
                             right("NET WORTH", 16) + right("CHANGE", 16),
                         80));
  s.screen.printAt(4, 1, std::string(80, '\xC4'));
  common::showPrompt(s, common::kUseCommandKeys);
  common::showKeyLine(s, "<Esc> MENU  <\x18 \x19 PgUp PgDn> SCROLL");
  s.screen.hideCursor();
  const int count = int(h.size());
  // The highest first row that still fills the view: with 24 months it is 5, showing indexes 5 to
  // 23. With 19 or fewer it is 0 and the table does not scroll.
  const int last = std::max(0, count - kVisible);
  int top = last;  // the latest months first in view
  for (;;) {
    // Rows past the last month are written as blanks. Each key below keeps `top` between 0 and
    // `last`, so the index is never negative.
    for (int r = 0; r < kVisible; ++r) {
      const int i = top + r;
      s.screen.printAt(kFirstRow + r, 1, i < count ? tableRow(h, std::size_t(i)) : std::string(80, ' '));
    }
    s.screen.printAt(24, 2, padded(std::to_string(count) + (count == 1 ? " MONTH" : " MONTHS") + " KEPT, ROOM FOR " +
                                std::to_string(disk.historyRoom),
                            60));
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) break;
    if (key::isUp(k)) top = std::max(0, top - 1);
    if (key::isDown(k)) top = std::min(last, top + 1);
    if (key::isPageUp(k)) top = std::max(0, top - kVisible);
    if (key::isPageDown(k)) top = std::min(last, top + kVisible);
    if (key::isHome(k)) top = 0;
    if (k == platform::keys::kEnd) top = last;
  }
  s.screen.clearPromptLine();
}

void historyChart(common::Session& s) {
  formats::AssetLiabilityDisk disk;
  if (!loadHistory(s, disk)) return;
  // Index of the oldest month drawn: with 30 months kept it is 18, leaving 18 to 29. The history
  // is not empty here, so front() and back() below have a month to return.
  const std::size_t first = disk.history.size() > kChartMonths ? disk.history.size() - kChartMonths : 0;
  const std::vector<NetWorthMonth> months(disk.history.begin() + std::ptrdiff_t(first), disk.history.end());
  // Whole units; in thousands where a figure would not fit the levels.
  double largest = 0;
  for (const NetWorthMonth& m : months)
    largest = std::max({largest, std::fabs(double(m.assets)), std::fabs(double(m.liabilities))});
  // Amounts are in cents, so dividing by 100 gives whole units. A largest figure of 12,000,000.00
  // is over the limit and is drawn as 12,000 in thousands; one of 250,000.00 stays 250,000.
  const bool thousands = largest / 100 >= 9'999'999;
  const double unit = thousands ? 100'000.0 : 100.0;
  std::vector<reports::ChartColumn> columns;
  std::string letters;
  // Each month adds two columns, assets then liabilities, and two characters to the letter line,
  // its initial and a blank, so letters and column pairs keep step.
  for (const NetWorthMonth& m : months) {
    columns.push_back({double(m.assets) / unit, m.day.month, reports::kFullBlock});
    columns.push_back({double(m.liabilities) / unit, m.day.month, reports::kDarkShade});
    letters += std::string(1, kMonths[m.day.month - 1][0]) + " ";
  }
  s.screen.clearWorkArea(3);
  reports::drawColumnChart(s, kLeft, columns, reports::trimmedRight(letters));
  s.screen.setNormalColors();
  s.screen.setAlertColors();
  s.screen.printAt(5, kLeft + 1, padded(" Net Worth: " + monthText(months.front().day) + " - " + monthText(months.back().day),
                                 38));
  s.screen.setNormalColors();
  common::drawBox(s.screen, 5, 50, 16, 3);
  s.screen.printAt(6, 52, std::string(1, reports::kFullBlock) + " Assets");
  s.screen.printAt(8, 52, std::string(1, reports::kDarkShade) + " Liabilities");
  s.screen.printAt(10, 50, thousands ? "IN THOUSANDS" : "");
  // A blank between the month and a net worth as wide as its column.
  s.screen.printAt(11, 50, "MONTH          NET WORTH");
  // At most twelve months, so the list ends on row 23 at the latest. The figures here are in full
  // even when the chart is in thousands.
  for (std::size_t i = 0; i < months.size(); ++i)
    s.screen.printAt(12 + int(i), 50, padded(monthText(months[i].day), 9) + core::screenMoneyColumn(months[i].netWorth(), 15));
  s.screen.setNormalColors();
  common::showPrompt(s, common::kUseCommandKeys);
  common::showKeyLine(s, "<Esc> MENU");
  s.screen.hideCursor();
  // Any other key is read and dropped; the chart has nothing to scroll.
  while (!key::isEsc(s.keyboard.readKey())) {
  }
  s.screen.clearPromptLine();
}

}  // namespace modules::worth
