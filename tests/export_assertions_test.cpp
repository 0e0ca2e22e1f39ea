// A reconciliation kept on the disk goes into the exported journal as a
// balance assertion that hledger and ledger check: the journal verifies
// itself, and a tampered one is refused.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/register_fixture.h"
#include "tests/support/shell.h"

namespace {

using namespace register_fixture;
namespace fs = std::filesystem;
using testing_support::slurp;
using testing_support::shell;
using testing_support::have;
using testing_support::Ran;

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
}

TEST(ExportAssertions, TheReconciliationIsABalanceAssertionBothToolsCheck) {
  if (!have("hledger") || !have("ledger")) GTEST_SKIP() << "hledger and ledger are not installed";
  TestMachine t;
  writeDisk(t, {record(fields("CH", "d", "060126", "Salary", 250000, "0101")),
                record(fields("CH", "101", "060226", "Rent", 95000, "0201")),
                record(fields("CH", "102", "061026", "Power", 8000, "0302")),
                record(fields("CH", "", "061526", "Late shop", 1500, "0401")),
                record(fields("CH", "", "062026", "Shop", 2000, "0401"))});
  // Reconciled by keys: the salary and the rent cleared, the power outstanding.
  choose(fromMainMenu(t), 2, 5).enter().enter().type("2550").enter().type("  ").f(2);
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  ASSERT_EQ(t.readFile('B', "RECONCIL.TXT"), "CH 2026-06-15 255000 245500\r\n");

  const fs::path scratch = t.folder / "scratch";
  Ran r = shell(std::string(BUILD_DIR) + "/bin/budget export '" + t.folder.string() + "' --journal", scratch);
  ASSERT_EQ(r.status, 0) << r.err;
  // At the end of its day: after the late shop of the 15th, before the 20th.
  const std::string assertion =
      "2026-06-15 Reconciled with the bank  ; statement balance $2550.00, outstanding $-95.00\n"
      "    Assets:Checking  $0 = $2455.00\n";
  ASSERT_NE(r.out.find(assertion), std::string::npos) << r.out;
  EXPECT_LT(r.out.find("Late shop"), r.out.find(assertion));
  EXPECT_GT(r.out.find("2026-06-20"), r.out.find(assertion));

  const fs::path journal = scratch / "june.journal";
  for (bool tampered : {false, true}) {
    std::string text = r.out;
    if (tampered) {
      // The rent made smaller on both sides: still balanced, no longer the bank's.
      replaceAll(text, "$-950.00", "$-905.00");
      replaceAll(text, "$950.00", "$905.00");
    }
    std::ofstream(journal, std::ios::binary) << text;
    for (const std::string& check : {"hledger -f '" + journal.string() + "' check",
                                     "ledger -f '" + journal.string() + "' balance"}) {
      Ran tool = shell(check, scratch);
      if (!tampered) {
        EXPECT_EQ(tool.status, 0) << check << "\n" << tool.err << "\n" << text;
        EXPECT_EQ(tool.err, "") << check;
      } else {
        EXPECT_NE(tool.status, 0) << check << "\n" << text;
        EXPECT_NE(tool.err.find("ssertion"), std::string::npos) << check << "\n" << tool.err;
      }
    }
  }
}

}  // namespace
