// The machine layer's promises: drive folders, names, atomic replace,
// write protection, the error numbers, printer ports and machine.ini.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/drives.h"
#include "platform/machine_ini.h"
#include "platform/printer.h"
#include "tests/support/test_machine.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TestMachine;

// The lookup ignores case for the drive letter as well as the name. The check for BUCAT.DAT goes
// to the folder directly, past the Drives lookup, so on a case-sensitive file system it proves the
// spelling on disk.
TEST(Drives, NamesMatchWithoutRegardToCaseAndNewFilesAreUpperCase) {
  TestMachine t;
  platform::Drives& d = t.machine->drives();
  t.writeFile('B', "GENERAL.INF", "abc");
  std::string bytes;
  EXPECT_EQ(d.readFile('b', "general.inf", bytes), platform::kOk);
  EXPECT_EQ(bytes, "abc");
  EXPECT_EQ(d.writeFile('B', "bucat.dat", "x"), platform::kOk);
  EXPECT_TRUE(fs::exists(t.drive('B') / "BUCAT.DAT"));
  // Trailing blanks of a name are dropped.
  EXPECT_EQ(d.probe('B', "bucat.dat   "), platform::kOk);
}

TEST(Drives, NamesNeverLeaveTheirDriveFolder) {
  TestMachine t;
  platform::Drives& d = t.machine->drives();
  // The file really exists one level above the drive folder. If "../secret" were followed, the
  // read would succeed, so kFileNotFound shows that the name itself was refused.
  std::ofstream(t.folder / "secret") << "s";
  for (const char* name : {"../secret", "..\\secret", "..", "a/b", "", "   ", "x\x01y", "C:x"}) {
    std::string bytes;
    EXPECT_EQ(d.readFile('B', name, bytes), platform::kFileNotFound) << name;
    EXPECT_NE(d.writeFile('B', name, "x"), platform::kOk) << name;
  }
  EXPECT_FALSE(fs::exists(t.folder / "B" / ".." / "x"));
}

// Three failures are told apart: a drive letter the machine knows but whose folder is absent (C,
// D), a letter it does not have (E), and a present drive without the file.
TEST(Drives, MissingDriveFolderIsDiskNotReadyAndMissingFileIs53) {
  TestMachine t;
  platform::Drives& d = t.machine->drives();
  std::string bytes;
  EXPECT_EQ(d.readFile('C', "a", bytes), platform::kDiskNotReady);
  EXPECT_EQ(d.writeFile('D', "a", "x"), platform::kDiskNotReady);
  EXPECT_EQ(d.probe('B', "nothing.dat"), platform::kFileNotFound);
  EXPECT_EQ(d.probe('E', "a"), platform::kDeviceUnavailable);
}

TEST(Drives, WriteProtectedFolderRefusesEveryWriteAndKeepsTheFile) {
  TestMachine t;
  platform::Drives& d = t.machine->drives();
  t.writeFile('B', "BUVAL.DAT", "old");
  // Protection is the folder's missing write permission; the file's own permissions stay as they
  // were.
  fs::permissions(t.drive('B'), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_TRUE(d.writeProtected('B'));
  EXPECT_EQ(d.writeFile('B', "BUVAL.DAT", "new"), platform::kPermissionDenied);
  platform::RecordFile r;
  ASSERT_EQ(r.open(d, 'B', "BUVAL.DAT", 3), platform::kOk);
  // Opening succeeds because reading is still allowed. The system judges a write to an existing
  // file by the file's permissions, not the folder's, so RecordFile has to refuse this one itself.
  EXPECT_EQ(r.write(1, "new"), platform::kPermissionDenied);
  r.close();
  EXPECT_EQ(t.readFile('B', "BUVAL.DAT"), "old");
}

// The old contents must survive both a write that breaks off and a target that can't be replaced.
// The closing loop takes any name beginning with a dot as a leftover of a write.
TEST(Drives, FailedReplaceLeavesTheOldFileWhole) {
  TestMachine t;
  platform::Drives& d = t.machine->drives();
  t.writeFile('B', "ACVAL.DAT", "old contents");
  {
    // A write that fails half-way (here: the file size limit, as a full
    // disk would) leaves the old file as it was.
    struct rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered, so the process may raise it again. Going over it raises
    // SIGXFSZ, which would end the test run by default; with the signal ignored, the write returns
    // an error instead.
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // With 100000 bytes against a limit of 4096, the failure comes after part of the data has been
    // written. The limit covers the whole process, so it is restored before anything is checked.
    platform::DosError e = d.writeFile('B', "acval.dat", std::string(100000, '7'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_NE(e, platform::kOk);
  }
  EXPECT_EQ(t.readFile('B', "ACVAL.DAT"), "old contents");
  // A folder standing at the file's name refuses the replace.
  fs::create_directory(t.drive('B') / "YEAR.DAT");
  EXPECT_NE(d.writeFile('B', "year.dat", "2026"), platform::kOk);
  EXPECT_EQ(d.writeFile('B', "acval.dat", "new contents"), platform::kOk);
  EXPECT_EQ(t.readFile('B', "ACVAL.DAT"), "new contents");
  // Nothing of a write is left beside the files.
  for (const auto& e : fs::directory_iterator(t.drive('B')))
    EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
}

TEST(Drives, RecordFilesUpdateInPlace) {
  TestMachine t;
  platform::Drives& d = t.machine->drives();
  platform::RecordFile r;
  // The record length is 4, and the last argument lets open create the missing file. Records are
  // numbered from 1 and lie end to end without separators, so record 2 starts at byte 4.
  ASSERT_EQ(r.open(d, 'B', "transact.dat", 4, true), platform::kOk);
  EXPECT_EQ(r.write(1, "aaaa"), platform::kOk);
  EXPECT_EQ(r.write(2, "bb"), platform::kOk);
  EXPECT_EQ(r.write(1, "cccc"), platform::kOk);
  std::string rec;
  EXPECT_EQ(r.read(2, rec), platform::kOk);
  // A short record is filled with blanks to its full length; otherwise the records behind it would
  // shift.
  EXPECT_EQ(rec, "bb  ");
  EXPECT_EQ(r.read(3, rec), platform::kInputPastEnd);
  EXPECT_EQ(r.recordCount(), 2);
  r.close();
  EXPECT_EQ(t.readFile('B', "TRANSACT.DAT"), "ccccbb  ");
}

TEST(Drives, DirectoryListsFilesAndFreeSpace) {
  TestMachine t;
  t.writeFile('B', "b.dat", "12");
  t.writeFile('B', "A.DAT", "1");
  std::vector<platform::DirectoryEntry> list;
  std::uint64_t free = 0;
  ASSERT_EQ(t.machine->drives().listDirectory('B', list, free), platform::kOk);
  ASSERT_EQ(list.size(), 2u);
  // The list comes back sorted by name: A.DAT is first although b.dat was written before it.
  EXPECT_EQ(list[0].name, "A.DAT");
  EXPECT_EQ(list[1].size, 2u);
  EXPECT_GT(free, 0u);
}

TEST(Printer, PortsPrintToFilesAndAnOfflinePortFailsEveryOpen) {
  platform::MachineConfig c = TestMachine::defaultConfig();
  // The printers array counts from 0, so index 1 is lpt2. The configuration must be complete
  // before the TestMachine is built from it.
  c.printers[1] = {platform::PrinterTarget::Kind::Offline, ""};
  c.printers[2] = {platform::PrinterTarget::Kind::Pipe, "cat > piped.txt"};
  TestMachine t(c);
  std::unique_ptr<platform::PrinterChannel> ch;
  ASSERT_EQ(t.machine->printers().open("LPT1:", ch), platform::kOk);
  EXPECT_EQ(ch->write("one\r\n"), platform::kOk);
  ch->close();
  ASSERT_EQ(t.machine->printers().open("lpt1:", ch), platform::kOk);
  EXPECT_EQ(ch->write("two\r\n"), platform::kOk);
  ch->close();
  // The second job is added after the first: opening a port again must not empty its file.
  EXPECT_EQ(t.printed(1), "one\r\ntwo\r\n");
  EXPECT_EQ(t.machine->printers().open("lpt2:", ch), platform::kDeviceTimeout);
  // A port piped to a command: the bytes reach it, run in the machine folder.
  ASSERT_EQ(t.machine->printers().open("lpt3:", ch), platform::kOk);
  EXPECT_EQ(ch->write("piped\r\n"), platform::kOk);
  // Closing has to wait for the command to finish, or piped.txt could still be incomplete when it
  // is read next.
  EXPECT_EQ(ch->close(), platform::kOk);
  std::ifstream piped(t.folder / "piped.txt", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(piped)), {}), "piped\r\n");
  // A folder standing at a port's file fails with a printer error.
  fs::remove(t.folder / "LPT1.PRN");
  fs::create_directory(t.folder / "LPT1.PRN");
  EXPECT_EQ(t.machine->printers().open("lpt1:", ch), platform::kDeviceFault);
}

TEST(Printer, ACommandThatFailsReportsItAtTheEndOfTheJob) {
  platform::MachineConfig c = TestMachine::defaultConfig();
  // The command reads all its input before it exits with 3, so open and write succeed and only
  // close can learn of the failure.
  c.printers[0] = {platform::PrinterTarget::Kind::Pipe, "cat >/dev/null; exit 3"};
  TestMachine t(c);
  std::unique_ptr<platform::PrinterChannel> ch;
  ASSERT_EQ(t.machine->printers().open("lpt1:", ch), platform::kOk);
  EXPECT_EQ(ch->write("line\r\n"), platform::kOk);
  EXPECT_EQ(ch->close(), platform::kDeviceFault);
}

TEST(MachineIni, ReadsEveryKeyAndRefusesFaultsWithOneClearLine) {
  // parseMachineIni returns a fault text, or nothing when every line was read. The bar before a
  // command chooses the pipe and is not part of the stored value.
  platform::MachineConfig c;
  EXPECT_FALSE(platform::parseMachineIni(
      "# settings\ndisplay = mono\nlpt1 = | lp -d office\nlpt2 = offline\nlpt3 = out/printer.txt\n"
      "sound = off\ndate = 12-31-1999\nmodel = FE\n",
      c));
  EXPECT_EQ(c.display, platform::MachineConfig::Display::Mono);
  EXPECT_EQ(c.printers[0].kind, platform::PrinterTarget::Kind::Pipe);
  EXPECT_EQ(c.printers[0].value, "lp -d office");
  EXPECT_EQ(c.printers[1].kind, platform::PrinterTarget::Kind::Offline);
  EXPECT_EQ(c.printers[2].value, "out/printer.txt");
  EXPECT_FALSE(c.sound);
  EXPECT_EQ(c.date, "12-31-1999");
  EXPECT_EQ(c.model, 0xFE);
  struct Case {
    const char* text;
    const char* says;
  };
  for (const Case& bad : {Case{"colour = yes\n", "line 1: unknown key `colour`"},
                          Case{"\ndisplay = green\n", "line 2: display must be"},
                          Case{"sound\n", "expected `key = value`"},
                          Case{"date = 2026-01-01\n", "as MM-DD-YYYY"},
                          Case{"model = FD\n", "model must be FF or FE"}}) {
    platform::MachineConfig ignored;
    std::optional<std::string> fault = platform::parseMachineIni(bad.text, ignored);
    ASSERT_TRUE(fault) << bad.text;
    EXPECT_NE(fault->find(bad.says), std::string::npos) << *fault;
    // The fault is one line, without a line break even at its end.
    EXPECT_EQ(fault->find('\n'), std::string::npos);
  }
}

TEST(MachineIni, AnyLineEndIsALineAndEveryFaultNamesItsLine) {
  struct Case {
    const char* what;
    std::string text;
    const char* says;  // empty: read
  };
  // CR, LF and CR LF each end one line. 2100 is no leap year, being divisible by 100 but not by
  // 400. In the last case the key is lower-cased and its escape byte is spelled out as text. A
  // first key beginning with a to f would join the hex escape of the editor's mark and need a
  // split literal.
  const Case cases[] = {
      {"CR alone", "sound = off\rdate = 02-29-2024\r", ""},
      {"mixed", "sound = off\r\ndisplay = mono\rmodel = FE\n", ""},
      {"editor's mark", "\xEF\xBB\xBFsound = off\n", ""},
      {"CR alone, fault on line 3", "sound = off\r# note\rsound = loud\r", "machine.ini line 3: sound must be"},
      {"no day 30 in February", "date = 02-30-2026\n", "line 1: date must be a day of the calendar"},
      {"no leap day in 2100", "\ndate = 02-29-2100\n", "line 2: date must be"},
      {"no month 13", "date = 13-01-2026\n", "line 1: date must be"},
      {"no day 31 in April", "date = 04-31-2026\n", "line 1: date must be"},
      {"control characters kept off the terminal", "\x1b[2J = 1\n", "unknown key `\\x1B[2j`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::MachineConfig config;
    std::optional<std::string> fault = platform::parseMachineIni(c.text, config);
    if (std::string(c.says).empty()) {
      // The message after << is evaluated only when the check fails, so the empty optional is not
      // dereferenced on success.
      EXPECT_FALSE(fault) << *fault;
      // Each readable case turns sound off in its first line, so this proves that line took
      // effect, even behind the editor's mark.
      EXPECT_FALSE(config.sound && c.text.find("sound") != std::string::npos);
    } else {
      ASSERT_TRUE(fault);
      EXPECT_NE(fault->find(c.says), std::string::npos) << *fault;
    }
  }
}

TEST(MachineIni, AFileThatIsNotAPlainFileIsAnErrorAndNothingBlocks) {
  TestMachine t;
  const fs::path ini = t.folder / "machine.ini";
  platform::MachineConfig c;
  std::string error;
  EXPECT_TRUE(platform::readMachineIniFile(ini, c, error)) << error;  // none: the defaults
  fs::create_directory(ini);
  EXPECT_FALSE(platform::readMachineIniFile(ini, c, error));
  EXPECT_EQ(error, "machine.ini is a folder, not a file");
  fs::remove(ini);
  // The folder has to go first, as mkfifo fails on an existing name. An ordinary open of a FIFO
  // for reading waits for a writer, so the reader must recognise the file type without getting
  // stuck there.
  ASSERT_EQ(::mkfifo(ini.c_str(), 0644), 0);
  EXPECT_FALSE(platform::readMachineIniFile(ini, c, error));
  EXPECT_EQ(error, "machine.ini is not a plain file");
}

TEST(Bios, EquipmentModelAndMotorBytesFollowTheFolders) {
  TestMachine t;
  // The top two bits hold the number of diskette drives less one: 0x40 is 1, so two drives.
  EXPECT_EQ(t.machine->equipmentByte() & 0xC0, 0x40);  // two diskette drives
  EXPECT_EQ(t.machine->equipmentByte() & 0x30, 0x20);  // colour adapter
  EXPECT_EQ(t.machine->motorStatus() & 0x02, 0x02);
  // The folder disappears while the machine is running, so both bytes must be worked out afresh on
  // each call. One drive is left, giving 0x00, and bit 1 of the motor status, for drive B, goes
  // out.
  fs::remove_all(t.drive('B'));
  EXPECT_EQ(t.machine->equipmentByte() & 0xC0, 0x00);
  EXPECT_EQ(t.machine->motorStatus() & 0x02, 0x00);
  platform::MachineConfig mono = TestMachine::defaultConfig();
  mono.display = platform::MachineConfig::Display::Mono;
  mono.model = 0xFE;
  TestMachine m(mono);
  // In the display bits, 0x30 stands for the monochrome adapter and 0x20 for 80-column colour.
  EXPECT_EQ(m.machine->equipmentByte() & 0x30, 0x30);
  EXPECT_EQ(m.machine->modelByte(), 0xFE);
  EXPECT_EQ(m.machine->todayDate(), "06-15-2026");
}

}  // namespace
