#include "modules/budpost/transfer_pass.h"

#include <algorithm>
#include <array>

#include "common/keys.h"
#include "common/prompts.h"
#include "formats/transaction_records.h"
#include "formats/transaction_stream.h"
#include "modules/budpost/save_questions.h"
#include "modules/budpost/transfer_rules.h"
#include "modules/reports/figures.h"

namespace modules::budpost {

namespace {

constexpr int kLimitPauseMs = 100;

void showLimitMessage(common::Session& s, const TransferRun& run, int category, int month) {
  common::showPrompt(s, reports::trimmed(s.state.budget.title(category, 1)) +
                            " HAS EXCEEDED THE AMOUNT LIMITS IN " + std::to_string(month) + "/" +
                            run.year.shortText());
  s.machine.tone(512, 2);
  s.machine.pause(kLimitPauseMs);
}

// How a pass ended; a failure has been through the trap.
enum class PassOutcome { Done, DiskFailed, PrinterFailed };

// Every record 1 to `count`, each decided and summed where it was read, a
// chunk at a time (the pass needs the same memory for a full disk as for
// an empty one); stops at a read or printer failure.
PassOutcome transferRecords(common::Session& s, TransferRun& run, int count, bool printing) {
  run.saveFlag = true;
  run.diskOfThisPass.reset();
  formats::TransactionStream stream;
  // A damaged count is refused before anything is added or listed.
  if (!s.trap.check(stream.open(s.machine.drives(), s.state.dataLetter(), count))) return PassOutcome::DiskFailed;
  const CountedAccounts accounts(run.accounts);
  for (;;) {
    if (!s.trap.check(stream.next())) return PassOutcome::DiskFailed;
    if (stream.size() == 0) return PassOutcome::Done;
    for (int i = 0; i < stream.size(); ++i) {
      const formats::TransactionView record = stream.record(i);
      if (stream.first() + i == 1) run.diskOfThisPass = continuingStart(record, todayYear(s));
      const RecordDecision r = decideRecord(record, accounts, run.year.twoDigits);
      if (r.kind == RecordKind::Ignored) continue;
      if (r.kind == RecordKind::Counted) run.totals.countRecord();
      for (int g = 1; g <= formats::kDistributionGroups; ++g) {
        const GroupDecision d = decideGroup(record.group(g));
        const bool transferable = d.kind == GroupKind::Transferable && r.kind == RecordKind::Counted;
        if (transferable) {
          if (!run.totals.add(d.category, r.month, d.subcategory, countedCents(d, record)))
            showLimitMessage(s, run, d.category, r.month);
        } else if (d.kind == GroupKind::NonTransferable || d.kind == GroupKind::Transferable) {
          if (!run.list.add(listLine(stream.first() + i, record, g), printing)) return PassOutcome::PrinterFailed;
        }
      }
    }
  }
}

}  // namespace

namespace {

// The printer question before a printed pass. False on Esc; any key but Y
// leaves the printout out.
bool printerAsked(common::Session& s, TransferRun& run) {
  run.accountsLoaded = false;
  const common::Answer a = common::askYesNo(s, "IS YOUR PRINTER READY(Y/N)", {common::keyline::kMenu, true});
  if (a == common::Answer::Escape) return false;
  if (a == common::Answer::No) run.printoutWanted = false;
  return true;
}

enum class DiskRead { Read, Escaped, NotARecordFile };

// One transaction disk read through: the printer question first where it is
// due, the disk prompt before the first read where `first` asks for it and
// after every failure of the disk; after a failure of the printer, the
// printer question again and the same disk.
DiskRead readOneDisk(common::Session& s, TransferRun& run, common::Retry first, bool askPrinter) {
  for (;;) {
    if (askPrinter && !printerAsked(s, run)) return DiskRead::Escaped;
    int count = 0;
    bool notARecordFile = false;
    const common::DiskRequest disk{
        .disk = kTransactionDisk, .drive = s.state.dataLetter(), .keyLine = common::keyline::kMenu, .first = first};
    const bool counted = common::withDiskPrompt(s, disk, [&] {
      if (!s.trap.check(s.machine.drives().probe(s.state.dataLetter(), "trecord.cnt"))) return false;
      showProcessing(s);
      const formats::RecordCount c = formats::readRecordCount(s.machine.drives(), s.state.dataLetter());
      const bool read = s.trap.check(c.error);
      count = c.count;
      notARecordFile = !c.opened;
      return read || notARecordFile;  // a count that does not read: the disk prompt
    });
    if (!counted) return DiskRead::Escaped;
    if (notARecordFile) return DiskRead::NotARecordFile;

    if (!run.accountsLoaded) {
      run.totals = run.totalsBeforePass;
      run.accountsLoaded = true;
    }
    const bool printing = run.printoutWanted;
    const PassOutcome outcome = printing && !run.list.openPrinter()
                                    ? PassOutcome::PrinterFailed
                                    : transferRecords(s, run, count, printing);
    if (outcome == PassOutcome::Done) return DiskRead::Read;
    run.list.closePrinter();
    run.accountsLoaded = false;
    askPrinter = outcome == PassOutcome::PrinterFailed;
    first = askPrinter ? common::Retry::Now : common::Retry::AfterDiskPrompt;
  }
}

}  // namespace

// The passes in their order: the first disk (the one in the drive), then
// as long as the user wants more, the next disk after its prompt.
// `anotherDisk`: the disk in the drive has been read; start at the prompt
// for the next one.
PassesEnd transferPasses(common::Session& s, TransferRun& run, bool anotherDisk) {
  common::Retry first = common::Retry::Now;
  bool askPrinter = run.askPrinter;
  if (anotherDisk) {
    s.screen.clearWorkArea(4);
    run.totalsBeforePass = run.totals;
    first = common::Retry::AfterDiskPrompt;
    askPrinter = false;
  }
  for (;; first = common::Retry::AfterDiskPrompt, askPrinter = false) {
    switch (readOneDisk(s, run, first, askPrinter)) {
      case DiskRead::Read:
        break;
      case DiskRead::Escaped:
        return PassesEnd::Escaped;
      case DiskRead::NotARecordFile:
        return PassesEnd::ChooseAccountsAgain;
    }
    run.disksRead.push_back(run.diskOfThisPass);
    const common::Answer more =
        common::askYesNo(s, "DO YOU WANT TO LOAD IN ADDITIONAL DATA FROM ANOTHER TRANSACTION FILE?(Y/N)",
                         {common::keyline::kMenu});
    if (more == common::Answer::Escape) {
      run.saveFlag = false;
      return PassesEnd::Escaped;
    }
    if (more == common::Answer::No) break;
    run.list.closePrinter();
    s.screen.clearWorkArea(4);
    run.totalsBeforePass = run.totals;
  }
  // A printer that fails on the last foot is no reason to ask for a disk.
  if (run.printoutWanted) run.list.finishPrintout();
  run.list.closePrinter();
  s.screen.clearWorkArea(4);
  return PassesEnd::Finished;
}

}  // namespace modules::budpost
