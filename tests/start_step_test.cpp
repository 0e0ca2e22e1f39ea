// The start step: a new machine folder is laid out, cnfg.lx1 is read (the
// defaults when it is missing) and a bad one is refused with one clear line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "formats/config_file.h"
#include "start/machine_folder.h"
#include "start/start_step.h"
#include "tests/support/test_machine.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TestMachine;

// Checks how a machine folder is made ready and how its configuration becomes the shared state.
// The tests write cnfg.lx1 into a TestMachine folder, call the start step directly, and look
// either at the filled state or at the error text. Laying out a folder is run twice here, because
// the second run must succeed and leave the user's files alone.
TEST(StartStep, NewFolderGetsTheProgramDiskAnEmptyBAndAColourConfiguration) {
  TestMachine t;
  fs::path disk = t.folder / "disk";
  fs::create_directory(disk);
  std::ofstream(disk / "mainmenu.mdl") << "m";
  fs::path folder = t.folder / "new";
  std::string error;
  ASSERT_TRUE(start::layOutMachineFolder(folder, disk, error)) << error;
  EXPECT_TRUE(fs::exists(folder / "A" / "mainmenu.mdl"));
  EXPECT_TRUE(fs::is_directory(folder / "B"));
  std::ifstream in(folder / "cnfg.lx1", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // A folder laid out new stores 0 in the first field, whereas the defaults for a missing file
  // give 1.
  EXPECT_EQ(bytes, std::string(" 0 \rA\rB\rlpt1:\r\n"));
  // What the folder holds is kept at the next start.
  std::ofstream(folder / "A" / "mine.dat") << "keep";
  ASSERT_TRUE(start::layOutMachineFolder(folder, disk, error));
  EXPECT_TRUE(fs::exists(folder / "A" / "mine.dat"));
}

TEST(StartStep, ReadsTheConfigurationAndFillsTheTables) {
  TestMachine t;
  // The lower-case drive and upper-case printer name show that both are brought to one form: c
  // becomes C, LPT3: becomes lpt3:.
  std::ofstream(t.folder / "cnfg.lx1", std::ios::binary) << " 1 \rc\rD\rLPT3:\r\n";
  core::SharedState s;
  std::string error;
  ASSERT_TRUE(start::initialState(*t.machine, s, error)) << error;
  EXPECT_EQ(s.noColorMonitor, 1);
  EXPECT_EQ(s.programDrive, "C");
  EXPECT_EQ(s.dataDrive, "D");
  EXPECT_EQ(s.printerDevice, "lpt3:");
  EXPECT_EQ(s.todayDate, "06-15-2026");
  for (int i = 0; i < core::kErrorTableSize; ++i) {
    EXPECT_NE(s.errorCodes[i], 53);
    EXPECT_EQ(s.errorMessages[i].size(), 29u);
  }
  EXPECT_EQ(s.errorHint.size(), 29u);
  // Keys count from 1. The offsets are added to row 5 and column 15, and the whole label must lie
  // in rows 7 to 18 and columns 16 to 30: three characters at column offset 1 fill columns 16 to
  // 18.
  for (int k = 1; k <= 23; ++k) {
    const core::CalcKey& key = s.key(k);
    EXPECT_FALSE(key.label.empty()) << k;
    EXPECT_GE(5 + key.rowOffset, 7);
    EXPECT_LE(5 + key.rowOffset, 18);
    EXPECT_GE(15 + key.columnOffset, 16);
    EXPECT_LE(15 + key.columnOffset + int(key.label.size()) - 1, 30);
  }
}

TEST(StartStep, MissingConfigurationTakesTheDefaults) {
  TestMachine t;
  core::SharedState s;
  std::string error;
  ASSERT_TRUE(start::initialState(*t.machine, s, error));
  EXPECT_EQ(s.noColorMonitor, 1);
  EXPECT_EQ(s.programDrive, "A");
  EXPECT_EQ(s.dataDrive, "B");  // two diskette folders
  EXPECT_EQ(s.printerDevice, "lpt1:");
}

// Each of the first four files has one bad field, so the error can be tied to it. The message must
// also mention setup, which tells the user where to put it right.
TEST(StartStep, BadFieldsAreRefusedNamingTheField) {
  struct Case {
    const char* bytes;
    const char* names;
  };
  for (const Case& c : {Case{" 2 \rA\rB\rlpt1:\r\n", "colour"}, Case{" 0 \rE\rB\rlpt1:\r\n", "program drive"},
                        Case{" 0 \rA\r/\rlpt1:\r\n", "data drive"}, Case{" 0 \rA\rB\r/etc/passwd\r\n", "printer"},
                        Case{"", "cannot be read"}}) {
    TestMachine t;
    std::ofstream(t.folder / "cnfg.lx1", std::ios::binary) << c.bytes;
    core::SharedState s;
    std::string error;
    EXPECT_FALSE(start::initialState(*t.machine, s, error));
    EXPECT_NE(error.find(c.names), std::string::npos) << error;
    EXPECT_NE(error.find("setup"), std::string::npos) << error;
  }
}

// Opening a FIFO for reading normally waits for a writer, and none exists here, so the start step
// has to refuse it without such an open.
TEST(StartStep, AFifoAtTheConfigurationIsRefusedWithoutWaiting) {
  TestMachine t;
  // mkfifo fails if the path exists; remove does no harm when there is nothing to remove.
  std::filesystem::remove(t.folder / "cnfg.lx1");
  ASSERT_EQ(::mkfifo((t.folder / "cnfg.lx1").c_str(), 0644), 0);
  core::SharedState s;
  std::string error;
  EXPECT_FALSE(start::initialState(*t.machine, s, error));  // a hang here never returns
  EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

TEST(Configuration, DefaultDataDriveFollowsDisketteCountAndModel) {
  // The two first arguments differ in bit 40h, which moves the data drive from A to B; model byte
  // FEh then overrides it with C.
  EXPECT_EQ(formats::defaultConfiguration(0x01, 0xFF).dataDrive, 'A');
  EXPECT_EQ(formats::defaultConfiguration(0x41, 0xFF).dataDrive, 'B');
  EXPECT_EQ(formats::defaultConfiguration(0x41, 0xFE).dataDrive, 'C');
  EXPECT_EQ(formats::encodeConfiguration(formats::defaultConfiguration(0x01, 0xFF)),
            std::string(" 1 \rA\rA\rlpt1:\r\n"));
}

}  // namespace
