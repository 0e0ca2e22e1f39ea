// The list of the groups whose index codes cannot be transferred: pages of
// 16 lines on the screen and, when a printout is wanted, pages of 50 lines
// with a foot and the page number on the printer.
#pragma once

#include <string>

#include "common/printer_output.h"
#include "common/session.h"
#include "formats/transaction_records.h"

namespace modules::budpost {

// "PROCESSING TRANSACTION DATA" alone on the prompt line.
void showProcessing(common::Session& s);

// The 76-character line of group `group` (1 to 6) of record `recordNumber`.
std::string listLine(int recordNumber, formats::TransactionView record, int group);

class NonTransferableList {
 public:
  explicit NonTransferableList(common::Session& s) : s_(s), printer_(s) {}

  bool openPrinter() { return printer_.open(); }
  void closePrinter() { printer_.close(); }
  // Shows the line and, when `printing`, prints it; false when the printer
  // failed (the trap has had the failure).
  bool add(const std::string& line, bool printing);
  // Fills the last page out to its foot when it holds a line.
  bool finishPrintout();

 private:
  void showOnScreen(const std::string& line, bool printing);
  bool print(const std::string& line);
  bool printFoot(int blankLinesBefore, int blankLinesAfter, int indent);

  common::Session& s_;
  common::PrinterOutput printer_;
  int screenLines_ = 0;   // 0 to 16
  int printedLines_ = 0;  // on the current page, 0 to 50
  int page_ = 1;
};

}  // namespace modules::budpost
