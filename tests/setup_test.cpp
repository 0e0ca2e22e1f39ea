// The configuration program: the panel, the defaults, Modify and Store,
// and its command line.
#include <sys/wait.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "setup/setup_program.h"
#include "tests/support/test_machine.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TestMachine;

// Runs the configuration program on a simulated machine and judges it by what it leaves behind. A
// test queues keys and perhaps writes a cnfg.lx1, runSetup drives the program to its end, and the
// checks then read the screen, the tones and the stored file from the same TestMachine. A run that
// ends for want of keys stops where the program waits for the next one, so the screen of that
// moment can be examined; the other ending means the program was left.
enum class Ended { KeysRanOut, ReturnedToDos };

// Each call opens a new session, so calling it twice on one machine starts the program again over
// the same folder, which is how the read-back test works.
Ended runSetup(TestMachine& t) {
  common::Session s = t.session(setup::kTraits);
  try {
    // A plain return and SystemExited both end in ReturnedToDos; KeysExhausted alone is told
    // apart.
    setup::run(s);
  } catch (const testing_support::KeysExhausted&) {
    return Ended::KeysRanOut;
  } catch (const testing_support::SystemExited&) {
  }
  return Ended::ReturnedToDos;
}

// Binary mode keeps each \r as written. The temporary stream closes at the end of the statement,
// so the file is complete before the program starts.
void writeConfiguration(TestMachine& t, const std::string& bytes) {
  std::ofstream(t.folder / "cnfg.lx1", std::ios::binary) << bytes;
}

// A file that cannot be opened gives an empty string, so a comparison with the expected bytes
// fails instead of throwing.
std::string storedConfiguration(TestMachine& t) {
  std::ifstream in(t.folder / "cnfg.lx1", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The four values as the panel shows them, each between its blanks.
struct Shown {
  std::string programDrive, dataDrive, colour, printer;
};
// The arguments are row, column and length. The fields start at different columns but share their
// right edge: 65+3, 63+5 and 61+7 all make 68, so each ends in column 67.
Shown shownValues(const TestMachine& t) {
  return {t.text(13, 65, 3), t.text(15, 65, 3), t.text(17, 63, 5), t.text(19, 61, 7)};
}

void expectShown(const TestMachine& t, const Shown& want) {
  Shown got = shownValues(t);
  EXPECT_EQ(got.programDrive, want.programDrive);
  EXPECT_EQ(got.dataDrive, want.dataDrive);
  EXPECT_EQ(got.colour, want.colour);
  EXPECT_EQ(got.printer, want.printer);
}

// No key is queued, so the run stops at the first wait for a command and the untouched panel can
// be checked.
TEST(Setup, PanelFrameAndCommandKeys) {
  TestMachine t;
  ASSERT_EQ(runSetup(t), Ended::KeysRanOut);
  EXPECT_EQ(t.console.pauses, 1);
  std::string rule;
  // The rule is built by appending strings because the line character takes several bytes in
  // UTF-8. With the two corners, 78 of them fill the 80 columns.
  for (int i = 0; i < 78; ++i) rule += "─";
  EXPECT_EQ(t.row(1), "┌" + rule + "┐");
  EXPECT_EQ(t.row(3), "└" + rule + "┘");
  EXPECT_EQ(t.attr(1, 1), 0x0E);
  // ch gives the raw screen byte, where row gives UTF-8: B3h is the vertical line of code page
  // 437.
  EXPECT_EQ(t.ch(2, 1), 0xB3);
  EXPECT_EQ(t.ch(2, 80), 0xB3);
  EXPECT_EQ(t.attr(2, 80), 0x0E);
  EXPECT_EQ(t.text(2, 2, 34), " USE THE COMMAND KEYS SHOWN BELOW ");

  EXPECT_EQ(t.text(25, 3, 70),
            "<Esc> RETURN TO DOS  <F1> MODIFY  <F2> STORE CONFIGURATION INFORMATION");
  EXPECT_EQ(t.attr(25, 1), 0x07);
  // The reverse bar runs from column 2 to 79, so both outer columns are checked for the normal
  // attribute.
  EXPECT_EQ(t.attr(25, 2), 0x70);
  EXPECT_EQ(t.attr(25, 79), 0x70);
  EXPECT_EQ(t.attr(25, 80), 0x07);

  EXPECT_EQ(t.text(11, 12, 22), "PROGRAM CONFIGURATION:");
  EXPECT_EQ(t.text(13, 12, 52), "WHICH DISK DRIVE WILL HOLD THE PROGRAM DISKS? ......");
  EXPECT_EQ(t.text(15, 12, 52), "WHICH DISK DRIVE WILL HOLD THE DATA DISKS? .........");
  EXPECT_EQ(t.text(17, 12, 50), "ARE YOU USING A COLOR MONITOR? ...................");
  EXPECT_EQ(t.text(19, 12, 48), "WHICH PRINTER PORT IS TO BE USED? ..............");
  // Column 69 is the last of the reverse panel and 70 the first outside it, so a panel one column
  // too wide or too narrow fails here.
  for (int row = 10; row <= 20; ++row) {
    EXPECT_EQ(t.attr(row, 10), 0x70) << row;
    EXPECT_EQ(t.attr(row, 69), 0x70) << row;
    EXPECT_EQ(t.attr(row, 70), 0x07) << row;
  }
  // The values stand in normal colours inside the reverse panel.
  EXPECT_EQ(t.attr(13, 64), 0x70);
  EXPECT_EQ(t.attr(13, 65), 0x07);
  EXPECT_EQ(t.attr(19, 67), 0x07);
  EXPECT_EQ(t.attr(19, 68), 0x70);
  // The banner is gone once the panel is up.
  EXPECT_EQ(t.row(8).find_first_not_of(' '), std::string::npos);
}

// One row describes a machine and the data drive it should lead to; the other three values are the
// same for all rows.
struct DefaultCase {
  const char* what;
  bool secondDrive;
  std::uint8_t model;
  const char* cnfg;  // null: no file
  const char* dataDrive;
};

// Model byte FEh decides before the number of drives does. A file with one bad field is dropped
// whole: the row with drive X also holds D and lpt2:, yet the panel must show B and lpt1:.
TEST(Setup, DefaultsWhenTheConfigurationCannotBeRead) {
  const DefaultCase cases[] = {
      {"one diskette drive", false, 0xFF, nullptr, " A "},
      {"two diskette drives", true, 0xFF, nullptr, " B "},
      {"model byte FEh wins", true, 0xFE, nullptr, " C "},
      {"model byte FEh, one drive", false, 0xFE, nullptr, " C "},
      {"file with too few fields", true, 0xFF, " 0 \rC\r", " B "},
      {"file with a bad drive", true, 0xFF, " 0 \rX\rD\rlpt2:\r\n", " B "},
      {"empty file", false, 0xFF, "", " A "},
  };
  for (const DefaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The model byte has to be set before the machine is built, since the configuration goes in
    // through the constructor.
    platform::MachineConfig config = TestMachine::defaultConfig();
    config.model = c.model;
    TestMachine t(config);
    // A drive is a folder here, so removing the folder of B leaves a machine with one diskette
    // drive.
    if (!c.secondDrive) fs::remove_all(t.drive('B'));
    // The pointer is tested, not the text: "" still writes an empty file, while null leaves the
    // folder without one.
    if (c.cnfg) writeConfiguration(t, c.cnfg);
    ASSERT_EQ(runSetup(t), Ended::KeysRanOut);
    expectShown(t, {" A ", c.dataDrive, " No  ", " lpt1: "});
    EXPECT_EQ(t.text(2, 3, 32), "USE THE COMMAND KEYS SHOWN BELOW");
  }
}

// The fields take 4 + 2 + 2 + 7 bytes with their line ends, which makes 15. The first field is
// inverted against the panel: 1 is stored where the panel shows No, 0 where it shows Yes.
TEST(Setup, StoreWritesTheFifteenByteFile) {
  TestMachine t;
  t.f(2);
  EXPECT_EQ(runSetup(t), Ended::ReturnedToDos);
  EXPECT_EQ(storedConfiguration(t), std::string(" 1 \rA\rB\rlpt1:\r\n"));
  EXPECT_EQ(t.screen().find_first_not_of(" \n"), std::string::npos);
}

TEST(Setup, EscReturnsToDosWithoutStoring) {
  TestMachine t;
  writeConfiguration(t, " 0 \rC\rD\rlpt3:\r\n");
  // The letters answer both drive questions, the first Esc ends Modify and the second leaves the
  // program, so changed values are on the panel when it ends without storing.
  t.f(1).type("ab").esc().esc();
  EXPECT_EQ(runSetup(t), Ended::ReturnedToDos);
  EXPECT_EQ(storedConfiguration(t), " 0 \rC\rD\rlpt3:\r\n");
}

// Three machines are used because a run can be examined just at the point where its keys end.
TEST(Setup, ModifyAsksEachQuestionWithTheValueBlinking) {
  TestMachine t;
  t.f(1);
  ASSERT_EQ(runSetup(t), Ended::KeysRanOut);
  EXPECT_EQ(t.text(2, 3, 54), "WHICH DISK DRIVE WILL HOLD THE PROGRAM DISKS?(A/B/C/D)");
  EXPECT_EQ(t.text(25, 3, 14), "<Esc> ESCAPE  ");
  // Column 66 is the letter between its blanks. 8Fh has the blink bit 80h set, and the data drive
  // below stays at 07h until its own question comes.
  EXPECT_EQ(t.attr(13, 66), 0x8F);
  EXPECT_EQ(t.attr(15, 66), 0x07);

  TestMachine second;
  // A valid letter moves on without Enter, so "c" answers the first question and Enter keeps the
  // second value, leaving the colour question open.
  second.f(1).type("c").enter();
  ASSERT_EQ(runSetup(second), Ended::KeysRanOut);
  EXPECT_EQ(second.text(2, 3, 37), "ARE YOU USING A COLORED MONITOR?(Y/N)");
  EXPECT_EQ(second.attr(13, 66), 0x07);
  EXPECT_EQ(second.attr(15, 66), 0x07);
  EXPECT_EQ(second.attr(17, 64), 0x8F);

  TestMachine third;
  third.f(1).enter().enter().enter();
  ASSERT_EQ(runSetup(third), Ended::KeysRanOut);
  EXPECT_EQ(third.text(2, 3, 58), "WHICH PRINTER PORT IS TO BE USED?(1=lpt1:,2=lpt2:,3=lpt3:)");
  EXPECT_EQ(third.attr(19, 63), 0x8F);
}

TEST(Setup, ModifyTakesLowerCaseLettersAndIgnoresOtherKeys) {
  TestMachine t;
  // Each pair is a refused key and then an answer: x is passed over and c taken, 5 and d, q and y,
  // a and 2.
  t.f(1).type("xc").type("5d").type("qy").type("a2");
  ASSERT_EQ(runSetup(t), Ended::KeysRanOut);
  expectShown(t, {" C ", " D ", " Yes ", " lpt2: "});
  EXPECT_EQ(t.attr(17, 64), 0x07);
  EXPECT_EQ(t.text(2, 3, 32), "USE THE COMMAND KEYS SHOWN BELOW");
  EXPECT_EQ(t.text(25, 24, 11), "<F1> MODIFY");
}

TEST(Setup, AnsweringNoShowsNo) {
  TestMachine t;
  writeConfiguration(t, " 0 \rA\rB\rlpt1:\r\n");
  // The "n" answers the colour question by itself; the last Enter keeps the printer and so ends
  // Modify. The file starts with colour on, so No is a real change.
  t.f(1).enter().enter().type("n").enter();
  ASSERT_EQ(runSetup(t), Ended::KeysRanOut);
  EXPECT_EQ(t.text(17, 63, 4), " No ");
  EXPECT_EQ(t.attr(17, 64), 0x07);
}

TEST(Setup, StoredValuesAreReadBack) {
  TestMachine t;
  t.f(1).type("d").type("c").type("y").type("3").f(2);
  ASSERT_EQ(runSetup(t), Ended::ReturnedToDos);
  EXPECT_EQ(storedConfiguration(t), std::string(" 0 \rD\rC\rlpt3:\r\n"));
  // The queued keys are spent, so this second run stops at the panel and shows what it read from
  // the file.
  ASSERT_EQ(runSetup(t), Ended::KeysRanOut);
  expectShown(t, {" D ", " C ", " Yes ", " lpt3: "});
}

TEST(Setup, EnterAtEveryQuestionKeepsTheValues) {
  TestMachine t;
  const std::string before = " 0 \rC\rD\rlpt3:\r\n";
  writeConfiguration(t, before);
  t.f(1).enter().enter().enter().enter().f(2);
  ASSERT_EQ(runSetup(t), Ended::ReturnedToDos);
  EXPECT_EQ(storedConfiguration(t), before);
}

TEST(Setup, EscEndsModifyAtTheQuestionItIsPressedAt) {
  TestMachine t;
  // Esc at the first question: the "b" that follows is a command key.
  t.f(1).esc().type("b");
  ASSERT_EQ(runSetup(t), Ended::KeysRanOut);
  EXPECT_EQ(t.text(2, 3, 32), "USE THE COMMAND KEYS SHOWN BELOW");
  expectShown(t, {" A ", " B ", " No  ", " lpt1: "});
  EXPECT_EQ(t.attr(13, 66), 0x07);

  TestMachine colour;
  // Esc at the colour question keeps the two answers given before it: C and D are stored, while
  // the other fields hold their defaults.
  colour.f(1).type("c").type("d").esc().f(2);
  ASSERT_EQ(runSetup(colour), Ended::ReturnedToDos);
  EXPECT_EQ(storedConfiguration(colour), std::string(" 1 \rC\rD\rlpt1:\r\n"));
}

TEST(Setup, FailedStoreSaysSoAndKeepsTheValues) {
  TestMachine t;
  // A folder where the file should be: it cannot be read or replaced.
  fs::create_directory(t.folder / "cnfg.lx1");
  t.f(1).type("c").esc().f(2);
  // A failed store must not end the program; it waits at the message for a key.
  ASSERT_EQ(runSetup(t), Ended::KeysRanOut);
  EXPECT_EQ(t.text(2, 3, 66),
            "ERROR WHILE STORING CONFIGURATION INFO - PRESS ANY KEY TO CONTINUE");
  EXPECT_EQ(t.text(25, 3, 14), "<Esc> ESCAPE  ");
  ASSERT_EQ(t.tones().size(), 1u);
  EXPECT_EQ(t.tones()[0].hertz, 440);
  EXPECT_EQ(t.tones()[0].ticks, 10);
  EXPECT_TRUE(fs::is_directory(t.folder / "cnfg.lx1"));

  // Any key goes back to the command loop with the values as they were.
  TestMachine again;
  fs::create_directory(again.folder / "cnfg.lx1");
  // The "x" dismisses the message and is used up by it.
  again.f(1).type("c").esc().f(2).type("x");
  ASSERT_EQ(runSetup(again), Ended::KeysRanOut);
  EXPECT_EQ(again.text(2, 3, 32), "USE THE COMMAND KEYS SHOWN BELOW");
  EXPECT_EQ(again.text(13, 65, 3), " C ");
}

// Returning to the command screen drops keys that were already waiting. In the last case F2
// arrives in one burst with F1 and Esc, so it is lost and nothing is stored. After an unused key
// such as x the screen stays, and F2 still counts.
TEST(Setup, KeysTypedAtAScreenCountButKeysFromTheScreenBeforeDoNot) {
  namespace kw = platform::keys;
  auto letter = [](char c) { return kw::printable(static_cast<unsigned char>(c)); };
  struct Case {
    const char* what;
    // The keys of an inner queue arrive together; the next inner queue stands for typing that
    // comes later.
    std::deque<std::deque<platform::Key>> bursts;
    const char* stored;  // null: nothing stored
  };
  const Case cases[] = {
      {"the answers right after F1",
       {{kw::functionKey(1), letter('c'), letter('d'), letter('y'), letter('3')},
        {kw::functionKey(2)}},
       " 0 \rC\rD\rlpt3:\r\n"},
      {"F2 after another key at the command screen", {{letter('x'), kw::functionKey(2)}},
       " 1 \rA\rB\rlpt1:\r\n"},
      {"F2 typed at a question, before the command screen came back",
       {{kw::functionKey(1), kw::kEsc, kw::functionKey(2)}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestMachine t;
    testing_support::TypedInBursts console(t.console);
    console.bursts = c.bursts;
    // The machine is rebuilt on the wrapping console before runSetup takes its session; otherwise
    // the keys would still come from the plain console.
    t.machine.emplace(t.folder, t.config, console);
    Ended ended = runSetup(t);
    if (c.stored) {
      EXPECT_EQ(ended, Ended::ReturnedToDos);
      EXPECT_EQ(storedConfiguration(t), c.stored);
    } else {
      EXPECT_EQ(ended, Ended::KeysRanOut);
      EXPECT_FALSE(fs::exists(t.folder / "cnfg.lx1"));
    }
  }
}

// The program itself refuses what it cannot work with, before writing
// anything.
int runSetupProgram(const std::string& arguments, const fs::path& out, const fs::path& errors) {
  std::string command = std::string(BUILD_DIR) + "/bin/setup " + arguments + " </dev/null >'" +
                        out.string() + "' 2>'" + errors.string() + "'";
  int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code. A program ended by a signal gives -1,
  // which matches no expected code.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A missing or empty file gives an empty list, and a last line without a newline still counts.
std::vector<std::string> lines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> all;
  for (std::string line; std::getline(in, line);) all.push_back(line);
  return all;
}

TEST(SetupProgram, RefusesBadArgumentsAMissingFolderAndANonTerminal) {
  TestMachine t;
  const fs::path folder = t.folder / "new";
  const fs::path out = t.folder / "out.txt";
  const fs::path errors = t.folder / "errors.txt";
  // A folder that does not exist is refused before the terminal is looked
  // at; setup has no --new.
  const std::string cases[] = {"-x", "--new '" + folder.string() + "'",
                               "'" + folder.string() + "' other", "'" + folder.string() + "'",
                               "''"};
  for (const std::string& arguments : cases) {
    SCOPED_TRACE(arguments);
    // Each refusal is exit code 2 and a single line on standard error that begins with the
    // program's name.
    EXPECT_EQ(runSetupProgram(arguments, out, errors), 2);
    std::vector<std::string> said = lines(errors);
    ASSERT_EQ(said.size(), 1u);
    // rfind with position 0 can match just at the start, so this is a prefix test.
    EXPECT_EQ(said[0].rfind("setup: ", 0), 0u) << said[0];
    EXPECT_FALSE(fs::exists(folder));
  }
}

TEST(SetupProgram, HelpAndVersionOnStandardOutput) {
  TestMachine t;
  const fs::path out = t.folder / "out.txt";
  const fs::path errors = t.folder / "errors.txt";
  for (const char* arguments : {"--help", "-h"}) {
    EXPECT_EQ(runSetupProgram(arguments, out, errors), 0) << arguments;
    std::vector<std::string> said = lines(out);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said[0], "usage: setup [FOLDER]");
    EXPECT_TRUE(lines(errors).empty());
  }
  EXPECT_EQ(runSetupProgram("--version", out, errors), 0);
  std::vector<std::string> said = lines(out);
  ASSERT_EQ(said.size(), 1u);
  // The version text itself is left open, so a new version does not break the test.
  EXPECT_EQ(said[0].rfind("setup ", 0), 0u) << said[0];
}

}  // namespace
