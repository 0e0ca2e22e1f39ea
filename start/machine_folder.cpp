/*
 * Finds the program disk, lays out a machine folder from it, refreshes a drive A that already
 * exists and reads machine.ini. A folder counts as laid out as soon as it has an A/, so
 * layOutMachineFolder returns early on it and leaves later updates to refreshProgramDisk. Layout
 * reports its faults as text in error, while the refresh passes over a file it cannot read or
 * write and goes on with the next.
 */
#include "start/machine_folder.h"

#include <unistd.h>

#include <limits>
#include <system_error>

#include "formats/config_file.h"
#include "platform/drives.h"

#ifndef BUDGET_DATA_DIR
#define BUDGET_DATA_DIR "share/budget"
#endif

namespace start {

namespace fs = std::filesystem;

fs::path programDiskSource() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  // Two steps up drop the program's name and its bin/ folder: /opt/x/bin/budget gives /opt/x.
  fs::path prefix = self.parent_path().parent_path();
  // The build tree keeps it in disk/ beside bin/; an installed suite (and
  // the package) in share/budget/ of its prefix.
  for (const fs::path& candidate : {prefix / "disk", prefix / BUDGET_DATA_DIR})
    if (fs::exists(candidate / "mainmenu.mdl", ec)) return candidate;
  // Neither place holds mainmenu.mdl. The installed path is still returned, so that
  // layOutMachineFolder can name it in its message.
  return prefix / BUDGET_DATA_DIR;
}

bool layOutMachineFolder(const fs::path& folder, const fs::path& programDisk, std::string& error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) {
    error = "cannot make the machine folder " + folder.string();
    return false;
  }
  if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
    error = "cannot enter the machine folder " + folder.string();
    return false;
  }
  fs::path a = folder / "A";
  // From here on nothing is made for a folder with an A/, so a missing B/ or cnfg.lx1 is not
  // supplied either.
  if (fs::exists(a, ec)) return true;
  if (programDisk.empty() || !fs::is_directory(programDisk, ec)) {
    error = "the program disk " + programDisk.string() + " is missing; build the suite first";
    return false;
  }
  fs::copy(programDisk, a, fs::copy_options::recursive, ec);
  if (ec) {
    error = "cannot copy the program disk into " + a.string() + ": " + ec.message();
    return false;
  }
  fs::path b = folder / "B";
  if (!fs::exists(b, ec)) fs::create_directory(b, ec);
  fs::path config = folder / "cnfg.lx1";
  if (!fs::exists(config, ec)) {
    formats::Configuration c;
    c.noColorMonitor = 0;
    c.programDrive = 'A';
    c.dataDrive = 'B';
    c.printerDevice = "lpt1:";
    if (platform::replaceFile(config, formats::encodeConfiguration(c)) != platform::kOk) {
      error = "cannot write " + config.string();
      return false;
    }
  }
  return true;
}

namespace {

bool readWhole(const fs::path& path, std::string& out) {
  return platform::readHostFile(path, out, std::numeric_limits<std::size_t>::max()) == platform::kOk;
}

}  // namespace

void refreshProgramDisk(const fs::path& driveA, const fs::path& programDisk) {
  std::error_code ec;
  // is_directory follows links, so the link has to be tested separately.
  if (fs::is_symlink(driveA, ec) || !fs::is_directory(driveA, ec)) return;
  for (fs::directory_iterator it(programDisk, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fec;
    if (!it->is_regular_file(fec)) continue;
    std::string fresh, held;
    if (!readWhole(it->path(), fresh)) continue;
    const fs::path target = driveA / it->path().filename();
    if (fs::is_symlink(target, fec)) continue;
    // Equal contents are left unwritten, so an unchanged file keeps its time and mode.
    if (fs::is_regular_file(target, fec) && readWhole(target, held) && held == fresh) continue;
    if (platform::replaceFile(target, fresh) != platform::kOk) continue;
    fs::permissions(target, fs::status(it->path(), fec).permissions(), fec);
  }
}

bool readMachineIni(const fs::path& folder, platform::MachineConfig& out, std::string& error) {
  return platform::readMachineIniFile(folder / "machine.ini", out, error);
}

}  // namespace start
