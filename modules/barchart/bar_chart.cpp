/*
 * Turns a list of values into whole percentages and draws them as horizontal bars in a box. The
 * drawer cuts the list to the frame, works out the shares, picks a scale maximum, sorts, and then
 * draws one row per entry. Its columns depend on each other: header, rules, rows and scale each
 * put 35 characters before the bar area, so a width changed in one must change in the others.
 */
#include "modules/barchart/bar_chart.h"

#include <algorithm>

#include "modules/reports/boxes.h"
#include "modules/reports/figures.h"

namespace modules::barchart {

namespace {

constexpr int kInside = 64;
// The columns between the edge marks of ruleLine: 12 blanks, the middle mark and 12 blanks.
constexpr int kBarLength = 25;

// A negative count gives no blanks; converted to size_t unchecked, it would ask for an enormous
// string.
std::string blanks(int n) { return std::string(std::size_t(std::max(n, 0)), ' '); }

std::string ruleLine() {
  return std::string(20, '-') + "  " + std::string(10, '-') + "   " + reports::kRightHalf +
         blanks(12) + common::line::kVertical + blanks(12) + reports::kLeftHalf;
}

// mx comes in as a multiple of 4, so the middle figure is exact: 40 gives 0%, 20% and 40%.
std::string scaleFigures(int mx) {
  return "0%" + reports::formatAmount(mx / 2, 12) + "%" + reports::formatAmount(mx, 11) + "%";
}

// Shares of the whole, rounded half up; a negative value counts as 0.
void computeShares(std::vector<BarEntry>& entries) {
  double total = 0;
  for (const BarEntry& e : entries)
    if (e.value >= 0) total += e.value;
  // With no value above 0 this avoids dividing by zero, and each share comes out as 0.
  if (total == 0) total = 1;
  for (BarEntry& e : entries) {
    if (e.value < 0) e.value = 0;
    // Each share is rounded alone, so they need not add up to 100: values 1 and 7 are 12.5 and
    // 87.5 percent and become 13 and 88.
    e.share = reports::floorToInt(e.value * 100 / total + 0.5);
  }
}

}  // namespace

int drawBarChart(common::Session& s, const ChartFrame& frame, const std::string& title,
                 const std::string& header, std::vector<BarEntry>& entries) {
  const int T = frame.top;
  const int C = frame.left;
  const int n = std::min(frame.bars, int(entries.size()));
  // Entries beyond the frame leave the caller's list before the shares are computed, so the total
  // covers just the bars drawn.
  entries.resize(std::size_t(n));
  s.screen.setNormalColors();
  common::drawBox(s.screen, T, C, kInside, n + 5);
  reports::showHighlighted(s, T + 1, C + 1, reports::fitted(title, kInside));

  computeShares(entries);
  int mx = 0;
  for (const BarEntry& e : entries) mx = std::max(mx, e.share);
  // Rounds up to a multiple of 4: 37 becomes 40. An all-zero chart gets 4 below, which also keeps
  // the bar length from dividing by zero.
  if (mx % 4 != 0) mx += 4 - mx % 4;
  std::stable_sort(entries.begin(), entries.end(),
                   [](const BarEntry& a, const BarEntry& b) { return a.share > b.share; });
  if (mx == 0) mx = 4;

  s.screen.printAt(T + 2, C + 2, reports::fitted(header, 21) + " Percentage   " + scaleFigures(mx));
  s.screen.printAt(T + 3, C + 2, ruleLine());
  for (int i = 1; i <= n; ++i) {
    const BarEntry& e = entries[std::size_t(i - 1)];
    const int row = T + 3 + i;
    s.screen.printAt(row, C + 2,
              reports::fitted(e.label, 20) + "  " + reports::formatAmount(e.share, 8) + "%" +
                  blanks(4) + reports::kRightHalf + blanks(12) + common::line::kVertical + blanks(12) +
                  reports::kLeftHalf);
    // A share of 37 on a scale of 40 gives 23.125, so 23 columns; a share of 1 there gives 0.625
    // and no bar.
    int length = std::clamp(reports::floorToInt(double(e.share) * kBarLength / mx), 0, kBarLength);
    if (length == 0) continue;
    const char bar = s.screen.mono() && i % 2 == 1 ? reports::kMediumShade : reports::kFullBlock;
    s.screen.color(reports::chartColour(s, i), 0);
    s.screen.printAt(row, C + 38, std::string(std::size_t(length), bar));
    s.screen.setNormalColors();
  }
  s.screen.printAt(T + n + 4, C + 2, ruleLine());
  s.screen.printAt(T + n + 5, C + 2, blanks(35) + scaleFigures(mx));
  return mx;
}

// A six-letter kind makes 15 characters, and the 49 that follow bring the title to 64 with the
// range at the right edge.
std::string categoryChartTitle(const std::string& kind, const std::string& range) {
  return " " + kind + " Amounts" + blanks(49 - int(range.size())) + range;
}

// Name and range are padded to 20 and 34 characters; with 10 for a six-letter kind and its
// punctuation that makes 64. A longer name pushes the range to the right.
std::string subcategoryChartTitle(const std::string& categoryTitle, const std::string& kind,
                                  const std::string& range) {
  const std::string name = reports::titleText(categoryTitle);
  return " " + name + " (" + kind + ")" + blanks(20 - int(name.size())) +
         blanks(34 - int(range.size())) + range;
}

}  // namespace modules::barchart
