// One suite per machine folder: the lock is refused to a second taker with
// the holder's process id, passes to the programs the holder execs, and
// the kernel drops it when the holder dies.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/folder_lock.h"

namespace {

namespace fs = std::filesystem;

struct TempFolder {
  fs::path path = fs::temp_directory_path() / ("folder-lock-" + std::to_string(::getpid()));
  TempFolder() { fs::create_directories(path); }
  ~TempFolder() { fs::remove_all(path); }
};

// A child that takes the lock, then becomes `sleep` with it (as the start
// step becomes the first module); it says "held" on a pipe first.
pid_t holderThatExecs(const fs::path& folder) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    platform::FolderLock lock(folder, true);
    if (!lock.held()) ::_exit(3);
    if (::write(fds[1], "h", 1) != 1) ::_exit(4);
    ::close(fds[1]);
    ::execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
    ::_exit(5);
  }
  ::close(fds[1]);
  char c = 0;
  bool held = ::read(fds[0], &c, 1) == 1;
  ::close(fds[0]);
  ::usleep(100 * 1000);  // the exec has happened
  return held ? pid : -1;
}

TEST(FolderLock, ASecondTakerIsRefusedWithTheHolderUntilTheHolderDies) {
  TempFolder t;
  pid_t holder = holderThatExecs(t.path);
  ASSERT_GT(holder, 0);
  {
    platform::FolderLock second(t.path);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(second.holder(), holder);
    EXPECT_EQ(second.refusal(),
              "the machine folder " + t.path.string() + " is in use by process " + std::to_string(holder));
  }
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  platform::FolderLock after(t.path);
  EXPECT_TRUE(after.held()) << after.refusal();
}

TEST(FolderLock, ALinkAtTheLockFileIsRefusedAndNotFollowed) {
  TempFolder t;
  fs::create_symlink(t.path / "elsewhere", t.path / platform::FolderLock::kFileName);
  platform::FolderLock lock(t.path);
  EXPECT_FALSE(lock.held());
  EXPECT_FALSE(fs::exists(t.path / "elsewhere"));
  EXPECT_NE(lock.refusal().find("suite.lock is not a plain file"), std::string::npos) << lock.refusal();
}

}  // namespace
