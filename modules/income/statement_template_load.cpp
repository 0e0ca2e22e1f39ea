/*
 * Finds a usable template pair, trying the data drive first and then the program drive. A read has
 * three results: both files good, both unreadable, or a pair that is incomplete or does not pass
 * its checks. The first source to give a good pair ends the search. A budget disk with neither
 * file is passed over silently, while a damaged pair there must be acknowledged before the program
 * disk is tried.
 */
#include "modules/income/statement_template_load.h"

#include <string>

#include "common/keys.h"
#include "common/prompts.h"
#include "core/text.h"
#include "formats/income_statement.h"

namespace modules::income {

namespace {

namespace key = common::key;
using common::Session;

constexpr const char* kTextFile = "in.st";
constexpr const char* kIndexFile = "in.idx";

enum class PairState { Read, Missing, Damaged };

struct PairRead {
  PairState state = PairState::Missing;
  formats::StatementTemplate pair;
  std::string fault;  // for Damaged
  platform::DosError error = platform::kOk;  // for Missing
};

// Both files of a drive, without the trap: a budget disk without them is
// no fault.
PairRead readPair(Session& s, char drive) {
  PairRead r;
  std::string text, index;
  const platform::Drives& drives = s.machine.drives();
  const platform::DosError textError = drives.readFile(drive, kTextFile, text);
  const platform::DosError indexError = drives.readFile(drive, kIndexFile, index);
  // Only when both reads fail does the pair count as missing, and the text file's error stands for
  // both.
  if (textError != platform::kOk && indexError != platform::kOk) {
    r.error = textError;
    return r;
  }
  // Damaged is assumed from here on, so each early return below needs to set only the fault; Read
  // is set once both checks have passed. With in.st present and in.idx unreadable, the fault is
  // "in.idx is missing".
  r.state = PairState::Damaged;
  if (textError != platform::kOk || indexError != platform::kOk) {
    r.fault = std::string(textError != platform::kOk ? kTextFile : kIndexFile) + " is missing";
    return r;
  }
  if (!formats::parseStatementTemplate(text, index, r.pair, r.fault)) return r;
  if (std::optional<std::string> fault = formats::incomeTemplateFault(r.pair)) {
    r.fault = *fault;
    return r;
  }
  r.state = PairState::Read;
  return r;
}

// The fault on the prompt line, cut to it; the key that answers it.
common::Key showFault(Session& s, const std::string& where, const std::string& fault,
                      const std::string& keyLine) {
  common::showKeyLine(s, keyLine);
  s.screen.setNormalColors();
  common::showPrompt(s, core::upper(where + ": " + fault).substr(0, 77));
  s.machine.tone(440, 10);
  return s.keyboard.readKey();
}

}  // namespace

std::optional<formats::StatementTemplate> loadIncomeTemplate(Session& s) {
  PairRead own = readPair(s, s.state.dataLetter());
  if (own.state == PairState::Read) return own.pair;
  // Any key but Esc goes on to the program disk.
  if (own.state == PairState::Damaged &&
      key::isEsc(showFault(s, "TEMPLATE", own.fault,
                           common::keyline::kMenu + "  <Enter> USE PROGRAM DISK 3'S TEMPLATE")))
    return std::nullopt;
  // Each pass reads the drive again, so a disk changed at the prompt is picked up; only a good
  // pair or Esc ends the loop.
  for (;;) {
    PairRead shipped = readPair(s, s.state.programLetter());
    if (shipped.state == PairState::Read) return shipped.pair;
    common::Key k;
    if (shipped.state == PairState::Damaged) {
      k = showFault(s, "PROGRAM DISK 3", shipped.fault, common::keyline::kMenu);
    } else {
      // The pair was read without the trap, so the error is handed to it here, before the disk is
      // asked for.
      s.trap.check(shipped.error);
      common::showKeyLine(s, common::keyline::kMenu);
      k = common::diskPrompt(s, "PROGRAM DISK 3", s.state.programLetter());
    }
    if (key::isEsc(k)) return std::nullopt;
  }
}

}  // namespace modules::income
