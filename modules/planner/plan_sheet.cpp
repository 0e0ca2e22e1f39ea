/*
 * Takes a plan from typed text to a finished answer. editPlan turns the plan into form fields,
 * reads them back with readFields, has core::checkPlan judge the figures and core::answerPlan work
 * them out, and shows the result with showAnswer. A fault or a step back from the answer returns
 * to the same fields, so typed text is kept. A field's code links form and plan: -1 is the name,
 * other codes under 100 index the plan's figures, and codes from 100 are cells of the debt table,
 * four to a debt. Saving the returned plan is the caller's work.
 */
#include "modules/planner/plan_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/keys.h"
#include "common/prompts.h"
#include "core/text.h"
#include "modules/planner/asset_sources.h"
#include "modules/planner/plan_print.h"
#include "modules/planner/planner_disk.h"
#include "modules/planner/worksheet_form.h"
#include "modules/reports/boxes.h"

namespace modules::planner {

namespace {

using common::Session;
using core::Plan;
using core::PlanKind;
using Kind = FormField::Kind;
namespace key = common::key;

// Lies outside the figure indexes, so readFields must test for it before it treats a code under
// 100 as an index.
constexpr int kNameCode = -1;
constexpr int kFieldColumn = 46;
// The fetch in editPlan compares a field's key text with this string to tell the budget from the
// asset disk, so budget fields must use this constant.
const std::string kFromBudget = "<F1> FROM THE BUDGET";

using core::trimmed;

// What a field shows for a figure: blank for a new plan's zero.
std::string shown(double v, Kind kind, bool blankZero) {
  if (blankZero && v == 0) return "";
  // The limit keeps the cast within long long; larger values go to figureText.
  if (kind == Kind::Whole && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  return core::figureText(v);
}

// Where F1 takes a field's figure from.
enum class Fetch { None, Budget, Assets };

// One figure's line on the worksheet; `code` is its index in the plan's figures.
struct Row {
  const char* label;
  int code;
  Kind kind;
  int width;
  Fetch fetch;
};

// The order here is the order on the screen, as fieldsOf places the rows downward from row 7.
std::vector<Row> rowsOf(PlanKind kind) {
  namespace sv = core::savings;
  namespace dt = core::dated;
  namespace rt = core::retirement;
  switch (kind) {
    case PlanKind::Savings:
      return {{"TARGET AMOUNT", sv::Goal, Kind::Decimal, 12, Fetch::None},
              {"TARGET MONTH (1 TO 12)", sv::TargetMonth, Kind::Whole, 2, Fetch::None},
              {"TARGET YEAR", sv::TargetYear, Kind::Whole, 4, Fetch::None},
              {"MONEY ALREADY SAVED", sv::Saved, Kind::Decimal, 12, Fetch::None},
              {"EXPECTED RETURN, PERCENT A YEAR", sv::Return, Kind::Decimal, 7, Fetch::None},
              {"WHAT THE BUDGET ALLOWS A MONTH", sv::Allowed, Kind::Decimal, 12, Fetch::Budget}};
    case PlanKind::Dated:
      return {{"COST IN TODAY'S MONEY", dt::Cost, Kind::Decimal, 12, Fetch::None},
              {"YEARS AWAY", dt::YearsAway, Kind::Whole, 2, Fetch::None},
              {"THE COST'S INFLATION, PERCENT A YEAR", dt::Inflation, Kind::Decimal, 7, Fetch::None},
              {"MONEY ALREADY SAVED", dt::Saved, Kind::Decimal, 12, Fetch::None},
              {"EXPECTED RETURN, PERCENT A YEAR", dt::Return, Kind::Decimal, 7, Fetch::None},
              {"WHAT THE BUDGET ALLOWS A MONTH", dt::Allowed, Kind::Decimal, 12, Fetch::Budget}};
    case PlanKind::Retirement:
      return {{"AGE NOW", rt::AgeNow, Kind::Whole, 3, Fetch::None},
              {"AGE AT RETIREMENT", rt::AgeRetire, Kind::Whole, 3, Fetch::None},
              {"PLANNING HORIZON, AGE", rt::AgeHorizon, Kind::Whole, 3, Fetch::None},
              {"SAVINGS FOR RETIREMENT", rt::Savings, Kind::Decimal, 12, Fetch::Assets},
              {"CONTRIBUTION A MONTH", rt::Contribution, Kind::Decimal, 12, Fetch::None},
              {"RETURN BEFORE RETIREMENT, % A YEAR", rt::ReturnBefore, Kind::Decimal, 7, Fetch::None},
              {"RETURN AFTER RETIREMENT, % A YEAR", rt::ReturnAfter, Kind::Decimal, 7, Fetch::None},
              {"INFLATION, PERCENT A YEAR", rt::Inflation, Kind::Decimal, 7, Fetch::None},
              {"SPENDING A MONTH IN TODAY'S MONEY", rt::Spending, Kind::Decimal, 12, Fetch::Budget},
              {"LOW AND HIGH RETURNS: LESS AND MORE BY", rt::Spread, Kind::Decimal, 6, Fetch::None}};
    case PlanKind::Debts:
      // F1 here fills the whole debt table as well as this field.
      return {{"MONEY FOR ALL THE DEBTS A MONTH", core::debts::Monthly, Kind::Decimal, 12, Fetch::Assets}};
  }
  return {};
}

// The debt table's columns: name, balance, rate, minimum.
constexpr int kDebtColumns[4] = {5, 18, 33, 42};
// Each width ends short of the next column: 5 + 10 is 15 and the balance starts at 18.
constexpr int kDebtWidths[4] = {10, 12, 6, 12};
// Row 7 holds the monthly money and row 10 the table's headings, so the debts start below both.
constexpr int kDebtFirstRow = 11;

std::vector<FormField> fieldsOf(const Plan& p, bool fresh) {
  std::vector<FormField> fields;
  FormField name;
  name.label = "NAME OF THE PLAN";
  name.row = 6;
  name.column = kFieldColumn;
  name.width = 30;
  name.kind = Kind::Text;
  name.text = p.name;
  name.code = kNameCode;
  fields.push_back(name);
  int row = 7;
  for (const Row& r : rowsOf(p.kind)) {
    FormField f;
    f.label = r.label;
    f.row = row++;
    f.column = kFieldColumn;
    f.width = r.width;
    f.kind = r.kind;
    f.code = r.code;
    // A new plan shows its zeros as blanks; a reopened one shows them as figures.
    f.text = shown(p.figures[std::size_t(r.code)], r.kind, fresh);
    if (r.fetch == Fetch::Budget) f.fetchKey = kFromBudget;
    if (r.fetch == Fetch::Assets)
      f.fetchKey = p.kind == PlanKind::Debts ? "<F1> LOANS FROM THE ASSET DISK" : "<F1> FROM THE ASSET DISK";
    fields.push_back(f);
  }
  if (p.kind == PlanKind::Debts) {
    for (int d = 0; d < core::kMostDebts; ++d) {
      // Null past the plan's last debt, which leaves that row's cells empty for typing.
      const core::Debt* debt = std::size_t(d) < p.debts.size() ? &p.debts[std::size_t(d)] : nullptr;
      for (int c = 0; c < 4; ++c) {
        FormField f;
        f.row = kDebtFirstRow + d;
        f.column = kDebtColumns[c];
        f.width = kDebtWidths[c];
        f.kind = c == 0 ? Kind::Text : Kind::Decimal;
        // readFields takes the code apart again as 100 + 4 * row + column: 110 is row 2, column 2,
        // the third debt's rate.
        f.code = core::debtField(d, c);
        // Balance and minimum are held in cents: 125050 is shown as the figure 1250.5. The rate is
        // held as typed.
        if (debt) {
          f.text = c == 0 ? debt->name
                   : c == 1 ? core::figureText(double(debt->balance) / 100)
                   : c == 2 ? core::figureText(debt->yearlyRate)
                            : core::figureText(double(debt->minimum) / 100);
        }
        fields.push_back(f);
      }
    }
  }
  return fields;
}

// A typed figure: blank is 0. Nothing when it does not read.
std::optional<double> figureOf(const std::string& text) {
  // Spaces and commas are dropped first, so 1,250.00 reads as 1250.
  std::string t;
  for (char c : text)
    if (c != ' ' && c != ',') t += c;
  if (t.empty()) return 0.0;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // strtod alone would take exponents, hexadecimal, infinity and NaN; the letters rule them out,
  // and the end check refuses trailing text such as 12AB.
  if (end != t.c_str() + t.size() || !std::isfinite(v) || t.find_first_of("eExXnN") != std::string::npos)
    return std::nullopt;
  return v;
}

// The fields into the plan; a field that is no number is its fault. `rows`
// gets the table row of each debt taken (blank rows are left out).
std::optional<core::PlanFault> readFields(const std::vector<FormField>& fields, Plan& p, std::vector<int>& rows) {
  // editPlan passes the same plan on each try, so debts from the last one would pile up.
  p.debts.clear();
  rows.clear();
  // Collects one table row. It relies on the four cells coming in column order, as fieldsOf lays
  // them out.
  std::array<std::string, 4> debt;
  for (const FormField& f : fields) {
    if (f.code == kNameCode) {
      p.name = trimmed(f.text);
      continue;
    }
    if (f.code < 100) {
      const auto v = figureOf(f.text);
      if (!v) return core::PlanFault{f.code, "TYPE A NUMBER, SUCH AS 1250.00"};
      p.figures[std::size_t(f.code)] = *v;
      continue;
    }
    const int d = (f.code - 100) / 4;
    const int c = (f.code - 100) % 4;
    debt[std::size_t(c)] = trimmed(f.text);
    // The row is complete only with its last cell, the minimum.
    if (c != 3) continue;
    if (std::all_of(debt.begin(), debt.end(), [](const std::string& t) { return t.empty(); })) continue;
    core::Debt out;
    // An unnamed debt is numbered by its table row: the third row gives DEBT 3 even when the rows
    // above it are blank.
    out.name = debt[0].empty() ? "DEBT " + std::to_string(d + 1) : debt[0];
    const int at = int(p.debts.size());
    for (int k = 1; k < 4; ++k) {
      const auto v = figureOf(debt[std::size_t(k)]);
      // The bound also keeps the amounts in cents well within long long.
      if (!v || std::fabs(*v) > 1e9) return core::PlanFault{core::debtField(at, k), "TYPE A NUMBER, SUCH AS 1250.00"};
      // Rounded, not cut: 1.15 * 100 comes out just under 115 in a double and would lose a cent.
      if (k == 1) out.balance = std::llround(*v * 100);
      if (k == 2) out.yearlyRate = *v;
      if (k == 3) out.minimum = std::llround(*v * 100);
    }
    p.debts.push_back(out);
    // Pushed together with the debt, so rows[i] is the table row of p.debts[i]: debts in rows 0
    // and 2 give {0, 2}.
    rows.push_back(d);
  }
  return std::nullopt;
}

int fieldIndex(const std::vector<FormField>& fields, int code) {
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].code == code) return int(i);
  // An unknown code falls back to the first field, the name, so the cursor has a valid place.
  return 0;
}

void drawSheet(Session& s, const Plan& p, const std::vector<FormField>& fields) {
  s.screen.clearWorkArea(3);
  reports::showHighlighted(s, 4, 3, " " + core::kindName(p.kind) + " ");
  if (p.kind == PlanKind::Debts) {
    s.screen.printAt(kDebtFirstRow - 1, kDebtColumns[0], "DEBT");
    s.screen.printAt(kDebtFirstRow - 1, kDebtColumns[1], "BALANCE");
    s.screen.printAt(kDebtFirstRow - 1, kDebtColumns[2], "RATE %");
    s.screen.printAt(kDebtFirstRow - 1, kDebtColumns[3], "MINIMUM A MONTH");
    s.screen.printAt(kDebtFirstRow + core::kMostDebts + 1, 5,
              "AVALANCHE PAYS THE HIGHEST RATE FIRST, SNOWBALL THE SMALLEST BALANCE");
  }
  drawFields(s, fields);
}

std::string plainName(const Plan& p) { return p.name.empty() ? core::kindName(p.kind) : p.name; }

}  // namespace

// Redraws the whole screen after each key; the scrolling place `first` is the only state kept
// between passes.
AnswerChoice showAnswer(Session& s, const Plan& p, const core::PlanAnswer& a) {
  const std::vector<std::string> table = core::tableLines(a);
  const core::Day day = today(s);
  int first = 0;
  for (;;) {
    s.screen.clearWorkArea(3);
    reports::showHighlighted(s, 4, 3, " " + core::kindName(p.kind) + ": " + plainName(p).substr(0, 40) + " ");
    int row = 6;
    for (const std::string& l : a.lines) s.screen.printAt(row++, 3, l.substr(0, 77));
    ++row;
    // The table's first two lines are its headings, which stay in place while the rows below
    // scroll.
    if (table.size() > 2) {
      s.screen.printAt(row++, 3, table[0].substr(0, 77));
      s.screen.printAt(row++, 3, table[1].substr(0, 77));
    }
    // Rows left down to row 24: with `row` at 12 there is room for 13.
    const int room = 24 - row + 1;
    const int rows = std::max(0, int(table.size()) - 2);
    // The keys below move `first` freely and it is held in range here: 40 rows with room for 13
    // stop at 27, and a table that fits stays at 0.
    first = std::clamp(first, 0, std::max(0, rows - room));
    for (int r = first; r < rows && row <= 24; ++r) s.screen.printAt(row++, 3, table[std::size_t(r + 2)].substr(0, 77));
    common::showKeyLine(s, "<Esc> FIGURES  <" + s.screen.upDownArrows + "> SCROLL  <F2> SAVE  <F4> PRINT");
    common::showPrompt(s, common::kUseCommandKeys);
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) return AnswerChoice::Back;
    if (key::isFunction(k, 2)) return AnswerChoice::Save;
    if (key::isUp(k)) --first;
    if (key::isDown(k)) ++first;
    if (key::isPageUp(k)) first -= room;
    if (key::isPageDown(k)) first += room;
    // Built from the answer on the screen, since plan.summary is filled only when the plan is
    // saved.
    if (key::isFunction(k, 4)) printPages(s, {core::summaryLines(p, a, day)}, "PRINTING THE PLAN'S SUMMARY");
  }
}

std::optional<Plan> editPlan(Session& s, Plan plan, const Sources& sources) {
  // A plan saved from here has a name, so it does not count as new when reopened.
  const bool fresh = plan.name.empty() && plan.answer.empty();
  // The one index is used for both kinds, so savings::Allowed and dated::Allowed must be the same.
  // A budget that spends more than it earns allows 0.
  if (fresh && (plan.kind == PlanKind::Savings || plan.kind == PlanKind::Dated))
    plan.figures[core::savings::Allowed] = std::max(0.0, sources.budgetAllows);
  std::vector<FormField> fields = fieldsOf(plan, fresh);
  const core::Day day = today(s);
  // Fills the field at `at` from its source. Returns false, with the fields unchanged, when the
  // asset disk was not read.
  auto fetch = [&](std::vector<FormField>& all, int at) {
    FormField& f = all[std::size_t(at)];
    if (f.fetchKey == kFromBudget) {
      const double v =
          plan.kind == PlanKind::Retirement ? sources.budgetSpending : std::max(0.0, sources.budgetAllows);
      f.text = core::figureText(v);
      return true;
    }
    formats::AssetLiabilityDisk disk;
    const bool read = readAssetDisk(s, disk);
    // Drawn before the result is tested, so that the worksheet is back on the screen either way.
    drawSheet(s, plan, all);
    if (!read) return false;
    const core::LoanDate on{day.year, day.month, day.day};
    if (plan.kind == PlanKind::Retirement) {
      f.text = core::figureText(double(retirementSavingsOf(disk, on)) / 100);
      return true;
    }
    const std::vector<core::Debt> loans = loansOf(disk, on);
    long long payments = 0;
    // The loans replace the whole table: rows beyond the last loan are cleared, including debts
    // typed by hand.
    for (FormField& d : all) {
      if (d.code < 100) continue;
      const std::size_t k = std::size_t((d.code - 100) / 4);
      const int c = (d.code - 100) % 4;
      if (k >= loans.size()) {
        d.text.clear();
        continue;
      }
      const core::Debt& loan = loans[k];
      d.text = c == 0 ? loan.name
               : c == 1 ? core::figureText(double(loan.balance) / 100)
               : c == 2 ? core::figureText(loan.yearlyRate)
                        : core::figureText(double(loan.minimum) / 100);
    }
    // Adds up only the loans that have a row in the table.
    for (std::size_t k = 0; k < loans.size() && k < std::size_t(core::kMostDebts); ++k) payments += loans[k].minimum;
    // Raises the monthly money to the sum of the minimums but never lowers it: with minimums of
    // 150 and 200, a typed 300 becomes 350 and a typed 500 stays.
    if (trimmed(f.text).empty() || figureOf(f.text).value_or(0) < double(payments) / 100)
      f.text = core::figureText(double(payments) / 100);
    return true;
  };
  // Kept to tell on Esc whether anything was changed; figures filled in from the budget above are
  // part of it and do not count as typed.
  const std::vector<FormField> first = fields;
  int current = 0;
  std::string fault;
  for (;;) {
    drawSheet(s, plan, fields);
    s.screen.clearPromptLine();
    if (!fault.empty()) {
      // Named on the prompt line; the cursor waits in the field.
      s.machine.tone(440, 1);
      common::showPrompt(s, fault.substr(0, 77));
      fault.clear();
    }
    if (editForm(s, fields, current, fetch) == FormEnd::Escape) {
      // What was typed is not thrown away without a word.
      const bool typed = !std::equal(fields.begin(), fields.end(), first.begin(), first.end(),
                                     [](const FormField& a, const FormField& b) { return trimmed(a.text) == trimmed(b.text); });
      if (!typed || common::askYesNo(s, "LEAVE THE PLAN WITHOUT SAVING IT?(Y/N)", {common::keyline::kMenu, false}) ==
                        common::Answer::Yes)
        return std::nullopt;
      continue;
    }
    std::vector<int> rows;
    auto bad = readFields(fields, plan, rows);
    // The plan's sense is checked only once each field has been read as a number.
    if (!bad) bad = core::checkPlan(plan, day);
    if (bad) {
      int code = bad->field;
      // A debt's fault names it by its place among the debts taken.
      if (code >= 100) {
        const int d = (code - 100) / 4;
        code = core::debtField(d < int(rows.size()) ? rows[std::size_t(d)] : 0, (code - 100) % 4);
      }
      current = fieldIndex(fields, code);
      fault = bad->message;
      continue;
    }
    const core::PlanAnswer answer = core::answerPlan(plan, day);
    // Back drops through to the top of the loop, where the same fields are edited again.
    if (showAnswer(s, plan, answer) == AnswerChoice::Save) {
      plan.answer = answer.figure;
      plan.summary = core::summaryLines(plan, answer, day);
      plan.changed = s.state.todayDate;
      // Gives the list a name to show.
      if (plan.name.empty()) plan.name = core::kindName(plan.kind);
      return plan;
    }
  }
}

}  // namespace modules::planner
