// Working an account's balance back over its carried records and forward
// again.
#include <gtest/gtest.h>

#include "modules/diskinit/carry_over.h"

namespace {

using modules::diskinit::CarryOver;

// Lays out a 128-byte record: account 01 at offset 1, a five-character reference at 3 and the
// cents right-aligned in seven at 44. The amount must print in at most seven characters, or the
// padding length would wrap.
std::string record(const std::string& ref, long cents) {
  std::string r(128, ' ');
  r.replace(1, 2, "01");
  r.replace(3, 5, (ref + "     ").substr(0, 5));
  std::string amount = std::to_string(cents);
  r.replace(44, 7, std::string(7 - amount.size(), ' ') + amount);
  return r;
}

TEST(DiskinitCarryOver, BalancesGoBackOverTheCarriedRecordsAndForwardAgain) {
  struct Case {
    const char* stored;  // the account's 10-character balance field
    std::vector<std::pair<std::string, long>> records;
    std::vector<std::string> balances;  // transferred balance, then each record
  };
  // Going forward, d and b add and c subtracts. In the second case 100000 is worked back to
  // 102000, then runs 99500, 99600, 100000. The fourth goes back to -4000, which is written as
  // zero, yet the next balance is the correct 1000, so the sign is kept in the reckoning. A stored
  // balance that cannot be read counts as zero.
  const std::vector<Case> cases = {
      {"0001000.00", {{"d0001", 5000}}, {"    95000", "   100000"}},
      {"0001000.00", {{"c0001", 2500}, {"b", 100}, {"d7", 400}}, {"   102000", "    99500", "    99600", "   100000"}},
      {"0000000.00", {{"c0001", 500}}, {"      500", "      000"}},
      {"0000010.00", {{"d0001", 5000}}, {"      000", "     1000"}},
      {"0000010.00", {}, {"     1000"}},
      {"-000012.00", {}, {"      000"}},
      {"0000ab0.00", {{"c0001", 300}}, {"      300", "      000"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> accounts(15, std::string(146, ' '));
    accounts[0].replace(0, 2, "01");
    accounts[0].replace(136, 10, (std::string(c.stored) + "          ").substr(0, 10));
    CarryOver carry(accounts, "061526");
    for (std::size_t i = 0; i < c.records.size(); ++i)
      carry.offer(int(i) + 1, record(c.records[i].first, c.records[i].second));
    std::vector<std::string> out = carry.newRecords();
    // The transferred balance comes first, so there is one record more than was offered, even when
    // none was.
    ASSERT_EQ(out.size(), c.balances.size()) << c.stored;
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i].substr(51, 9), c.balances[i]) << c.stored << " " << i;
    EXPECT_EQ(carry.carried().size(), c.records.size());
  }
}

}  // namespace
