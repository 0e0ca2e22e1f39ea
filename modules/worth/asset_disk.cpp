/*
 * Moves the asset/liability data between the data drive and a struct in memory, and fetches the
 * item template. Callers load, change the struct and save it; loan values are worked out again on
 * both ways, so they follow today's date and not the stored figure. Disk errors are dealt with in
 * here, and callers see just true or false.
 */
#include "modules/worth/asset_disk.h"

#include "common/prompts.h"
#include "modules/worth/form.h"

namespace modules::worth {

namespace {

common::DiskRequest assetDisk(const common::Session& s) {
  common::DiskRequest r;
  r.disk = kAssetDisk;
  r.drive = s.state.dataLetter();
  r.keyLine = common::keyline::kMenu;
  return r;
}

}  // namespace

bool loadAssets(common::Session& s, formats::AssetLiabilityDisk& disk, bool askFirst) {
  if (!common::readAssetDisk(s, disk, askFirst ? common::Retry::AfterDiskPrompt : common::Retry::Now)) return false;
  // Loans show their balance today; the next save keeps it.
  formats::updateLoanValues(disk, common::sharedToday(s));
  return true;
}

bool saveAssets(common::Session& s, formats::AssetLiabilityDisk& disk) {
  formats::updateLoanValues(disk, common::sharedToday(s));
  // Comes after the loan update, so that the month's totals count the loans at today's balance.
  formats::recordMonth(disk, common::sharedToday(s));
  bool misfit = false;  // the model does not fit the disk: nothing was written
  const bool saved = common::withDiskPrompt(s, assetDisk(s), [&] {
    common::showPrompt(s, "SAVING ASSET/LIABILITY DATA");
    const formats::AssetDiskError e = formats::saveAssetLiabilityDisk(s.machine.drives(), s.state.dataLetter(), disk);
    s.screen.clearPromptLine();
    if (!e) return true;
    // An error with a message ends the tries: true leaves the prompt loop and `misfit` turns the
    // result into false below. An error without one goes to the trap, and false brings the disk
    // prompt again.
    if (!e.message.empty()) {
      tellCut(s, e.message);
      return misfit = true;
    }
    s.trap.check(e.error);
    return false;
  });
  return saved && !misfit;
}

bool readAssetTemplate(common::Session& s, formats::AssetTemplate& out, std::string& problem) {
  std::string bytes;
  const platform::Drives& drives = s.machine.drives();
  // The program drive is tried just when the data disk's file cannot be read; a damaged file on
  // the data disk is reported, not passed over for the other.
  if (drives.readFile(s.state.dataLetter(), "alcat.dat", bytes) != platform::kOk &&
      drives.readFile(s.state.programLetter(), "alcat.dat", bytes) != platform::kOk) {
    problem = "THE TEMPLATE alcat.dat IS NOT ON THE DATA DISK NOR IN DRIVE " + std::string(1, s.state.programLetter());
    return false;
  }
  formats::AssetTemplate t;
  if (formats::decodeAssetTemplate(bytes, t) != formats::ItemStatus::Ok) {
    problem = "THE TEMPLATE alcat.dat IS DAMAGED";
    return false;
  }
  if (formats::codedEntryCount(t) == 0) {
    problem = "THE TEMPLATE alcat.dat HOLDS NO CODED ENTRIES";
    return false;
  }
  out = std::move(t);
  return true;
}

}  // namespace modules::worth
