#include "modules/budpost/transfer_pass.h"

#include <algorithm>
#include <array>

#include "common/keys.h"
#include "common/prompts.h"
#include "formats/transaction_records.h"
#include "modules/budpost/save_questions.h"
#include "modules/budpost/transfer_rules.h"
#include "modules/budpost/yes_no_question.h"
#include "modules/reports/figures.h"

namespace modules::budpost {

namespace {

constexpr int kLimitPauseMs = 100;

enum class CountRead { Read, Failed, NotARecordFile };

// The record count, the first integer of TRECORD.CNT.
CountRead readRecordCount(common::Session& s, int& count) {
  platform::RecordFile file;
  if (!s.check(file.open(s.machine.drives(), s.dataDrive(), "trecord.cnt",
                         formats::kCountRecordLength)))
    return CountRead::NotARecordFile;
  std::string record;
  if (!s.check(file.read(1, record))) return CountRead::Failed;
  count = formats::decodeCount(record).value_or(0);
  return CountRead::Read;
}

void showLimitMessage(common::Session& s, const TransferRun& run, int category, int month) {
  common::showPrompt(s, reports::trimmed(s.budget().title(category, 1)) +
                            " HAS EXCEEDED THE AMOUNT LIMITS IN " + std::to_string(month) + "/" +
                            run.year.shortText());
  s.tone(512, 2);
  s.pause(kLimitPauseMs);
}

// How a pass ended; a failure has been through the trap.
enum class PassOutcome { Done, DiskFailed, PrinterFailed };

// Records read at a time: the pass needs the same memory for a full disk
// as for an empty one, and a syscall per record would cost more than all
// the rest of it.
constexpr int kChunkRecords = 512;

// Every record 1 to `count`, each decided and summed where it was read;
// stops at a read or printer failure.
PassOutcome transferRecords(common::Session& s, TransferRun& run, int count, bool printing) {
  run.saveFlag = true;
  run.diskOfThisPass.reset();
  if (count == 0) return PassOutcome::Done;
  constexpr int kLength = formats::kTransactionRecordLength;
  platform::RecordFile file;
  if (!s.check(file.open(s.machine.drives(), s.dataDrive(), "transact.dat", kLength)))
    return PassOutcome::DiskFailed;
  // A damaged count is refused before anything is added or listed.
  if (count < 0) {
    s.check(platform::kBadRecordNumber);
    return PassOutcome::DiskFailed;
  }
  if (file.recordCount() < count) {
    s.check(platform::kInputPastEnd);
    return PassOutcome::DiskFailed;
  }
  const CountedAccounts accounts(run.accounts);
  std::array<char, std::size_t(kChunkRecords) * kLength> chunk;
  for (int first = 1; first <= count; first += kChunkRecords) {
    const int records = std::min(kChunkRecords, count - first + 1);
    if (!s.check(file.readRecords(first, records, chunk.data()))) return PassOutcome::DiskFailed;
    for (int i = 0; i < records; ++i) {
      const formats::TransactionView record{
          std::string_view(chunk.data() + std::size_t(i) * kLength, kLength)};
      if (first + i == 1) run.diskOfThisPass = continuingStart(record, todayYear(s));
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
          if (!run.list.add(listLine(first + i, record, g), printing)) return PassOutcome::PrinterFailed;
        }
      }
    }
  }
  return PassOutcome::Done;
}

}  // namespace

// The passes as a loop of steps: what comes before the next read depends
// on how the last one ended.
PassesEnd transferPasses(common::Session& s, TransferRun& run, bool anotherDisk) {
  enum class Step { Read, AskForDisk, AskForPrinter };
  Step step = run.askPrinter ? Step::AskForPrinter : Step::Read;
  if (anotherDisk) {
    s.clearWorkArea(4);
    run.totalsBeforePass = run.totals;
    step = Step::AskForDisk;
  }
  for (;;) {
    if (step == Step::AskForPrinter) {
      run.accountsLoaded = false;
      common::showKeyLine(s, common::keyline::kMenu);
      common::showPrompt(s, "IS YOUR PRINTER READY(Y/N)");
      const common::Key k = s.readKey();
      if (common::key::isEsc(k)) return PassesEnd::Escaped;
      if (!common::key::isOneOf(k, "Yy")) run.printoutWanted = false;
    } else if (step == Step::AskForDisk) {
      common::showKeyLine(s, common::keyline::kMenu);
      if (common::key::isEsc(common::diskPrompt(s, kTransactionDisk, s.dataDrive())))
        return PassesEnd::Escaped;
    }
    step = Step::AskForDisk;  // whatever fails from here on
    if (!s.check(s.machine.drives().probe(s.dataDrive(), "trecord.cnt"))) continue;
    showProcessing(s);
    int count = 0;
    const CountRead counted = readRecordCount(s, count);
    if (counted == CountRead::NotARecordFile) return PassesEnd::ChooseAccountsAgain;
    if (counted == CountRead::Failed) continue;

    if (!run.accountsLoaded) {
      run.totals = run.totalsBeforePass;
      run.accountsLoaded = true;
    }
    const bool printing = run.printoutWanted;
    const PassOutcome outcome = printing && !run.list.openPrinter()
                                    ? PassOutcome::PrinterFailed
                                    : transferRecords(s, run, count, printing);
    if (outcome != PassOutcome::Done) {
      run.list.closePrinter();
      run.accountsLoaded = false;
      if (outcome == PassOutcome::PrinterFailed) step = Step::AskForPrinter;
      continue;
    }
    run.disksRead.push_back(run.diskOfThisPass);

    common::showKeyLine(s, common::keyline::kMenu);
    const Answer more = askYesNo(
        s, "DO YOU WANT TO LOAD IN ADDITIONAL DATA FROM ANOTHER TRANSACTION FILE?(Y/N)");
    if (more == Answer::Escape) {
      run.saveFlag = false;
      return PassesEnd::Escaped;
    }
    if (more == Answer::Yes) {
      run.list.closePrinter();
      s.clearWorkArea(4);
      run.totalsBeforePass = run.totals;
      continue;  // the disk prompt asks for the next disk
    }
    // A printer that fails on the last foot is no reason to ask for a disk.
    if (printing) run.list.finishPrintout();
    run.list.closePrinter();
    s.clearWorkArea(4);
    return PassesEnd::Finished;
  }
}

}  // namespace modules::budpost
