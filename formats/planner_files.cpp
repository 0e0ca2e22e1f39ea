/*
 * Converts the five planner files to a PlannerBook and back. A plan's record number fixes its
 * place everywhere: a fixed-length slot in the headers, figures and items, and a run of
 * kSummaryLines lines in the text. The list tells which records are in use and in what order.
 * decodePlanner checks the list and every file's size before it cuts a record, so the slicing
 * helpers below need no bounds checks of their own; encodePlanner starts from an empty image and
 * overwrites only the slots of plans in the book.
 */
#include "formats/planner_files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "formats/text_items.h"

namespace formats {

namespace {

// `from` counts columns from 1: cut(head, 32, 10) takes offsets 31 to 40. substr throws when the
// start lies past the end, so callers pass whole records.
std::string_view cut(std::string_view rec, int from, int width) {
  return rec.substr(std::size_t(from - 1), std::size_t(width));
}

std::string trimmed(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return std::string(t);
}

// Cuts as well as fills: the result is exactly `width` characters, so a long name cannot push the
// fields after it out of their columns.
std::string padded(std::string_view t, std::size_t width) {
  std::string s(t.substr(0, width));
  s.resize(width, ' ');
  return s;
}

std::string rightIn(const std::string& t, std::size_t width) {
  if (t.size() >= width) return t.substr(t.size() - width);
  return std::string(width - t.size(), ' ') + t;
}

// A decimal figure: optional minus, digits, at most one point. Blank is 0.
std::optional<double> figureOf(std::string_view text) {
  const std::string t = trimmed(text);
  if (t.empty()) return 0.0;
  std::size_t i = 0;
  bool digits = false, point = false;
  if (t[0] == '-') i = 1;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') {
      digits = true;
    } else if (t[i] == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // A lone "-", "." or "-." passes the loop above and is refused here.
  if (!digits) return std::nullopt;
  // The loop has let through only a sign, digits and one point, so the forms strtod would also
  // take (exponents, hexadecimal, "nan") never reach it.
  const double v = std::strtod(t.c_str(), nullptr);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

// Whole digits only (the debts' cents and rates); blank is 0.
std::optional<long long> digitsOf(std::string_view text) {
  // A minus or a point is refused. There is no overflow check: the widest field passed in has 9
  // digits, far within a long long.
  const std::string t = trimmed(text);
  long long v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

std::string figureField(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.2f", v);
  std::string t = b;
  // A tiny negative such as -0.004 prints as "-0.00"; it is stored as plain zero.
  if (t == "-0.00") t = "0.00";
  return rightIn(t, kFigureWidth);
}

char kindLetter(core::PlanKind k) {
  switch (k) {
    case core::PlanKind::Savings: return 'S';
    case core::PlanKind::Debts: return 'D';
    case core::PlanKind::Retirement: return 'R';
    case core::PlanKind::Dated: return 'E';
  }
  return ' ';
}

std::optional<core::PlanKind> kindOf(char c) {
  switch (c) {
    case 'S': return core::PlanKind::Savings;
    case 'D': return core::PlanKind::Debts;
    case 'R': return core::PlanKind::Retirement;
    case 'E': return core::PlanKind::Dated;
  }
  return std::nullopt;
}

// The file's lines without their CR LF (a lone LF ends a line too).
std::vector<std::string_view> linesOf(std::string_view bytes) {
  // The views point into `bytes`, which must outlive them. A last line without LF still counts,
  // and a final LF adds no empty line after it.
  std::vector<std::string_view> out;
  while (!bytes.empty()) {
    std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return out;
}

std::string record(std::string_view file, int n, int length) {
  // Records count from 1: header record 3 starts at offset 2 * 105 = 210.
  return std::string(file.substr(std::size_t(n - 1) * std::size_t(length), std::size_t(length)));
}

std::optional<std::string> decodeRecord(const PlannerBytes& b, int n, core::Plan& p) {
  const std::string head = record(b.headers, n, kPlanHeaderLength);
  const auto kind = kindOf(head[0]);
  const std::string where = " (RECORD " + std::to_string(n) + ")";
  if (!kind) return std::string(kPlanHeaderFile) + " HAS NO PLAN IN A LISTED RECORD" + where;
  p.kind = *kind;
  // Columns: kind 1, name 2 to 31, date of change 32 to 41, answer 42 to 81. encodePlanner writes
  // the same widths in the same order, so change both together.
  p.name = trimmed(cut(head, 2, 30));
  p.changed = trimmed(cut(head, 32, 10));
  p.answer = trimmed(cut(head, 42, 40));
  const std::string figs = record(b.figures, n, kPlanFiguresLength);
  for (int k = 0; k < core::kPlanFigures; ++k) {
    const auto v = figureOf(cut(figs, 1 + k * kFigureWidth, kFigureWidth));
    if (!v) return std::string(kPlanFiguresFile) + " HOLDS A FIGURE THAT IS NOT A NUMBER" + where;
    p.figures[std::size_t(k)] = *v;
  }
  const std::string items = record(b.items, n, kPlanItemsLength);
  if (p.kind == core::PlanKind::Debts) {
    for (int k = 0; k < core::kMostDebts; ++k) {
      const std::string_view d = cut(items, 1 + k * kDebtLength, kDebtLength);
      // An empty slot is passed over and later debts close up: with slot 2 blank, the debt in slot
      // 3 becomes the second in the list.
      if (trimmed(d).empty()) continue;
      // The 33 characters of a debt are name 10, balance 9, rate 5 and minimum 9; the offsets here
      // count from 0.
      const auto balance = digitsOf(d.substr(10, 9));
      const auto rate = digitsOf(d.substr(19, 5));
      const auto minimum = digitsOf(d.substr(24, 9));
      if (!balance || !rate || !minimum)
        return std::string(kPlanItemsFile) + " HOLDS A DEBT THAT IS NOT NUMBERS" + where;
      // The rate is kept in hundredths: a field of 1850 becomes 18.5, and encodePlanner multiplies
      // by 100 again.
      p.debts.push_back({trimmed(d.substr(0, 10)), *balance, double(*rate) / 100.0, *minimum});
    }
  }
  // Empty places only; decodePlanner then assigns the summary lines by index, so they must exist
  // first.
  for (int k = 0; k < core::kSummaryLines; ++k) p.summary.push_back(std::string());
  return std::nullopt;
}

}  // namespace

std::string freePlanLine() {
  // 23 asterisks, 34 characters and 23 asterisks make 80, the width encodePlanner gives a summary
  // line.
  return std::string(23, '*') + " ALLOCATED FOR THE FINANCIAL PLAN " + std::string(23, '*');
}

int PlannerBook::freeRecord() const {
  for (int n = 1; n <= kPlanRecords; ++n)
    if (std::none_of(plans.begin(), plans.end(), [n](const StoredPlan& p) { return p.record == n; })) return n;
  return 0;
}

std::array<PlannerFile, 5> plannerFiles(PlannerBytes& b) {
  // The pointers lead into `b` itself: bytes stored through them land there, and they hold only as
  // long as `b` lives.
  return {{{kPlanListFile, &b.list},
           {kPlanHeaderFile, &b.headers},
           {kPlanFiguresFile, &b.figures},
           {kPlanItemsFile, &b.items},
           {kPlanTextFile, &b.text}}};
}

PlannerBytes emptyPlannerBytes() {
  PlannerBytes b;
  // Starts at 0 because the first number is the count of plans; the record numbers 1 to 50 follow,
  // which makes the 51 numbers decodePlanner asks for.
  for (int n = 0; n <= kPlanRecords; ++n) b.list += numberLine(n);
  b.headers.assign(std::size_t(kPlanRecords * kPlanHeaderLength), ' ');
  b.figures.assign(std::size_t(kPlanRecords * kPlanFiguresLength), ' ');
  b.items.assign(std::size_t(kPlanRecords * kPlanItemsLength), ' ');
  const std::string line = plainLine(freePlanLine());
  for (int n = 0; n < kPlanLinesTotal; ++n) b.text += line;
  return b;
}

std::optional<std::string> decodePlanner(const PlannerBytes& b, PlannerBook& out) {
  out.plans.clear();
  ItemReader list(b.list);
  std::array<double, kPlanRecords + 1> numbers{};
  for (double& v : numbers)
    if (list.readNumber(v) != ItemStatus::Ok)
      return std::string(kPlanListFile) + " HOLDS FEWER THAN 51 NUMBERS";
  const double count = numbers[0];
  // The floor test refuses a fraction such as 2.5, and the count then bounds the loop over
  // `numbers` below.
  if (count < 0 || count > kPlanRecords || std::floor(count) != count)
    return std::string(kPlanListFile) + " COUNTS A NUMBER OF PLANS OUTSIDE 0 TO 50";
  if (b.headers.size() < std::size_t(kPlanRecords * kPlanHeaderLength))
    return std::string(kPlanHeaderFile) + " IS SHORTER THAN ITS 50 RECORDS";
  if (b.figures.size() < std::size_t(kPlanRecords * kPlanFiguresLength))
    return std::string(kPlanFiguresFile) + " IS SHORTER THAN ITS 50 RECORDS";
  if (b.items.size() < std::size_t(kPlanRecords * kPlanItemsLength))
    return std::string(kPlanItemsFile) + " IS SHORTER THAN ITS 50 RECORDS";
  const std::vector<std::string_view> lines = linesOf(b.text);
  if (lines.size() < std::size_t(kPlanLinesTotal)) return std::string(kPlanTextFile) + " HOLDS FEWER THAN 1200 LINES";
  std::array<bool, kPlanRecords + 1> seen{};
  // Built apart from `out`, so a fault in a later record does not hand back the plans read before
  // it.
  PlannerBook book;
  for (int k = 1; k <= int(count); ++k) {
    const double v = numbers[std::size_t(k)];
    // The range test must come before seen[]: 51 would index past its end. Numbers listed after
    // the first `count` are not checked, since they name free records.
    if (v < 1 || v > kPlanRecords || std::floor(v) != v || seen[std::size_t(v)])
      return std::string(kPlanListFile) + " LISTS A RECORD NUMBER TWICE OR OUTSIDE 1 TO 50";
    const int n = int(v);
    seen[std::size_t(n)] = true;
    // A blank record is a plan deleted by a save that was cut short before
    // its new list: the old list still names it.
    if (record(b.headers, n, kPlanHeaderLength).find_first_not_of(' ') == std::string::npos) continue;
    StoredPlan sp;
    sp.record = n;
    if (auto fault = decodeRecord(b, n, sp.plan)) return fault;
    for (int l = 0; l < core::kSummaryLines; ++l)
      sp.plan.summary[std::size_t(l)] = padded(lines[std::size_t((n - 1) * core::kSummaryLines + l)], 80);
    book.plans.push_back(std::move(sp));
  }
  // Taken from the bytes as read, not from a new encoding, so it still equals the disk's bytes
  // when their spacing differs from what encodePlanner writes.
  book.diskMark = diskMarkOf(b);
  out = std::move(book);
  return std::nullopt;
}

std::string diskMarkOf(const PlannerBytes& b) { return b.list + b.headers; }

// Each record number must be from 1 to 50 and used once: it indexes used[] and the slots directly.
// The book's diskMark is left as it was.
PlannerBytes encodePlanner(const PlannerBook& book) {
  PlannerBytes b = emptyPlannerBytes();
  b.list = numberLine(long(book.plans.size()));
  std::array<bool, kPlanRecords + 1> used{};
  for (const StoredPlan& sp : book.plans) {
    b.list += numberLine(sp.record);
    used[std::size_t(sp.record)] = true;
  }
  // The free numbers follow in rising order, so the list again holds 51 numbers: plans in records
  // 3 and 1 give 2, 3, 1, 2, 4, 5 and so on to 50.
  for (int n = 1; n <= kPlanRecords; ++n)
    if (!used[std::size_t(n)]) b.list += numberLine(n);
  // Every line starts as a free one, so the summary of a plan no longer in the book is
  // overwritten.
  std::vector<std::string> lines(std::size_t(kPlanLinesTotal), freePlanLine());
  for (const StoredPlan& sp : book.plans) {
    const core::Plan& p = sp.plan;
    const std::size_t n = std::size_t(sp.record - 1);
    std::string head = std::string(1, kindLetter(p.kind)) + padded(p.name, 30) + padded(p.changed, 10) +
                       padded(p.answer, 40);
    b.headers.replace(n * kPlanHeaderLength, kPlanHeaderLength, padded(head, kPlanHeaderLength));
    std::string figs;
    for (double v : p.figures) figs += figureField(v);
    b.figures.replace(n * kPlanFiguresLength, kPlanFiguresLength, padded(figs, kPlanFiguresLength));
    std::string items;
    // Other kinds leave the slot blank, and decodeRecord reads items for debts only. Debts past
    // kMostDebts are not written.
    if (p.kind == core::PlanKind::Debts)
      for (std::size_t k = 0; k < p.debts.size() && k < std::size_t(core::kMostDebts); ++k) {
        const core::Debt& d = p.debts[k];
        // Negative values are written as 0 because digitsOf accepts no minus sign. A rate of 18.5
        // becomes 1850, filled with a blank to five characters.
        items += padded(d.name, 10) + rightIn(std::to_string(std::max(0LL, d.balance)), 9) +
                 rightIn(std::to_string(std::max(0LL, std::llround(d.yearlyRate * 100))), 5) +
                 rightIn(std::to_string(std::max(0LL, d.minimum)), 9);
      }
    b.items.replace(n * kPlanItemsLength, kPlanItemsLength, padded(items, kPlanItemsLength));
    for (int l = 0; l < core::kSummaryLines; ++l) {
      // A summary with too few lines is filled with blank ones, so each record keeps its full run
      // in the text.
      const std::string text = std::size_t(l) < p.summary.size() ? p.summary[std::size_t(l)] : "";
      std::string line = padded(text, 80);
      // A line break inside a line would shift every summary after it.
      for (char& c : line)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
      lines[n * core::kSummaryLines + std::size_t(l)] = line;
    }
  }
  b.text.clear();
  for (const std::string& l : lines) b.text += plainLine(l);
  return b;
}

}  // namespace formats
