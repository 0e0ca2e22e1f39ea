// The planner's figures: each screen's first frame (under 10 ms), a 40-year
// retirement table for three returns (under 1 ms) and a 24-month daily
// forecast of 24 automatic transactions (under 5 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/plan.h"
#include "core/retirement.h"
#include "formats/auto_transactions.h"
#include "formats/budget_files.h"
#include "formats/planner_files.h"
#include "formats/transaction_files.h"
#include "formats/transaction_records.h"
#include "modules/planner/forecast_screen.h"
#include "tests/support/planner_disk.h"
#include "tests/support/test_machine.h"

namespace {

using testing_support::Outcome;
using testing_support::TestMachine;

// Amounts rise from 1000 to 17813 in steps of 731, so no two transactions are alike.
std::vector<formats::AutoTransaction> twentyFour() {
  std::vector<formats::AutoTransaction> out;
  const formats::AutoKind kinds[] = {formats::AutoKind::Weekly, formats::AutoKind::TwoWeeks,
                                     formats::AutoKind::Monthly, formats::AutoKind::Quarterly,
                                     formats::AutoKind::Yearly};
  for (int n = 0; n < 24; ++n) {
    formats::AutoTransaction a;
    // The five kinds take turns: over 24 entries the first four come five times each and Yearly
    // four times.
    a.schedule.kind = kinds[n % 5];
    a.schedule.dayOfMonth = n % 28 + 1;
    // The next dates are July 1 to 24, all later than the June 15 on which the timed forecast
    // starts.
    a.schedule.next = {2026, 7, n % 28 + 1};
    a.accountId = "CH";
    a.reference = n % 6 == 0 ? "d" : "";
    a.description = "Automatic " + std::to_string(n);
    a.amount = 1000 + 731 * n;
    // The first split takes the whole amount. Entries 0, 6, 12 and 18 get the other reference and
    // code, so the list mixes two sorts of entry.
    a.splits[0] = {a.amount, n % 6 == 0 ? "0101" : "0201"};
    out.push_back(a);
  }
  return out;
}

// A budget disk with 50 plans, and a transaction disk beside it in B.
void putDisks(TestMachine& t) {
  // Only the year is set; titles and amounts keep their defaults, since these benchmarks need the
  // files to be there rather than full.
  core::BudgetData d;
  d.year = "2026";
  t.writeFile('B', "BUCAT.DAT", formats::encodeTitles(d));
  t.writeFile('B', "BUVAL.DAT", formats::encodeAmounts(d.budgetAmounts));
  t.writeFile('B', "ACVAL.DAT", formats::encodeAmounts(d.actualAmounts));
  t.writeFile('B', "YEAR.DAT", formats::encodeYear(d.year));
  formats::PlannerBook book;
  // Plans are numbered from 1 and differ only in number and name. Their ages keep the order now,
  // retirement, horizon: 55, 65, 95.
  for (int n = 1; n <= 50; ++n) {
    core::Plan p;
    p.kind = core::PlanKind::Retirement;
    p.name = "PLAN " + std::to_string(n);
    p.answer = "LASTS PAST AGE 95";
    p.figures[core::retirement::AgeNow] = 55;
    p.figures[core::retirement::AgeRetire] = 65;
    p.figures[core::retirement::AgeHorizon] = 95;
    p.figures[core::retirement::Savings] = 500000;
    p.figures[core::retirement::ReturnBefore] = 6;
    p.figures[core::retirement::ReturnAfter] = 4;
    p.figures[core::retirement::Inflation] = 2.5;
    p.figures[core::retirement::Spending] = 2000;
    p.figures[core::retirement::Spread] = 2;
    book.plans.push_back({n, p});
  }
  const formats::PlannerBytes b = formats::encodePlanner(book);
  testing_support::putPlannerFiles(t, b);
  formats::AutoFile autos;
  const auto list = twentyFour();
  // Slots count from 0, so the 24 entries fill slots 0 to 23.
  for (std::size_t i = 0; i < list.size(); ++i) autos.put(int(i), list[i]);
  testing_support::putCheckingDisk(t, autos);
}

// The keys from the start to a screen, then the module run to that
// screen's first frame; all of it timed.
void firstFrame(benchmark::State& state, const std::string& keys) {
  TestMachine t;
  putDisks(t);
  for (auto _ : state) {
    state.PauseTiming();
    // Set again in each pass, because the run works on the same state and may leave another value
    // there.
    t.state.lastMenu = 2;
    for (char k : keys) {
      // The signs stand for keys: > right, v down, E Enter, Z F3 and F F1. Any other character is
      // typed as itself, so these five cannot be typed as text.
      if (k == '>') t.right();
      else if (k == 'v') t.down();
      else if (k == 'E') t.enter();
      else if (k == 'Z') t.f(3);
      else if (k == 'F') t.f(1);
      else t.type(std::string(1, k));
    }
    state.ResumeTiming();
    // Running out of keys is the wanted end: the module is still open and waiting for input. Any
    // other outcome means that it left before the screen could be measured.
    if (t.run("planner").kind != Outcome::Kind::KeysRanOut) state.SkipWithError("the screen did not open");
    benchmark::DoNotOptimize(t.video());
  }
  // The target is only reported beside the time; nothing here compares the two.
  state.counters["target_ms"] = 10;
}

void BM_PlannerMenuFirstFrame(benchmark::State& state) { firstFrame(state, ""); }
void BM_PlannerListOf50PlansFirstFrame(benchmark::State& state) { firstFrame(state, "EE"); }
void BM_PlannerWorksheetFirstFrame(benchmark::State& state) { firstFrame(state, "EvvvE"); }
void BM_PlannerRetirementAnswerFirstFrame(benchmark::State& state) { firstFrame(state, "EEEZ"); }
// Read as right, Enter three times, the digits 2 and 4 for the months, then Enter three times. The
// chart benchmark below adds F1 to the same path.
void BM_PlannerForecastFirstFrame24Months(benchmark::State& state) { firstFrame(state, ">EEE24EEE"); }
void BM_PlannerForecastChartFirstFrame(benchmark::State& state) { firstFrame(state, ">EEE24EEEF"); }
BENCHMARK(BM_PlannerMenuFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlannerListOf50PlansFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlannerWorksheetFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlannerRetirementAnswerFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlannerForecastFirstFrame24Months)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlannerForecastChartFirstFrame)->Unit(benchmark::kMillisecond);

void BM_RetirementTable40YearsThreeReturns(benchmark::State& state) {
  core::RetirementInputs in;
  // From 45 to 85 is 40 years, split evenly into 20 before retirement at 65 and 20 after it, so
  // both returns are used.
  in.ageNow = 45;
  in.ageRetire = 65;
  in.ageHorizon = 85;
  in.savings = 80000;
  in.contribution = 900;
  in.returnBefore = 6;
  in.returnAfter = 4;
  in.inflation = 2.5;
  in.spending = 3500;
  in.spread = 2;
  // The inputs stay the same, so each pass computes the same table; DoNotOptimize keeps the unused
  // result from being dropped.
  for (auto _ : state) benchmark::DoNotOptimize(core::planRetirement(in));
  state.counters["target_ms"] = 1;
}
BENCHMARK(BM_RetirementTable40YearsThreeReturns)->Unit(benchmark::kMillisecond);

void BM_Forecast24MonthsOf24Automatic(benchmark::State& state) {
  // Built once outside the loop, so the time is the forecast's alone. The account asked for below,
  // CH, is the one every entry carries, so none belongs to another account.
  const auto autos = twentyFour();
  core::BudgetData budget;
  for (auto _ : state)
    benchmark::DoNotOptimize(modules::planner::forecastOf(autos, "CH", 150000, {2026, 6, 15}, 24, 0, &budget));
  state.counters["target_ms"] = 5;
}
BENCHMARK(BM_Forecast24MonthsOf24Automatic)->Unit(benchmark::kMillisecond);

}  // namespace
