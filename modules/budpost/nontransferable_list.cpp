/*
 * Formats the groups that could not be transferred and lists them on the screen and, if wanted, on
 * the printer. The caller builds a line with listLine and hands it to add, which shows it first
 * and prints it second. Screen and printer count their lines separately, because their pages
 * differ in length. After the last line finishPrintout must run, or a part-filled page gets no
 * foot.
 */
#include "modules/budpost/nontransferable_list.h"

#include <cstdio>

#include "common/prompts.h"

namespace modules::budpost {

namespace {

const std::string kTitle = "NON-TRANSFERABLE INDEX CODES";
const std::string kHeading =
    "TRANS #  ID   REF #    DATE             DESCRIPTION           AMOUNT   INDEX";
const std::string kDashes =
    "------- ---- ------- -------- ------------------------------ -------- -------";
constexpr int kScreenPage = 16;
constexpr int kPrinterPage = 50;

// Control bytes of a damaged record would drive the printer, not print.
std::string printable(std::string text) {
  for (char& ch : text)
    if (static_cast<unsigned char>(ch) < 32 || ch == 127) ch = '*';
  return text;
}

}  // namespace

void showProcessing(common::Session& s) {
  s.screen.clearPromptLine();
  s.screen.printAt(2, 26, "PROCESSING TRANSACTION DATA");
  s.machine.show();  // seen while the work runs, before any key wait
}

std::string listLine(int recordNumber, formats::TransactionView record, int group) {
  using formats::field;
  std::string_view r = record.bytes;
  // A group takes 11 characters from position 61. Group 2 starts at 61 + 11 = 72: five characters
  // before the point at 72 to 76, two after it at 77 and 78, and the index code at 79 to 82.
  const int p = 61 + (group - 1) * 11;
  char number[16];
  std::snprintf(number, sizeof number, "%6d", recordNumber);
  std::string line = number;
  line += "   ";
  line += record.accountId();
  line += "   ";
  line += record.reference();
  line += "  ";
  line += field(r, 9, 10);
  line += "/";
  line += field(r, 11, 12);
  line += "/";
  line += field(r, 13, 14);
  line += " ";
  line += record.description();
  line += " ";
  line += field(r, p, p + 4);
  line += ".";
  line += field(r, p + 5, p + 6);
  line += "   ";
  line += field(r, p + 7, p + 10);
  return line;
}

bool NonTransferableList::add(const std::string& line, bool printing) {
  showOnScreen(line, printing);
  if (!printing) return true;
  // The headings wait for a page's first line, so a full last page is not followed by an empty
  // headed one.
  if (printedLines_ == 0 &&
      !(print(std::string(26, ' ') + kTitle) && print(kHeading) && print(kDashes)))
    return false;
  if (!print(printable(line))) return false;
  if (++printedLines_ == kPrinterPage) {
    // Reset before the foot is printed, so finishPrintout does not add a second foot to this page.
    printedLines_ = 0;
    return printFoot(9, 1, 39);
  }
  return true;
}

void NonTransferableList::showOnScreen(const std::string& line, bool printing) {
  if (screenLines_ == 0) {
    s_.screen.clearWorkArea(4);
    s_.screen.printAt(4, 27, kTitle);
    s_.screen.printAt(5, 3, kHeading);
    s_.screen.printAt(6, 3, kDashes);
  }
  s_.screen.printAt(7 + screenLines_, 3, line);
  if (++screenLines_ < kScreenPage) return;
  screenLines_ = 0;
  // With a printout the list runs on without waiting for a key.
  if (printing) return;
  common::showPrompt(s_, common::kUseCommandKeys);
  common::showKeyLine(s_, "<Enter> CONTINUE");
  s_.keyboard.readKey();
  // The key prompt has replaced the processing message, so it is put back.
  showProcessing(s_);
}

bool NonTransferableList::finishPrintout() {
  if (printedLines_ == 0) return true;
  const int rest = kPrinterPage - printedLines_;
  printedLines_ = 0;
  // With 12 lines on the page, rest is 38 and 44 blank lines precede the page number.
  return printFoot(rest + 6, 6, 37);
}

bool NonTransferableList::print(const std::string& line) { return printer_.printLine(line); }

// Blank lines, the page-number line "- 1 -" and more blank lines; the page
// number then moves on. The line is indented by `indent` less the length of
// the number's decimal text, which is a blank and the digits.
bool NonTransferableList::printFoot(int blankLinesBefore, int blankLinesAfter, int indent) {
  const std::string number = " " + std::to_string(page_);
  ++page_;
  for (int i = 0; i < blankLinesBefore; ++i)
    if (!print("")) return false;
  // Page 1 with indent 39 gets 39 - 2 = 37 blanks, page 10 gets 36, so the closing dash stays in
  // the same column.
  if (!print(std::string(std::size_t(indent - int(number.size())), ' ') + "-" + number + " -"))
    return false;
  for (int i = 0; i < blankLinesAfter; ++i)
    if (!print("")) return false;
  return true;
}

}  // namespace modules::budpost
