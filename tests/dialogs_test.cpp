// The dialogues of the prompt line every module shares: the yes/no question
// and the disk prompt with its retry.
#include <gtest/gtest.h>

#include "common/prompts.h"
#include "tests/started_machine.h"

namespace {

using testing_support::StartedMachine;

TEST(YesNoQuestion, TakesYAndNInEitherCaseAndEsc) {
  struct Case {
    const char* keys;  // typed before Enter-free answers; "\x1B" is Esc
    bool otherKeysMeanNo;
    common::Answer answer;
  };
  const Case cases[] = {
      {"y", false, common::Answer::Yes},   {"N", false, common::Answer::No},
      {"xqY", false, common::Answer::Yes}, {"x", true, common::Answer::No},
      {"Y", true, common::Answer::Yes},
  };
  for (const Case& c : cases) {
    StartedMachine t;
    t.type(c.keys);
    EXPECT_EQ(common::askYesNo(t.s, "SURE?(Y/N)", {"<Esc> MENU", c.otherKeysMeanNo}), c.answer) << c.keys;
    EXPECT_EQ(t.text(2, 3, 10), "SURE?(Y/N)") << c.keys;
    EXPECT_EQ(t.text(25, 3, 10), "<Esc> MENU");
  }
  StartedMachine t;
  t.esc();
  EXPECT_EQ(common::askYesNo(t.s, "SURE?(Y/N)", {.otherKeysMeanNo = true}), common::Answer::Escape);
}

TEST(DiskPrompt, AsksAfterEachFailureUntilTheTrySucceedsOrEsc) {
  StartedMachine t;
  int tries = 0;
  t.enter().enter();
  const common::DiskRequest request{.disk = "YOUR BUDGET DATA DISK", .drive = 'B', .keyLine = "<Esc> MENU"};
  EXPECT_TRUE(common::withDiskPrompt(t.s, request, [&] { return ++tries == 3; }));
  EXPECT_EQ(tries, 3);
  EXPECT_EQ(t.text(2, 3, 53), "INSERT YOUR BUDGET DATA DISK IN DRIVE B AND PRESS THE");

  tries = 0;
  t.enter().esc();
  EXPECT_FALSE(common::withDiskPrompt(t.s, request, [&] { return ++tries > 5; }));
  EXPECT_EQ(tries, 2);

  // Not escapable: Esc is a key like another; asked first where told so.
  tries = 0;
  t.esc();
  common::DiskRequest first = request;
  first.escapable = false;
  first.first = common::Retry::AfterDiskPrompt;
  EXPECT_TRUE(common::withDiskPrompt(t.s, first, [&] { return ++tries == 1; }));
  EXPECT_EQ(tries, 1);
}

}  // namespace
