// budget plan FOLDER --list | NAME [--csv]: the plans of the budget data
// disk and one plan's answer and table, for scripts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "commands/plan_command.h"
#include "formats/planner_files.h"
#include "tests/support/planner_disk.h"
#include "tests/support/test_machine.h"

namespace {

using testing_support::TestMachine;

// Runs the plan command in-process on a test machine's folder and compares its exit status, output
// and error text with expected strings. Runs go through plan(), which passes the words as
// arguments and reads back two temporary streams. putPlans() supplies the disk, a savings goal and
// a retirement plan encoded into the planner's files. The refusal that expects no ws.inf in drive
// B has to run before putPlans() does.
struct Ran {
  int status;
  std::string out, err;
};

// Takes over the stream and closes it, which also deletes a tmpfile. Without the rewind, reading
// would begin where the command stopped writing and find nothing.
std::string contents(std::FILE* f) {
  std::rewind(f);
  std::string s;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
  std::fclose(f);
  return s;
}

Ran plan(const std::vector<std::string>& words) {
  // The pointers borrow from words, which outlives the call. The first argument is FOLDER, with no
  // program name before it.
  std::vector<const char*> args;
  for (const std::string& w : words) args.push_back(w.c_str());
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const int status = commands::planCommand(int(args.size()), args.data(), out, err);
  return {status, contents(out), contents(err)};
}

void putPlans(TestMachine& t) {
  formats::PlannerBook book;
  core::Plan goal;
  goal.kind = core::PlanKind::Savings;
  goal.name = "Car, new";
  goal.changed = "06-15-2026";
  goal.answer = "833.33 A MONTH";
  goal.figures[core::savings::Goal] = 10000;
  goal.figures[core::savings::TargetMonth] = 6;
  goal.figures[core::savings::TargetYear] = 2027;
  core::Plan retire;
  retire.kind = core::PlanKind::Retirement;
  retire.name = "LATER";
  retire.answer = "RUNS OUT AT AGE 73";
  retire.figures[core::retirement::AgeNow] = 65;
  retire.figures[core::retirement::AgeRetire] = 65;
  retire.figures[core::retirement::AgeHorizon] = 95;
  retire.figures[core::retirement::Savings] = 100000;
  retire.figures[core::retirement::Spending] = 1000;
  // The goal is first in the list but lies in record 2, so a listing in record order would turn
  // the two lines round.
  book.plans = {{2, goal}, {1, retire}};
  const formats::PlannerBytes b = formats::encodePlanner(book);
  testing_support::putPlannerFiles(t, b);
}

TEST(PlanCommand, ListsThePlansAndShowsOneAsTextOrCsv) {
  TestMachine t;
  putPlans(t);
  std::FILE* ini = std::fopen((t.folder / "machine.ini").c_str(), "w");
  // Fixes today: from June 2026 to the target of 06/2027 is 12 months, and 10,000 / 12 gives the
  // 833.33 expected below.
  std::fputs("date = 06-15-2026\n", ini);
  std::fclose(ini);
  const std::string folder = t.folder.string();

  Ran r = plan({folder, "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "SAVINGS GOAL   Car, new                        833.33 A MONTH\n"
            "RETIREMENT     LATER                           RUNS OUT AT AGE 73\n");
  r = plan({folder, "--list", "--csv"});
  EXPECT_EQ(r.out,
            "kind,name,answer,changed\n"
            "SAVINGS GOAL,\"Car, new\",833.33 A MONTH,06-15-2026\n"
            "RETIREMENT,LATER,RUNS OUT AT AGE 73,\n");

  // The name is found whatever its case: the disk holds "Car, new".
  r = plan({folder, "car, NEW"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("MONTHLY CONTRIBUTION NEEDED: 833.33\n"), std::string::npos) << r.out;
  r = plan({folder, "later", "--csv"});
  // Twelve payments of 1,000 leave 88,000 of the 100,000 after year 1. Eight years leave 4,000, so
  // year 9, at age 73, runs out after four payments.
  EXPECT_EQ(r.out.substr(0, 59), "AGE,YEAR,LOW,EXPECTED,HIGH\n65,1,88000.00,88000.00,88000.00\n");
  EXPECT_NE(r.out.find("73,9,RUN OUT,RUN OUT,RUN OUT\n"), std::string::npos);
}

TEST(PlanCommand, RefusesWhatItCannotDo) {
  TestMachine t;
  const std::string folder = t.folder.string();
  struct Case {
    std::vector<std::string> words;
    int status;
    std::string err;
  } const cases[] = {
      {{}, 2, "budget plan: needs a FOLDER; usage: budget plan FOLDER --list [--csv] | NAME [--csv]\n"},
      {{folder}, 2, "budget plan: needs --list or a NAME; usage: budget plan FOLDER --list [--csv] | NAME [--csv]\n"},
      {{folder, "--list", "X"}, 2, "budget plan: needs --list or a NAME; usage: budget plan FOLDER --list [--csv] | NAME [--csv]\n"},
      {{folder, "--year"}, 2, "budget plan: unknown option --year; usage: budget plan FOLDER --list [--csv] | NAME [--csv]\n"},
      {{folder + "/none", "--list"}, 2, "budget plan: no folder " + folder + "/none\n"},
      {{folder, "--list"}, 2, "budget plan: drive B holds no ws.inf: not a budget data disk with the planner's files\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    const Ran r = plan(c.words);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
  putPlans(t);
  t.writeFile('B', "WS.INF", " 9 \r\n");
  EXPECT_EQ(plan({folder, "--list"}).err, "budget plan: drive B: ws.inf HOLDS FEWER THAN 51 NUMBERS\n");
  // Restores the list, so that status 1 comes from the unknown name; the usage and disk errors
  // above give 2.
  putPlans(t);
  EXPECT_EQ(plan({folder, "nobody"}).status, 1);
}

}  // namespace
