// The main program menu, driven as a user does: the menus, the starts of
// the other modules with their disk prompts, Load Another Program and the
// return to the operating system.
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "modules/mainmenu/mainmenu.h"
#include "tests/support/test_machine.h"

namespace {

using testing_support::Outcome;
using testing_support::TestMachine;

// From the menu bar on INIT: opens `menu` and picks its `item`.
TestMachine& choose(TestMachine& t, int menu, int item) {
  // The bar opens on INIT, which is menu 1, with the first item of a menu selected, so one key
  // less than each number is needed: menu 2, item 3 gives Right, Enter, Down, Down, Enter. The
  // keys are only queued here and are played when the test runs the module, so a caller can chain
  // further keys onto the result.
  return t.right(menu - 1).enter().down(item - 1).enter();
}

// Row 2 holds either the menu bar or a prompt. Trailing blanks are kept, so callers trim before
// they compare.
std::string promptLine(const TestMachine& t) { return t.text(2, 3, 77); }

// A text of blanks alone gives an empty string: the search returns npos, npos + 1 wraps to 0, and
// everything from 0 on is erased. The checks that a stretch of the screen is blank depend on this.
// Leading blanks stay.
std::string trimmed(std::string text) {
  return text.erase(text.find_last_not_of(' ') + 1);
}

// Checks both ends of the bar and the help line but not which menu is highlighted, so it holds
// after a return from any menu. Tests that care about the highlight check the attribute
// themselves.
void expectMenuBar(const TestMachine& t) {
  EXPECT_EQ(t.text(1, 66, 14), " Main Program ");
  EXPECT_EQ(t.text(2, 5, 6), " INIT ");
  EXPECT_EQ(t.text(2, 35, 6), " EXIT ");
  EXPECT_EQ(trimmed(t.text(25, 3, 77)), "<← →> SELECT MENU  <Enter> PULL-DOWN MENU");
}

// The user puts the missing file on the drive when a disk prompt asks for
// it, before pressing the key that answers the prompt.
class InsertsDiskWhenAsked : public platform::Console {
 public:
  // The scripted console is held by reference and must outlive this object; the action is owned.
  InsertsDiskWhenAsked(testing_support::ScriptedConsole& keys, std::function<void()> insert)
      : keys_(keys), insert_(std::move(insert)) {}
  std::string prompt;  // the prompt line when the disk went in

  // The screen is looked at before the scripted key is handed over, so the file is already on the
  // drive when the program acts on that key. Only a row 2 that starts with "INSERT " at column 3
  // counts, so questions on the same row do not set off the insertion.
  platform::Key waitKey(const platform::VideoMemory& v) override {
    std::string row2;
    for (int c = 3; c <= 80; ++c) row2 += char(v.character(2, c));
    if (insert_ && row2.rfind("INSERT ", 0) == 0) {
      prompt = trimmed(row2);
      insert_();
      // Clearing the action limits the insertion to the first disk prompt. A later prompt neither
      // repeats it nor replaces the recorded text.
      insert_ = nullptr;
    }
    return keys_.waitKey(v);
  }
  // Polling passes straight through: a disk goes in only when the program stops and waits for a
  // key.
  std::optional<platform::Key> pollKey(const platform::VideoMemory& v) override {
    return keys_.pollKey(v);
  }
  void show(const platform::VideoMemory& v) override { keys_.show(v); }
  void flushTypeAhead() override { keys_.flushTypeAhead(); }
  void tone(int hertz, double ticks) override { keys_.tone(hertz, ticks); }
  void pause(int ms) override { keys_.pause(ms); }
  int colours() const override { return keys_.colours(); }

 private:
  testing_support::ScriptedConsole& keys_;
  std::function<void()> insert_;
};

TEST(MainMenu, OpensOnLastMenuWithItsTableAndClearsTheLoadedBudget) {
  TestMachine t;
  // PRINT is the third menu, so the highlight is expected on it and not on INIT, where a fresh
  // machine opens.
  t.state.lastMenu = 3;
  t.state.budgetLoaded = 1;
  ASSERT_EQ(t.run("mainmenu").kind, Outcome::Kind::KeysRanOut);
  expectMenuBar(t);
  // The 40 columns add up as 4 blanks, INIT in 5 to 10, FUNCTIONS in 13 to 23, PRINT in 26 to 32
  // and EXIT in 35 to 40, with two blanks between the titles. The same starting columns appear in
  // the table of menus below.
  EXPECT_EQ(t.row(2).substr(0, 40), "    " " INIT " "  " " FUNCTIONS " "  " " PRINT " "  " " EXIT ");
  EXPECT_EQ(t.attr(2, 26), 0x70);
  EXPECT_EQ(t.attr(2, 5), 0x07);
  EXPECT_EQ(t.state.budgetLoaded, 0);

  // The column is the left edge of the open box. The items carry their padding, so the length of
  // the first one gives the width of the whole menu.
  struct Menu {
    int number;
    int column;
    std::vector<std::string> items;
  };
  const Menu menus[] = {
      {1, 5,
       {" Initialize Transaction Disk     ", " Initialize Budget Disk          ",
        " Initialize Asset/Liability Disk ", " View Directory                  "}},
      {2, 13, {" Transaction Entry  ", " Budgeting          ", " Assets/Liabilities ", " Financial Planner  "}},
      {3, 26, {" Income Statement ", " Balance Sheet    "}},
      {4, 35, {" Load Another Program ", " Return To System     "}},
  };
  for (const Menu& m : menus) {
    SCOPED_TRACE(m.number);
    // Each menu gets a new machine, because a run uses up its keys and leaves the screen and the
    // state changed.
    TestMachine open;
    open.right(m.number - 1).enter();
    ASSERT_EQ(open.run("mainmenu").kind, Outcome::Kind::KeysRanOut);
    for (std::size_t i = 0; i < m.items.size(); ++i)
      EXPECT_EQ(open.text(4 + int(i), m.column + 1, int(m.items[i].size())), m.items[i]);
    // The box is one blank wider than the items on each side.
    EXPECT_EQ(open.attr(3, m.column), 0x70);
    // For INIT the items are 33 wide, so the box runs from column 5 to 5 + 33 + 1 = 39, and column
    // 40 must be back in the normal attribute.
    EXPECT_EQ(open.attr(3, m.column + int(m.items[0].size()) + 1), 0x70);
    EXPECT_EQ(open.attr(3, m.column + int(m.items[0].size()) + 2), 0x07);
  }
}

TEST(MainMenu, StartsTheSuiteModulesWithTheirHandOverValues) {
  struct Case {
    const char* what;
    int menu, item;
    const char* answer;  // to the Budgeting question
    const char* module;
    int lastMenu, lastItem;
  };
  // The values handed over are not simply the menu and item picked: Budgeting answered with N
  // hands over menu 1 although it was picked from menu 2, while Y hands over 2. The item stays 2
  // in both cases.
  const Case cases[] = {
      {"Initialize Transaction Disk", 1, 1, "", "diskinit", 1, 1},
      {"Initialize Budget Disk", 1, 2, "", "diskinit", 1, 2},
      {"Initialize Asset/Liability Disk", 1, 3, "", "diskinit", 1, 3},
      {"Budgeting, update actual amounts", 2, 2, "Y", "budpost", 2, 2},
      {"Budgeting, lower-case y", 2, 2, "y", "budpost", 2, 2},
      {"Budgeting without the update", 2, 2, "N", "budmenu", 1, 2},
      {"Budgeting, lower-case n", 2, 2, "n", "budmenu", 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestMachine t;
    // Set beforehand so that the 0 expected at the end shows the menu cleared it.
    t.state.budgetLoaded = 1;
    // The INIT rows have an empty answer, which queues no key, so those modules must start without
    // a question.
    choose(t, c.menu, c.item).type(c.answer);
    Outcome out = t.run("mainmenu");
    ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
    EXPECT_EQ(out.module, c.module);
    EXPECT_EQ(out.state.lastMenu, c.lastMenu);
    EXPECT_EQ(out.state.lastItem, c.lastItem);
    EXPECT_EQ(out.state.budgetLoaded, 0);
  }
}

// The suite's other volumes are not on the program disk: their items ask
// for their disk until Esc; with the file there they start.
TEST(MainMenu, OutsideModulesAskForTheirDiskUntilEsc) {
  // The last two fields differ only for planner, which is handed menu 1, while Esc must leave the
  // user on menu 2, where the item was picked.
  struct Case {
    int menu, item;
    const char* module;
    const char* prompt;
    int lastMenuHanded;
    int lastMenuAfterEsc;
  };
  const Case cases[] = {
      {2, 1, "ledger", "INSERT PROGRAM DISK 2 IN DRIVE A AND PRESS THE ENTER KEY", 2, 2},
      {2, 3, "worth", "INSERT PROGRAM DISK 2 IN DRIVE A AND PRESS THE ENTER KEY", 2, 2},
      {2, 4, "planner", "INSERT PROGRAM DISK 3 IN DRIVE A AND PRESS THE ENTER KEY", 1, 2},
      {3, 1, "income", "INSERT PROGRAM DISK 3 IN DRIVE A AND PRESS THE ENTER KEY", 3, 3},
      {3, 2, "balance", "INSERT PROGRAM DISK 3 IN DRIVE A AND PRESS THE ENTER KEY", 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    TestMachine t;
    // Enter and then another key both try again without the disk, so the run must end still
    // waiting at the same prompt.
    choose(t, c.menu, c.item).enter().type("x");
    ASSERT_EQ(t.run("mainmenu").kind, Outcome::Kind::KeysRanOut);
    EXPECT_EQ(trimmed(promptLine(t)), c.prompt);
    EXPECT_EQ(trimmed(t.text(25, 3, 77)), "<Esc> MENU");

    TestMachine esc;
    choose(esc, c.menu, c.item).enter().esc();
    Outcome out = esc.run("mainmenu");
    ASSERT_EQ(out.kind, Outcome::Kind::KeysRanOut);
    expectMenuBar(esc);
    // The prompt reaches column 58 but the bar ends at column 40, so any remains of the prompt
    // would show up here.
    EXPECT_EQ(trimmed(esc.text(2, 42, 38)), "");
    EXPECT_EQ(esc.state.lastMenu, c.lastMenuAfterEsc);

    TestMachine there;
    // With the file on the drive no prompt may come, so no key is queued beyond the choice itself.
    there.writeFile('A', std::string(c.module) + ".mdl", "module\n");
    choose(there, c.menu, c.item);
    out = there.run("mainmenu");
    ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
    EXPECT_EQ(out.module, c.module);
    EXPECT_EQ(out.state.lastMenu, c.lastMenuHanded);
  }
}

TEST(MainMenu, HotKeysWorkAtTheDiskPromptAfterAFailedStart) {
  TestMachine t;
  // F7 is pressed while the prompt waits. The box it opens must appear without wiping the prompt
  // in row 2.
  choose(t, 2, 1).f(7);
  ASSERT_EQ(t.run("mainmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(5, 15, 17), "┌───────────────┐");
  EXPECT_EQ(trimmed(promptLine(t)), "INSERT PROGRAM DISK 2 IN DRIVE A AND PRESS THE ENTER KEY");
}

// Counts the start attempts; the starts themselves are the test machine's.
class CountingLauncher : public common::Launcher {
 public:
  // The wrapped launcher is held by reference and must outlive this one.
  explicit CountingLauncher(common::Launcher& base) : base_(base) {}
  int starts = 0;

  platform::DosError startModule(common::Session& s, const std::string& name) override {
    // Counted before the call, because a successful start leaves by an exception and a later
    // increment would be skipped. Failed attempts count as well.
    ++starts;
    return base_.startModule(s, name);
  }
  platform::DosError runProgram(common::Session& s, const std::string& fileName) override {
    return base_.runProgram(s, fileName);
  }
  [[noreturn]] void exitToSystem(common::Session& s) override {
    base_.exitToSystem(s);
    std::abort();  // the base never returns either
  }

 private:
  common::Launcher& base_;
};

TEST(MainMenu, RetryAfterTheDiskIsInsertedHandsOverTheSameValues) {
  struct Case {
    const char* module;
    int menu, item;
    const char* prompt;
    int startsBeforePrompt;  // the INIT items probe diskinit.mdl first
    int lastMenu, lastItem;
  };
  // The planner row makes one failed start before its prompt and a second after it, and the second
  // must still carry menu 1. The diskinit row makes none before the prompt and one after.
  const Case cases[] = {
      {"diskinit", 1, 2, "INSERT PROGRAM DISK 1 IN DRIVE A AND PRESS THE ENTER KEY", 0, 1, 2},
      {"planner", 2, 4, "INSERT PROGRAM DISK 3 IN DRIVE A AND PRESS THE ENTER KEY", 1, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    TestMachine t;
    const std::string file = std::string(c.module) + ".mdl";
    t.removeModule(c.module);
    CountingLauncher launcher(t.launcher());
    // Stays -1 if no disk prompt ever came, which matches neither expected count.
    int startsAtPrompt = -1;
    InsertsDiskWhenAsked console(t.console, [&] {
      startsAtPrompt = launcher.starts;
      t.writeFile('A', file, "module\n");
    });
    // The machine is rebuilt around the wrapping console, and this must come before the session
    // takes its reference to the machine. Keys queued on t still arrive, since the wrapper
    // forwards to the console of t.
    t.machine.emplace(t.folder, t.config, console);
    choose(t, c.menu, c.item).enter();
    common::Session s(*t.machine, t.state, launcher, modules::mainmenu::kTraits);
    try {
      // Run directly and not through the test machine, so that the session uses the counting
      // launcher. A successful start ends the menu by an exception, so an ordinary return is a
      // failure.
      modules::mainmenu::run(s);
      ADD_FAILURE() << "the menu returned";
    } catch (const testing_support::ModuleStarted& started) {
      EXPECT_EQ(started.name, c.module);
      EXPECT_EQ(started.state.lastMenu, c.lastMenu);
      EXPECT_EQ(started.state.lastItem, c.lastItem);
    }
    EXPECT_EQ(console.prompt, c.prompt);
    EXPECT_EQ(startsAtPrompt, c.startsBeforePrompt);
    // One more attempt than at the prompt: the retry starts the module once and does not repeat
    // the choice from the beginning.
    EXPECT_EQ(launcher.starts, c.startsBeforePrompt + 1);
  }
}

TEST(MainMenu, BudgetingAsksAgainOnOtherKeysAndEscLeavesIt) {
  TestMachine t;
  // None of these keys is Y, N or Esc, so the question must still be on the screen when they run
  // out.
  choose(t, 2, 2).type("x5").enter().press(platform::keys::kDown);
  ASSERT_EQ(t.run("mainmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(2, 3, 43), " DO YOU WANT TO UPDATE ACTUAL AMOUNTS?(Y/N)");
  EXPECT_EQ(trimmed(t.text(25, 3, 77)), "<Esc> MENU");

  TestMachine esc;
  choose(esc, 2, 2).type("x").esc();
  ASSERT_EQ(esc.run("mainmenu").kind, Outcome::Kind::KeysRanOut);
  expectMenuBar(esc);
  // Column 13 is where FUNCTIONS begins, so the highlight is back on the menu the question came
  // from.
  EXPECT_EQ(esc.attr(2, 13), 0x70);
  EXPECT_EQ(esc.state.lastMenu, 2);

  // Esc at the disk prompt for budmenu puts the menu back to FUNCTIONS.
  TestMachine missing;
  missing.removeModule("budmenu");
  // The answer n hands menu 1 to budmenu, so a final value of 2 shows that giving up the start
  // also takes that value back.
  choose(missing, 2, 2).type("n").esc();
  ASSERT_EQ(missing.run("mainmenu").kind, Outcome::Kind::KeysRanOut);
  expectMenuBar(missing);
  EXPECT_EQ(missing.state.lastMenu, 2);
}

TEST(MainMenu, LoadAnotherProgramAsksForANameInTheAlertField) {
  TestMachine t;
  choose(t, 4, 1);
  ASSERT_EQ(t.run("mainmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(2, 2, 34), " WHAT IS THE NAME OF THE PROGRAM? ");
  EXPECT_EQ(t.attr(2, 35), 0x07);
  // The question covers columns 2 to 35, and the field is the 14 columns from 36 to 49 in bright
  // white on red, with the normal attribute on both sides.
  for (int c = 36; c <= 49; ++c) EXPECT_EQ(t.attr(2, c), 0x4F) << c;
  EXPECT_EQ(t.attr(2, 50), 0x07);
  EXPECT_EQ(trimmed(t.text(25, 3, 77)), "<Esc> MENU");

  // The mono rule follows the colour setting alone, not the adapter.
  platform::MachineConfig mono = TestMachine::defaultConfig();
  mono.display = platform::MachineConfig::Display::Mono;
  TestMachine onMono(mono);
  choose(onMono, 4, 1);
  ASSERT_EQ(onMono.run("mainmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(onMono.attr(2, 40), 0x4F);
}

TEST(MainMenu, LoadAnotherProgramRefusesEmptyNamesAndDrives) {
  const char* names[] = {"", "   ", "a:tool", "b:", ":"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    TestMachine t;
    // The file exists, so "a:tool" is refused for its drive letter and not because nothing was
    // found.
    t.writeFile('A', "tool", "#!/bin/sh\n");
    choose(t, 4, 1).type(name).enter();
    ASSERT_EQ(t.run("mainmenu").kind, Outcome::Kind::KeysRanOut);
    // Asked again, the field blank; no disk prompt came.
    EXPECT_EQ(t.text(2, 3, 32), "WHAT IS THE NAME OF THE PROGRAM?");
    EXPECT_EQ(t.text(2, 37, 12), std::string(12, ' '));
  }
}

TEST(MainMenu, LoadAnotherProgramRunsAFileOfTheProgramDrive) {
  TestMachine t;
  t.writeFile('A', "TOOL.EXE", "#!/bin/sh\n");
  choose(t, 4, 1).type("tool.exe").enter();
  ASSERT_EQ(t.run("mainmenu").kind, Outcome::Kind::KeysRanOut);
  // The disk prompt comes even though the file is already on the drive, since a program is looked
  // for only after the prompt is answered.
  EXPECT_EQ(trimmed(promptLine(t)), "INSERT YOUR PROGRAM IN DRIVE A AND PRESS THE ENTER KEY");

  TestMachine run;
  run.writeFile('A', "TOOL.EXE", "#!/bin/sh\n");
  // A blank answers the disk prompt as well as Enter does. The name was typed in lower case, yet
  // the program reported is the upper-case file.
  choose(run, 4, 1).type("tool.exe").enter().type(" ");
  Outcome out = run.run("mainmenu");
  ASSERT_EQ(out.kind, Outcome::Kind::RanProgram);
  EXPECT_EQ(out.module, "TOOL.EXE");
}

TEST(MainMenu, ProgramNotFoundForMissingFilesPathsAndControlCharacters) {
  const std::string names[] = {"nothere.exe", "../A/tool", "/bin/sh", "A/tool", std::string("\x01\x02", 2)};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    TestMachine t;
    // Both drives hold the file, so the names with a path in them fail because of the path and not
    // because the file is missing.
    t.writeFile('A', "tool", "#!/bin/sh\n");
    t.writeFile('B', "tool", "#!/bin/sh\n");
    // The first Enter ends the name and the second answers the disk prompt; only then does the
    // message appear.
    choose(t, 4, 1).type(name).enter().enter();
    ASSERT_EQ(t.run("mainmenu").kind, Outcome::Kind::KeysRanOut);
    EXPECT_EQ(trimmed(promptLine(t)), "PROGRAM NOT FOUND - PRESS ANY KEY TO CONTINUE");
    ASSERT_EQ(t.tones().size(), 1u);
    EXPECT_EQ(t.tones()[0].hertz, 440);
    EXPECT_EQ(t.tones()[0].ticks, 10);
  }

  // Any key asks for a name again; Esc goes back to the menu bar.
  TestMachine again;
  choose(again, 4, 1).type("nothere").enter().enter().type("x");
  ASSERT_EQ(again.run("mainmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(again.text(2, 3, 32), "WHAT IS THE NAME OF THE PROGRAM?");

  TestMachine esc;
  // One Esc at the message is enough: it goes straight to the bar without stopping at the
  // question.
  choose(esc, 4, 1).type("nothere").enter().enter().esc();
  ASSERT_EQ(esc.run("mainmenu").kind, Outcome::Kind::KeysRanOut);
  expectMenuBar(esc);
}

TEST(MainMenu, ReturnToSystemNeedsYesAndTheProgramDisk) {
  TestMachine yes;
  choose(yes, 4, 2).type("y");
  EXPECT_EQ(yes.run("mainmenu").kind, Outcome::Kind::ExitedToSystem);

  // Any key other than Y counts as no. Unlike the Budgeting question, x does not bring this one up
  // again.
  for (const char* answer : {"N", "\x1b", "x"}) {
    SCOPED_TRACE(answer);
    TestMachine no;
    // With diskinit.mdl gone, a refusal must still reach the bar, which shows that the program
    // disk is asked for only after a yes.
    no.removeModule("diskinit");
    choose(no, 4, 2).type(answer);
    ASSERT_EQ(no.run("mainmenu").kind, Outcome::Kind::KeysRanOut);
    expectMenuBar(no);
    EXPECT_EQ(trimmed(no.text(2, 42, 38)), "");
  }

  // Without diskinit.mdl the disk prompt repeats until Esc.
  TestMachine missing;
  missing.removeModule("diskinit");
  choose(missing, 4, 2).type("Y").enter().enter();
  ASSERT_EQ(missing.run("mainmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(promptLine(missing)), "INSERT PROGRAM DISK 1 IN DRIVE A AND PRESS THE ENTER KEY");

  TestMachine abandoned;
  abandoned.removeModule("diskinit");
  choose(abandoned, 4, 2).type("Y").esc();
  ASSERT_EQ(abandoned.run("mainmenu").kind, Outcome::Kind::KeysRanOut);
  expectMenuBar(abandoned);

  TestMachine inserted;
  inserted.removeModule("diskinit");
  InsertsDiskWhenAsked console(inserted.console,
                               [&] { inserted.writeFile('A', "diskinit.mdl", "module\n"); });
  inserted.machine.emplace(inserted.folder, inserted.config, console);
  // The Enter is handed over only after the wrapper has written the file, so the retry finds it
  // and the exit goes through.
  choose(inserted, 4, 2).type("y").enter();
  EXPECT_EQ(inserted.run("mainmenu").kind, Outcome::Kind::ExitedToSystem);
}

TEST(MainMenu, ViewDirectoryListsTheChosenDrive) {
  TestMachine t;
  t.writeFile('B', "memo.dat", "");
  choose(t, 1, 4).type("b");
  ASSERT_EQ(t.run("mainmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(4, 20, 38), "DIRECTORY OF DISK CURRENTLY IN DRIVE B");
  EXPECT_NE(t.screen().find("MEMO"), std::string::npos);

  TestMachine back;
  choose(back, 1, 4).type("b").esc();
  ASSERT_EQ(back.run("mainmenu").kind, Outcome::Kind::KeysRanOut);
  expectMenuBar(back);
  // Row 4 held the title of the listing, so a blank row shows that the listing was cleared away.
  EXPECT_EQ(trimmed(back.row(4)), "");
}

}  // namespace
