/*
 * Decides, after the passes, whether the rebuilt amounts may be saved, and asks the user where
 * that would lose something. continuingStart judges each disk from its first record, and the
 * passes collect the results in run.disksRead. askBeforeSaving then checks for an empty result
 * first and for a missing earlier disk second, so one call can ask both questions. When the user
 * chooses to read the earlier disk, the caller makes another pass and calls askBeforeSaving again
 * with the longer list.
 */
#include "modules/budpost/save_questions.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "common/keys.h"
#include "common/prompts.h"
#include "modules/budpost/transfer_rules.h"
#include "common/prompts.h"
#include "modules/reports/figures.h"

namespace modules::budpost {

namespace {

std::string upperMonth(int month) {
  std::string name = reports::trimmed(reports::monthName(month));
  // toupper is undefined for negative values, hence the cast.
  for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// "JANUARY", "JANUARY TO FEBRUARY"
std::string monthsText(int lastMonth) {
  return lastMonth == 1 ? upperMonth(1) : upperMonth(1) + " TO " + upperMonth(lastMonth);
}

// The earliest continuing disk of the run when no disk that starts a chain
// was read with it: its earlier disk is then missing.
std::optional<DiskStart> unreadEarlierDisk(const TransferRun& run) {
  std::optional<DiskStart> earliest;
  for (const std::optional<DiskStart>& d : run.disksRead) {
    // One disk that starts a chain settles it: the run is then taken as complete, whatever else
    // was read.
    if (!d) return std::nullopt;
    if (!earliest || *d < *earliest) earliest = d;
  }
  return earliest;
}

// The months of the chosen year that lie before the disk's start.
int monthsBefore(const DiskStart& start, const ChosenYear& year) {
  // stoi throws on text without digits, so the year must have been entered by now.
  const int chosen = std::stoi(year.fourDigits);
  if (chosen < start.year) return 12;
  if (chosen > start.year) return 0;
  // A start in April of the chosen year gives 4 - 1 = 3, January to March. April itself is not
  // counted, even if the disk starts late in that month.
  return start.month - 1;
}

bool askNothingFound(common::Session& s, const TransferRun& run) {
  common::showKeyLine(s, common::keyline::kMenu);
  const common::Answer a = common::askYesNo(s, "NO TRANSACTION OF " + run.year.fourDigits +
                                   " WAS FOUND. SAVE ZERO ACTUAL AMOUNTS FOR " +
                                   run.year.fourDigits + "?(Y/N)");
  // Esc counts as No here; nothing but Yes goes on to the save.
  return a == common::Answer::Yes;
}

BeforeSave askForEarlierDisk(common::Session& s, TransferRun& run, const DiskStart& start,
                             int months) {
  // The data set's amounts are kept only when they are of the same year.
  const bool sameYear = !run.held.year.empty() && run.held.year == run.year.fourDigits;
  // The key line spells out what N will do: for three months of the same year, KEEP JANUARY TO
  // MARCH AS THEY WERE.
  std::string no = sameYear ? "KEEP " + monthsText(months) + (months == 1 ? " AS IT WAS" : " AS THEY WERE")
                            : "SAVE " + monthsText(months) + " AS ZERO";
  common::showKeyLine(s, "<Esc> MENU  <Y> READ IT NOW  <N> " + no);
  char date[16];
  std::snprintf(date, sizeof date, "%02d/%02d/%02d", start.month, start.day, start.year % 100);
  const common::Answer a = common::askYesNo(s, std::string("THIS DISK CONTINUES AN EARLIER DISK UP TO ") + date +
                                   ": READ THAT ONE NOW?(Y/N)");
  if (a == common::Answer::Escape) return BeforeSave::Cancel;
  if (a == common::Answer::Yes) return BeforeSave::ReadEarlierDisk;
  // The save puts the held amounts back over months 1 to keptMonths. With another year's amounts
  // it must be 0, or they would be stored under the chosen year.
  run.keptMonths = sameYear ? months : 0;
  return BeforeSave::Save;
}

}  // namespace

std::optional<DiskStart> continuingStart(formats::TransactionView first, int todayYear) {
  if (first.flag() != 'T' || first.reference().substr(0, 1) != "b") return std::nullopt;
  const std::optional<long> month = twoByteNumber(first.month());
  const std::optional<long> day = twoByteNumber(first.day());
  const std::optional<long> year = twoByteNumber(first.year());
  // The month must be 1 to 12, as it is later used to count months and to look up their names.
  if (!month || !day || !year || *month < 1 || *month > 12) return std::nullopt;
  return DiskStart{core::nearestYear(int(*year), todayYear), int(*month), int(*day)};
}

BeforeSave askBeforeSaving(common::Session& s, TransferRun& run) {
  run.keptMonths = 0;
  if (run.totals.records() == 0 && !askNothingFound(s, run)) return BeforeSave::Cancel;
  const std::optional<DiskStart> start = unreadEarlierDisk(run);
  if (!start) return BeforeSave::Save;
  const int months = monthsBefore(*start, run.year);
  // Nothing can be missing when the disk starts in January of the chosen year or in an earlier
  // year.
  if (months == 0) return BeforeSave::Save;
  return askForEarlierDisk(s, run, *start, months);
}

}  // namespace modules::budpost
