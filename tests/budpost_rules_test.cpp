// The field readers of the transfer and its group rules, read in place,
// and a disk longer than one read of the pass.
#include <gtest/gtest.h>

#include "modules/budpost/transfer_rules.h"
#include "tests/budpost_disk_test.h"

namespace {

using namespace budpost_test;
using modules::budpost::GroupKind;
using testing_support::Outcome;

TEST(BudpostRules, FieldNumberAllowsBlanksAroundAndOneLeadingMinusOnly) {
  const std::vector<std::pair<std::string, std::optional<long>>> cases = {
      {"   1234", 1234},  {"1234   ", 1234},    {"  12   ", 12},      {"0000000", 0},
      {"  -1234", -1234}, {"-  1234", {}},      {"--12", {}},          {"+12", {}},
      {"12-", {}},        {"1 2", {}},          {"  12a45", {}},       {"       ", {}},
      {"-", {}},          {"", {}},             {"\xB5" "1", {}},      {std::string("1\0", 2), {}},
      {std::string(15, '9'), 999999999999999L}, {std::string(16, '1'), {}},
      {"-" + std::string(15, '9'), -999999999999999L},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(formats::fieldNumber(text), value) << '"' << text << '"';
}

// The two-digit shortcut of dates and index codes gives what the full rules
// give, for every pair of bytes.
TEST(BudpostRules, TwoByteReaderAgreesWithTheFullRulesOnEveryField) {
  for (int first = 0; first < 256; ++first)
    for (int second = 0; second < 256; ++second) {
      const char bytes[2] = {char(first), char(second)};
      const std::string_view f(bytes, 2);
      ASSERT_EQ(modules::budpost::twoByteNumber(f), formats::fieldNumber(f)) << first << ' ' << second;
    }
}

TEST(BudpostRules, GroupsByAmountAndIndexCode) {
  struct Case {
    std::string amount, code;
    GroupKind kind;
    long cents;
  };
  const std::vector<Case> cases = {
      {"  12345", "0302", GroupKind::Transferable, 12345},
      {"   -500", "0101", GroupKind::Transferable, -500},
      {"    000", "1501", GroupKind::Empty, 0},
      {"       ", "x302", GroupKind::Empty, 0},
      {"-   500", "0302", GroupKind::NonTransferable, 0},
      {"  12a45", "0302", GroupKind::NonTransferable, 0},
      {"    100", "2001", GroupKind::Skipped, 100},
      {"    100", "3999", GroupKind::Skipped, 100},
      {"    100", "1501", GroupKind::NonTransferable, 100},
      {"    100", "4001", GroupKind::NonTransferable, 100},
      {"    100", "0005", GroupKind::NonTransferable, 100},
      {"    100", "1400", GroupKind::NonTransferable, 100},
      {"    100", "1411", GroupKind::NonTransferable, 100},
      {"    100", " 3 2", GroupKind::Transferable, 100},
      {"    100", "03x2", GroupKind::NonTransferable, 100},
  };
  for (const Case& c : cases) {
    const auto d = modules::budpost::decideGroup({c.amount, c.code});
    EXPECT_EQ(d.kind, c.kind) << c.amount << c.code;
    EXPECT_EQ(d.cents, c.cents) << c.amount << c.code;
  }
}

// The pass reads the file a block of records at a time: records on either
// side of a block's edge keep their numbers in the list and their amounts.
TEST(BudpostRules, RecordsAcrossTheReadBlocksKeepTheirNumbersAndAmounts) {
  TestMachine t;
  startedFromBudgetMenu(t);
  Disk d;
  d.transactions.assign(1100, spending(1, "0401"));
  for (int n : {512, 513, 1025}) d.transactions[std::size_t(n - 1)] = spending(100, "1501");
  writeDisk(t, d);
  acceptAccountsAndYear(t);
  t.type("Y").type("Y").type("N");
  Outcome out = t.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.state.budget.actual(4, 6, 1), 10.97f);
  const std::string printed = t.printed(1);
  for (int n : {512, 513, 1025})
    EXPECT_NE(printed.find(listed(n, "    1.00", "1501") + "\r\n"), std::string::npos) << n;
}

}  // namespace
