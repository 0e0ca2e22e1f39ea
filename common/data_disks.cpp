#include "common/data_disks.h"

#include "common/form.h"

namespace common {

core::LoanDate sharedToday(const Session& s) {
  return formats::dateOfLongText(s.state.todayDate).value_or(core::LoanDate{2000, 1, 1});
}

bool readAssetDisk(Session& s, formats::AssetLiabilityDisk& out, Retry first) {
  const DiskRequest request{.disk = kAssetDisk, .drive = s.state.dataLetter(), .keyLine = keyline::kMenu, .first = first};
  return withDiskPrompt(s, request, [&] {
    if (!s.trap.check(s.machine.drives().probe(s.state.dataLetter(), "ARECORD.CNT"))) return false;
    showPrompt(s, kStandBy);
    const formats::AssetDiskError e =
        formats::loadAssetLiabilityDisk(s.machine.drives(), s.state.dataLetter(), sharedToday(s).year, out);
    s.screen.clearPromptLine();
    if (!e) return true;
    if (!e.message.empty())
      tellCut(s, e.message);
    else
      s.trap.check(e.error);
    return false;
  });
}

bool readTransactionBook(Session& s, formats::TransactionBook& book, Retry first) {
  const DiskRequest request{.disk = kTransactionDisk, .drive = s.state.dataLetter(), .keyLine = keyline::kMenu, .first = first};
  return withDiskPrompt(s, request, [&] {
    if (!s.trap.check(s.machine.drives().probe(s.state.dataLetter(), "GENERAL.INF"))) return false;
    showPrompt(s, kStandBy);
    const formats::BookError e = formats::TransactionBook::load(s.machine.drives(), s.state.dataLetter(), book);
    s.screen.clearPromptLine();
    if (!e) return true;
    if (!e.message.empty())
      tellCut(s, e.message);
    else
      s.trap.check(e.error);
    return false;
  });
}

}  // namespace common
