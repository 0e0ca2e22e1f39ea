/*
 * Runs the entry form of one transaction over a vector of text fields: five fixed ones, then an
 * amount and a code for each split. formFields fills it from the transaction, editForm takes the
 * keys and is given the hooks, and collect turns the text back into a transaction or gives the
 * reason it cannot. The hooks keep the splits in step with the amount while the user types. The
 * work is done on copies: the caller's transaction changes only when collect accepts the whole
 * form.
 */
#include "modules/ledger/transaction_form.h"

#include <vector>

#include "common/prompts.h"
#include "core/money.h"
#include "modules/ledger/code_pick.h"
#include "modules/ledger/form.h"

namespace modules::ledger {

namespace {

constexpr int kLabel = 4;
constexpr int kField = 22;
constexpr int kSplitRow = 13;  // split 1; split 6 on row 18
constexpr int kSplitAmount = 10;
constexpr int kSplitCode = 24;
constexpr int kSplitTitle = 30;
constexpr int kRemainderRow = 20;
// Positions in the vector that formFields builds, so its order must match. From 5 on, amount and
// code alternate: split 3 (k = 2) has its amount at 9 and its code at 10.
constexpr int kDate = 0, kReference = 1, kDescription = 2, kAmount = 3, kCleared = 4, kFirstSplit = 5;

int splitAmountField(int k) { return kFirstSplit + 2 * k; }
int splitCodeField(int k) { return kFirstSplit + 2 * k + 1; }

void drawLabels(common::Session& s, const std::string& heading) {
  s.screen.clearWorkArea(3);
  s.screen.printAt(4, kLabel, heading.substr(0, 76));
  s.screen.printAt(6, kLabel, "DATE (MMDDYY)");
  s.screen.printAt(7, kLabel, "REFERENCE");
  s.screen.printAt(7, kField + 7, "CHEQUE NUMBER; A DEPOSIT'S STARTS WITH d");
  s.screen.printAt(8, kLabel, "DESCRIPTION");
  s.screen.printAt(9, kLabel, "AMOUNT");
  s.screen.printAt(10, kLabel, "CLEARED (R)");
  s.screen.printAt(12, kLabel, "SPLIT    AMOUNT     CODE  CATEGORY / SUBCATEGORY");
  for (int k = 0; k < formats::kDistributionGroups; ++k)
    s.screen.printAt(kSplitRow + k, kLabel + 2, std::to_string(k + 1));
  s.screen.printAt(22, kLabel, "<F1> ON A CODE: PICK IT FROM THE CATEGORY TITLES");
}

std::vector<FormField> formFields(const formats::TransactionFields& f) {
  using Kind = FormField::Kind;
  std::vector<FormField> fields = {
      {6, kField, 6, f.date, false, Kind::Digits},
      {7, kField, 5, trimmed(f.reference)},
      {8, kField, 30, trimmed(f.description)},
      {9, kField, 10, f.amount ? core::fieldMoney(f.amount) : "", false, Kind::Amount},
      {10, kField, 1, f.cleared ? "R" : ""},
  };
  for (int k = 0; k < formats::kDistributionGroups; ++k) {
    const formats::Split& split = f.splits[std::size_t(k)];
    fields.push_back({kSplitRow + k, kSplitAmount, 10, core::fieldMoney(split.cents, true), false, Kind::Amount});
    // A split without an amount shows no code, just as collect stores none for it.
    fields.push_back({kSplitRow + k, kSplitCode, 4, split.cents ? split.code : "", true, Kind::Digits});
  }
  return fields;
}

// Text that is no sum counts as 0, so the remainder can be shown at any moment; collect parses the
// text again and refuses it.
long amountOf(const FormField& f) { return core::parseMoney(f.text).value_or(0); }

long unsplit(const std::vector<FormField>& fields) {
  // In cents: 4550 less splits of 3000 and 1000 leaves 550. Splits beyond the amount make the
  // result negative.
  long rest = amountOf(fields[kAmount]);
  for (int k = 0; k < formats::kDistributionGroups; ++k) rest -= amountOf(fields[std::size_t(splitAmountField(k))]);
  return rest;
}

void drawDependents(common::Session& s, const CodeTitles& titles, const std::vector<FormField>& fields) {
  for (int k = 0; k < formats::kDistributionGroups; ++k) {
    std::string code = trimmed(fields[std::size_t(splitCodeField(k))].text);
    std::string title = code.empty() ? "" : titles.describe(code);
    if (!code.empty() && title.empty()) title = code == "0000" ? "(NO CODE YET)" : "(NOT A BUDGET SUBCATEGORY)";
    // The fixed width wipes a longer title left from the last drawing, since the work area is not
    // cleared between drawings.
    title.resize(48, ' ');
    s.screen.printAt(kSplitRow + k, kSplitTitle, title);
  }
  std::string reference = trimmed(fields[kReference].text);
  bool deposit = !reference.empty() && (reference[0] == 'd' || reference[0] == 'D');
  // Both phrases are 29 characters long, so either covers the other without padding.
  s.screen.printAt(9, kField + 12, deposit ? "A DEPOSIT: RAISES THE BALANCE" : "A PAYMENT: LOWERS THE BALANCE");
  long rest = unsplit(fields);
  std::string line = rest == 0 ? "" : "NOT YET SPLIT:   " + core::screenMoney(rest, 10);
  line.resize(40, ' ');
  s.screen.printAt(kRemainderRow, kLabel, line);
}

// The fields as a transaction, or the refusal.
std::string collect(const std::vector<FormField>& fields, const formats::TransactionFields& base,
                    formats::TransactionFields& out) {
  // Starts from base so that whatever the form does not edit is carried over.
  out = base;
  out.date = trimmed(fields[kDate].text);
  out.reference = trimmed(fields[kReference].text);
  // The form takes either case as the mark of a deposit; the small d is what gets stored.
  if (!out.reference.empty() && out.reference[0] == 'D') out.reference[0] = 'd';
  out.description = trimmed(fields[kDescription].text);
  auto amount = core::parseMoney(fields[kAmount].text);
  if (!amount || *amount < 0) return "THE AMOUNT IS A SUM SUCH AS 45.50 (A DEPOSIT'S REFERENCE STARTS WITH d)";
  out.amount = *amount;
  std::string cleared = trimmed(fields[kCleared].text);
  if (!cleared.empty() && cleared != "R" && cleared != "r") return "THE CLEARED MARK IS R OR A BLANK";
  out.cleared = !cleared.empty();
  for (int k = 0; k < formats::kDistributionGroups; ++k) {
    auto cents = core::parseMoney(fields[std::size_t(splitAmountField(k))].text);
    if (!cents || *cents < 0) return "SPLIT " + std::to_string(k + 1) + ": THE AMOUNT IS A SUM SUCH AS 12.00";
    std::string code = trimmed(fields[std::size_t(splitCodeField(k))].text);
    // Only the length is checked here: 0000 and codes outside the budget table are accepted, with
    // a note beside them from drawDependents. Where the amount is 0 the code is neither checked
    // nor kept.
    if (*cents != 0 && code.size() != 4) return "SPLIT " + std::to_string(k + 1) + ": THE INDEX CODE IS 4 DIGITS";
    out.splits[std::size_t(k)] = {*cents, *cents ? code : ""};
  }
  // 45.50 split as 30.00 and 20.00 leaves -450 cents, refused as 4.50 beyond the amount.
  if (long rest = unsplit(fields); rest != 0)
    return (rest > 0 ? "NOT YET SPLIT: " : "SPLIT BEYOND THE AMOUNT: ") + core::screenMoney(rest < 0 ? -rest : rest, 0);
  return {};
}

}  // namespace

bool editTransaction(common::Session& s, const CodeTitles& titles, const std::string& heading,
                     formats::TransactionFields& f) {
  drawLabels(s, heading);
  std::vector<FormField> fields = formFields(f);
  FormHooks hooks;
  hooks.left = [&](int i) {
    // A sum typed as "30" shows as "30.00".
    bool money = i == kAmount || (i >= kFirstSplit && (i - kFirstSplit) % 2 == 0);
    if (money && !trimmed(fields[std::size_t(i)].text).empty()) {
      // Text that does not parse is left as typed, for collect to refuse.
      if (auto v = core::parseMoney(fields[std::size_t(i)].text)) fields[std::size_t(i)].text = core::fieldMoney(*v, i != kAmount);
      drawFields(s, fields);
    }
    // One code takes the whole amount unless the user splits it: a new
    // amount goes to split 1, a changed one to the one split there is.
    if (i == kAmount) {
      // With no split filled, only stays 0 and split 1 takes the amount; with one filled, that
      // split takes it, wherever it stands. From two on the division is the user's and stays
      // untouched.
      int filled = 0, only = 0;
      for (int k = 0; k < formats::kDistributionGroups; ++k)
        if (!trimmed(fields[std::size_t(splitAmountField(k))].text).empty()) ++filled, only = k;
      const long amount = amountOf(fields[kAmount]);
      if (filled <= 1 && amount > 0) {
        fields[std::size_t(splitAmountField(only))].text = core::fieldMoney(amount);
        drawFields(s, fields);
      }
    }
    // The next split starts with what is left.
    if (i >= kFirstSplit && (i - kFirstSplit) % 2 == 0) {
      int k = (i - kFirstSplit) / 2;
      long rest = unsplit(fields);
      // An amount of 45.50 with split 1 cut to 30.00 puts 15.50 into a blank split 2. A next split
      // already filled is not overwritten, and a blank amount starts no further split.
      if (rest > 0 && k + 1 < formats::kDistributionGroups &&
          trimmed(fields[std::size_t(splitAmountField(k + 1))].text).empty() &&
          !trimmed(fields[std::size_t(i)].text).empty()) {
        fields[std::size_t(splitAmountField(k + 1))].text = core::fieldMoney(rest);
        drawFields(s, fields);
      }
    }
    drawDependents(s, titles, fields);
  };
  hooks.pick = [&](int i) {
    auto code = pickCode(s, titles, trimmed(fields[std::size_t(i)].text));
    if (!code) return false;
    fields[std::size_t(i)].text = *code;
    return true;
  };
  // Enter ends the form on a blank split amount, or on a code once the
  // split adds up and no further split follows.
  hooks.endsAfter = [&](int i) {
    if (i < kFirstSplit) return false;
    int k = (i - kFirstSplit) / 2;
    if ((i - kFirstSplit) % 2 == 0) return trimmed(fields[std::size_t(i)].text).empty();
    // With 45.50 split as 30.00 and 15.50, the code of split 1 does not end the form because split
    // 2 holds an amount; the code of split 2 does, if split 3 is blank.
    return unsplit(fields) == 0 && (k + 1 >= formats::kDistributionGroups ||
                                    trimmed(fields[std::size_t(splitAmountField(k + 1))].text).empty());
  };
  int current = 0;
  for (;;) {
    common::showPrompt(s, "TYPE THE TRANSACTION; ENTER ON A SPLIT THAT ADDS UP SAVES IT");
    common::showKeyLine(s, "<Esc> MENU  <\x18 \x19> SELECT FIELD  <Enter> NEXT FIELD  <F1> PICK CODE");
    drawFields(s, fields);
    drawDependents(s, titles, fields);
    if (!editForm(s, fields, current, hooks)) return false;
    formats::TransactionFields out;
    std::string refusal = collect(fields, f, out);
    if (refusal.empty()) {
      f = out;
      return true;
    }
    tell(s, refusal);
  }
}

}  // namespace modules::ledger
