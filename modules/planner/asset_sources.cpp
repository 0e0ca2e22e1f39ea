/*
 * Reads the asset/liability disk and draws two things from its items: the loans still owed, as
 * debts, and the total of the retirement savings. The disk is loaded once into the caller's
 * structure, and the two extracting functions then work on that without touching the drive.
 */
#include "modules/planner/asset_sources.h"

#include <algorithm>
#include <cctype>

#include "common/form.h"
#include "common/keys.h"
#include "common/prompts.h"

namespace modules::planner {

namespace key = common::key;

bool readAssetDisk(common::Session& s, formats::AssetLiabilityDisk& disk) {
  const std::optional<core::LoanDate> today = formats::dateOfLongText(s.state.todayDate);
  // 2000 stands in when the session's date text cannot be read as a date.
  const int year = today ? today->year : 2000;
  const common::DiskRequest request{.disk = "YOUR ASSET/LIABILITY DATA DISK",
                                    .drive = s.state.dataLetter(),
                                    .keyLine = common::keyline::kMenu,
                                    .clearPromptAfter = true};
  return common::withDiskPrompt(s, request, [&] {
    // The probe comes first, so a wrong or absent disk leads back to the prompt before any
    // loading. A load that brings a message gives up instead, because asking again would not help.
    if (!s.trap.check(s.machine.drives().probe(s.state.dataLetter(), "ARECORD.CNT"))) return common::Try::Again;
    const formats::AssetDiskError e = formats::loadAssetLiabilityDisk(s.machine.drives(), s.state.dataLetter(), year, disk);
    if (!e.message.empty()) {
      common::tellCut(s, e.message, 77);
      return common::Try::GiveUp;
    }
    return s.trap.check(e.error) ? common::Try::Done : common::Try::Again;
  });
}

std::vector<core::Debt> loansOf(const formats::AssetLiabilityDisk& disk, const core::LoanDate& today) {
  std::vector<core::Debt> out;
  for (const formats::AssetItem& item : disk.items) {
    if (!item.liability() || !item.loan) continue;
    const long balance = formats::currentValue(item, today);
    // A loan paid off by today is no longer a debt.
    if (balance <= 0) continue;
    const core::LoanTerms& t = *item.loan;
    // The title is cut to 10 characters. The rate is kept in thousandths of a percent, so 7250
    // becomes 7.25.
    out.push_back({item.title.substr(0, 10), balance, t.rateMilli / 1000.0,
                   core::monthlyPayment(t.principal, t.rateMilli, t.months) + t.extra});
  }
  return out;
}

long retirementSavingsOf(const formats::AssetLiabilityDisk& disk, const core::LoanDate& today) {
  long sum = 0;
  for (const formats::AssetItem& item : disk.items) {
    if (item.liability()) continue;
    std::string title = item.title;
    // The cast to unsigned char matters: toupper is undefined for negative values, which
    // characters above 127 can have.
    std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    if (item.code == "1100" || title.find("RETIREMENT") != std::string::npos) sum += formats::currentValue(item, today);
  }
  return sum;
}

}  // namespace modules::planner
