// A drive holds regular files of its own folder and nothing else: links,
// FIFOs, sockets and folders at a file's name are not files for the suite,
// are refused without blocking, and are never written through.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/drives.h"
#include "tests/budmenu_fixture.h"
#include "tests/support/test_machine.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Outcome;
using testing_support::TestMachine;

// The tests put something other than a regular file under a name the suite uses, then call the
// drive and printer functions, or run a whole program, and check what comes back. Checks that
// could hang go through finishesWithin, which runs them in a child process. Results on disk are
// read straight from the host folder, past the drive layer, so that layer cannot hide its own
// mistakes. Later tests cover what saving leaves behind, for one file and for several together.
std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs `body` in a child that an alarm ends after `seconds`: a blocked open
// fails the test instead of hanging it. True when the body returned true.
bool finishesWithin(int seconds, const std::function<bool()>& body) {
  // The child works on a copy of the test's memory, so nothing the body changes reaches the
  // parent. Only the exit status comes back, which is why the body has to return its verdict
  // instead of using EXPECT. Leaving by _exit skips the destructors of the copied objects.
  pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(unsigned(seconds));
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by the alarm did not exit normally, so a timeout counts as false just like a
  // failed check.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// standName uses these values as indices, so its list of names must keep the same order.
enum class Stand { LinkOutside, LinkInside, Fifo, Socket, Folder };

struct NotAFile {
  const char* name;
  Stand kind;
};

// Puts the thing at B/NAME; a link's target holds "secret".
void place(TestMachine& t, const std::string& name, Stand kind) {
  // The ASSERTs in here leave only this function; the calling test goes on after a failure.
  fs::path at = t.drive('B') / name;
  switch (kind) {
    case Stand::LinkOutside:
      // The temporary stream closes at the end of the statement, so the text is on disk before the
      // link is used.
      std::ofstream(t.folder / "outside") << "secret";
      fs::create_symlink(t.folder / "outside", at);
      break;
    case Stand::LinkInside:
      std::ofstream(t.drive('B') / "OTHER.DAT") << "secret";
      // The target is relative and resolves from the link's own folder, so it stays on drive B.
      // Staying inside the drive does not make a link acceptable.
      fs::create_symlink("OTHER.DAT", at);
      break;
    case Stand::Fifo:
      // Opening a FIFO normally waits for the other end, and here nobody opens it. This is the
      // case the alarm is for.
      ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
      break;
    case Stand::Socket: {
      int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un addr{};
      addr.sun_family = AF_UNIX;
      // sun_path has a fixed size and strcpy checks nothing. Strictly less leaves room for the
      // closing null.
      ASSERT_LT(at.string().size(), sizeof addr.sun_path);
      std::strcpy(addr.sun_path, at.c_str());
      // bind creates the socket's entry in the folder, and it remains after the descriptor is
      // closed.
      ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
      ::close(fd);
      break;
    }
    case Stand::Folder:
      fs::create_directory(at);
      break;
  }
}

// GoogleTest finds this by argument type and shows the file name where it would otherwise dump the
// bytes of the parameter.
void PrintTo(const NotAFile& n, std::ostream* os) { *os << n.name; }

// Test name suffixes must be unique and may not contain a dot. Three cases share BUVAL.DAT, so the
// kind serves as suffix.
std::string standName(const ::testing::TestParamInfo<NotAFile>& info) {
  const char* names[] = {"LinkOutside", "LinkInside", "Fifo", "Socket", "Folder"};
  return names[int(info.param.kind)];
}

class NotAFileOnADrive : public ::testing::TestWithParam<NotAFile> {};

TEST_P(NotAFileOnADrive, IsNotThereForEveryOpenAndNothingBlocks) {
  TestMachine t;
  const std::string name = GetParam().name;
  place(t, name, GetParam().kind);
  platform::Drives& d = t.machine->drives();
  EXPECT_TRUE(finishesWithin(2, [&] {
    std::string bytes;
    platform::RecordFile file;
    fs::path path;
    std::vector<platform::DirectoryEntry> list;
    std::uint64_t free = 0;
    d.listDirectory('B', list, free);
    bool listed = false;
    for (const auto& e : list) listed = listed || e.name == name;
    // Everything must hold in one chain, stopping at the first miss. Opening with the last
    // argument true only has to fail, with any code; the other calls must report the file as not
    // found.
    return d.probe('B', name) == platform::kFileNotFound &&
           d.readFile('B', name, bytes) == platform::kFileNotFound && bytes.empty() &&
           file.open(d, 'B', name, 10) == platform::kFileNotFound &&
           file.open(d, 'B', name, 10, true) != platform::kOk &&
           d.writeFileTail('B', name, 0, "new") == platform::kFileNotFound &&
           d.locate('B', name, path) == platform::kFileNotFound && !listed;
  }));
}

INSTANTIATE_TEST_SUITE_P(
    Confinement, NotAFileOnADrive,
    ::testing::Values(NotAFile{"YEAR.DAT", Stand::LinkOutside}, NotAFile{"year.dat", Stand::LinkInside},
                      NotAFile{"BUVAL.DAT", Stand::Fifo}, NotAFile{"BUVAL.DAT", Stand::Socket},
                      NotAFile{"BUVAL.DAT", Stand::Folder}),
    standName);

TEST(Confinement, AWriteReplacesALinkAndNeverWritesThroughIt) {
  TestMachine t;
  place(t, "TRECORD.CNT", Stand::LinkOutside);
  platform::Drives& d = t.machine->drives();
  platform::RecordFile file;
  // Opening for records works in place and would reach the link's target, so it is refused.
  // writeFile may go ahead because it puts a new regular file where the link stood.
  EXPECT_NE(file.open(d, 'B', "trecord.cnt", 6, true), platform::kOk);
  EXPECT_EQ(d.writeFile('B', "trecord.cnt", "new"), platform::kOk);
  EXPECT_EQ(contents(t.folder / "outside"), "secret");
  EXPECT_FALSE(fs::is_symlink(t.drive('B') / "TRECORD.CNT"));
  EXPECT_EQ(contents(t.drive('B') / "TRECORD.CNT"), "new");
}

TEST(Confinement, DriveFoldersThemselvesMayBeLinks) {
  TestMachine t;
  fs::create_directories(t.folder / "disks" / "one");
  fs::remove_all(t.drive('B'));
  // The ban on links covers entries within a drive, not the drive folder. The file must arrive in
  // the real folder, with its name in capitals.
  fs::create_directory_symlink(fs::path("disks") / "one", t.drive('B'));
  platform::Drives& d = t.machine->drives();
  ASSERT_EQ(d.writeFile('B', "memo.dat", "m"), platform::kOk);
  std::string bytes;
  EXPECT_EQ(d.readFile('B', "MEMO.DAT", bytes), platform::kOk);
  EXPECT_EQ(bytes, "m");
  EXPECT_EQ(contents(t.folder / "disks" / "one" / "MEMO.DAT"), "m");
}

TEST(Confinement, APrinterFileThatIsAFifoFailsAtOnce) {
  TestMachine t;
  ASSERT_EQ(::mkfifo((t.folder / "LPT1.PRN").c_str(), 0644), 0);
  // Opening a FIFO for writing would wait for a reader, so printers need the same time limit as
  // drives.
  EXPECT_TRUE(finishesWithin(2, [&] {
    std::unique_ptr<platform::PrinterChannel> out;
    return t.machine->printers().open("lpt1:", out) != platform::kOk;
  }));
}

TEST(Confinement, ASaveRemovesWhatKilledSavesOfTheSameFileLeftAndNothingElse) {
  TestMachine t;
  const fs::path b = t.drive('B');
  for (const char* name : {".BUVAL.DAT.suite-save-Ab12Cd", ".YEAR.DAT.suite-save-x9Y8z7",
                           ".BUVAL.DAT.keep12", "BUVAL.DAT.suite-save-Ab12Cd", ".BUVAL.DAT.suite-save-1"})
    std::ofstream(b / name) << "left";
  fs::create_directory(b / ".BUVAL.DAT.suite-save-folder");
  // Just one of the six entries is a leftover of this file. The others differ by file, marker,
  // leading dot or a suffix shorter than six characters; the last fits the pattern but is a
  // folder.
  ASSERT_EQ(t.machine->drives().writeFile('B', "buval.dat", "new"), platform::kOk);
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(b)) left.push_back(e.path().filename().string());
  // Folder iteration has no fixed order, so the names are sorted before comparing.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".BUVAL.DAT.keep12", ".BUVAL.DAT.suite-save-1",
                                            ".BUVAL.DAT.suite-save-folder",
                                            ".YEAR.DAT.suite-save-x9Y8z7", "BUVAL.DAT",
                                            "BUVAL.DAT.suite-save-Ab12Cd"}));
  // At the start every drive's leftovers go.
  std::ofstream(t.drive('A') / ".MAINMENU.MDL.suite-save-Q1w2E3") << "left";
  t.machine->drives().removeStaleTemporaries();
  EXPECT_FALSE(fs::exists(b / ".YEAR.DAT.suite-save-x9Y8z7"));
  EXPECT_FALSE(fs::exists(t.drive('A') / ".MAINMENU.MDL.suite-save-Q1w2E3"));
  EXPECT_TRUE(fs::exists(b / ".BUVAL.DAT.keep12"));
}

TEST(Confinement, SeveralFilesSavedTogetherAreEachOldOrNew) {
  TestMachine t;
  t.writeFile('B', "ACVAL.DAT", "old a");
  t.writeFile('B', "YEAR.DAT", "old y");
  platform::Drives& d = t.machine->drives();
  EXPECT_EQ(d.writeFiles('B', {{"acval.dat", "new a"}, {"year.dat", "new y"}}), platform::kOk);
  EXPECT_EQ(t.readFile('B', "ACVAL.DAT"), "new a");
  EXPECT_EQ(t.readFile('B', "YEAR.DAT"), "new y");
  // A folder at the second name: neither file is replaced, nothing is left.
  fs::create_directory(t.drive('B') / "BUCAT.DAT");
  // ACVAL.DAT could be replaced on its own, but the second name cannot, so the whole call must
  // fail with "new a" still in place.
  EXPECT_NE(d.writeFiles('B', {{"acval.dat", "newer"}, {"bucat.dat", "t"}}), platform::kOk);
  EXPECT_EQ(t.readFile('B', "ACVAL.DAT"), "new a");
  int hidden = 0;
  // Temporary files begin with a dot, so any such name left means the failed save did not clean
  // up.
  for (const auto& e : fs::directory_iterator(t.drive('B')))
    hidden += e.path().filename().string()[0] == '.';
  EXPECT_EQ(hidden, 0);
}

// What a user meets: the load asks for the disk, within a second, and a
// link pointing out of the machine folder is never read.
TEST(Confinement, TheLoadAsksForTheDiskWhenAFileIsNotAFile) {
  for (Stand kind : {Stand::Fifo, Stand::LinkOutside}) {
    SCOPED_TRACE(int(kind));
    TestMachine t;
    budmenu_testing::putBudgetDisk(t, budmenu_testing::numberedBudget());
    // The real file goes first, since neither a FIFO nor a link can be created over an existing
    // name.
    fs::remove(t.drive('B') / (kind == Stand::Fifo ? "BUVAL.DAT" : "YEAR.DAT"));
    place(t, kind == Stand::Fifo ? "BUVAL.DAT" : "YEAR.DAT", kind);
    // The program runs in the child, so its state and screen are compared there; the parent's copy
    // of t never changes.
    EXPECT_TRUE(finishesWithin(1, [&] {
      return t.run("budmenu").kind == Outcome::Kind::KeysRanOut && t.state.budgetLoaded == 0 &&
             budmenu_testing::promptLine(t) ==
                 "INSERT YOUR BUDGET DATA DISK IN DRIVE B AND PRESS THE ENTER KEY";
    }));
  }
}

TEST(Confinement, ALinkOnTheProgramDriveIsNotRun) {
  TestMachine t;
  std::ofstream(t.folder / "elsewhere") << "#!/bin/sh\n";
  fs::create_symlink(t.folder / "elsewhere", t.drive('A') / "TOOL.EXE");
  budmenu_testing::choose(t, 4, 1).type("tool.exe").enter().enter();
  ASSERT_EQ(t.run("mainmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(budmenu_testing::trimmedRight(budmenu_testing::promptLine(t)),
            "PROGRAM NOT FOUND - PRESS ANY KEY TO CONTINUE");
}

}  // namespace
