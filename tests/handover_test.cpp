// The shared state crosses a module change bit for bit, and a damaged or
// foreign hand-over is refused whole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "common/handover.h"
#include "common/suite_tables.h"

namespace {

// Builds a block with values that a careless encoding would spoil: a negative number, quotes
// inside a title, leading blanks and unusual floats. The tables are filled first so that the
// values set afterwards stand.
common::HandOver sample() {
  common::HandOver h;
  common::fillSuiteTables(h.state);
  h.state.lastMenu = 4;
  h.state.lastItem = -2;
  h.state.budgetLoaded = 1;
  h.state.calcResult = "  3.14159";
  h.state.budget.title(3, 2) = "Rent, \"main\"";
  h.state.budget.budget(14, 12, 10) = 123456.78f;
  // Negative zero compares equal to plain zero, and a NaN is unequal even to itself, so the test
  // has to compare these amounts by their bytes.
  h.state.budget.actual(1, 1, 1) = -0.0f;
  h.state.budget.actual(2, 3, 4) = std::nanf("");
  h.state.budget.year = "2026";
  h.machineFolder = "/home/user/budget";
  h.config.printers[0] = {platform::PrinterTarget::Kind::Pipe, "lp -d office"};
  h.config.date = "01-02-2026";
  h.video.set(3, 4, 0xC4, 0x4F);
  h.video.cursor = {7, 9, true};
  h.terminal.active = true;
  h.terminal.original = {1, 2, 3, 0, 255};
  h.terminal.shownKnown = true;
  return h;
}

TEST(HandOver, ArrivesBitForBit) {
  common::HandOver h = sample();
  std::string bytes = common::encodeHandOver(h);
  common::HandOver back;
  std::string error;
  // Stops the test here on failure, since the checks below mean nothing without a decoded block.
  ASSERT_TRUE(common::decodeHandOver(bytes, back, error)) << error;
  // Every amount keeps its exact bits, a NaN and a negative zero included.
  EXPECT_EQ(std::memcmp(back.state.budget.actualAmounts.data(), h.state.budget.actualAmounts.data(),
                        sizeof(float) * core::kAmounts),
            0);
  // Encoding the result again also covers encoded fields that have no check of their own here. It
  // needs equal states to give equal bytes.
  EXPECT_EQ(common::encodeHandOver(back), bytes);
  EXPECT_EQ(back.state.budget.title(3, 2), "Rent, \"main\"");
  EXPECT_EQ(back.video.bytes, h.video.bytes);
  EXPECT_EQ(back.video.cursor.column, 9);
  EXPECT_EQ(back.config.printers[0].value, "lp -d office");
  EXPECT_EQ(back.terminal.original, h.terminal.original);
}

TEST(HandOver, DamagedOrForeignBlocksAreRefusedWhole) {
  std::string bytes = common::encodeHandOver(sample());
  common::HandOver untouched;
  untouched.machineFolder = "unchanged";
  // Decodes into a fresh copy of the marked block and returns true on refusal. A refusal must also
  // give an error text and leave the folder name in the output alone.
  auto refused = [&](std::string b) {
    common::HandOver out = untouched;
    std::string error;
    bool ok = common::decodeHandOver(b, out, error);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(out.machineFolder, "unchanged");
    return !ok;
  };
  EXPECT_TRUE(refused(""));
  EXPECT_TRUE(refused("garbage that is not a hand-over at all"));
  // One byte too few and one too many are both refused, so the length has to match exactly.
  EXPECT_TRUE(refused(bytes.substr(0, bytes.size() - 1)));
  EXPECT_TRUE(refused(bytes + "x"));
  for (std::size_t at : {std::size_t(9), std::size_t(30), bytes.size() / 2, bytes.size() - 1}) {
    std::string flipped = bytes;
    // The exclusive or flips a single bit, so the byte is certain to differ whatever it held.
    flipped[at] = char(flipped[at] ^ 0x10);
    EXPECT_TRUE(refused(flipped)) << at;
  }
}

}  // namespace
