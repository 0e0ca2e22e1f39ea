/*
 * Reads a data disk in three steps: probe for a file that marks the disk, load the data, report
 * what went wrong. Both public readers pass their own load step to one shared template, which runs
 * it inside the disk prompt's retry loop. Each try probes again, because the disk may have been
 * changed at the prompt.
 */
#include "common/data_disks.h"

#include "common/form.h"

namespace common {

namespace {

// The disk is there when `probeFile` opens; `load` reads it and returns
// its error (a message for a damaged disk, or the DOS error).
template <typename Load>
bool readDataDisk(Session& s, std::string_view disk, const char* probeFile, Retry first, const Load& load) {
  const DiskRequest request{.disk = disk, .drive = s.state.dataLetter(), .keyLine = keyline::kMenu, .first = first};
  return withDiskPrompt(s, request, [&] {
    if (!s.trap.check(s.machine.drives().probe(s.state.dataLetter(), probeFile))) return false;
    showPrompt(s, kStandBy);
    const auto e = load();
    // The stand-by line goes before any error is shown. A load error with a message is told as
    // text; one without goes to the error trap.
    s.screen.clearPromptLine();
    if (!e) return true;
    if (!e.message.empty())
      tellCut(s, e.message);
    else
      s.trap.check(e.error);
    return false;
  });
}

}  // namespace

core::LoanDate sharedToday(const Session& s) {
  return formats::dateOfLongText(s.state.todayDate).value_or(core::LoanDate{2000, 1, 1});
}

bool readAssetDisk(Session& s, formats::AssetLiabilityDisk& out, Retry first) {
  return readDataDisk(s, kAssetDisk, "ARECORD.CNT", first, [&] {
    return formats::loadAssetLiabilityDisk(s.machine.drives(), s.state.dataLetter(), sharedToday(s).year, out);
  });
}

bool readTransactionBook(Session& s, formats::TransactionBook& book, Retry first) {
  return readDataDisk(s, kTransactionDisk, "GENERAL.INF", first,
                      [&] { return formats::TransactionBook::load(s.machine.drives(), s.state.dataLetter(), book); });
}

}  // namespace common
