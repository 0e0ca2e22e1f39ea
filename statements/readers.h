// The three statement readers. Each fills a Statement or returns false
// with one line naming the line or transaction at fault.
#pragma once

#include <string>
#include <string_view>

#include "statements/statement.h"
#include "statements/text.h"

namespace statements {

// OFX and QFX, version 1 (SGML) and 2 (XML), through LibOFX.
bool readOfx(std::string_view bytes, Statement& out, std::string& error);
// Whether the bytes look like OFX at all (a header or an <OFX> element).
bool looksLikeOfx(std::string_view bytes);

// QIF of a bank, cash or card account.
bool readQif(std::string_view bytes, Statement& out, std::string& error);
bool looksLikeQif(std::string_view bytes);

// How a CSV file's columns are read: from its header, or from a mapping
// "date=N,description=N,amount=N" (or debit=N,credit=N) with date-format=,
// decimal=, skip= and separator=.
struct CsvMapping {
  int date = 0, description = 0, amount = 0, debit = 0, credit = 0;  // columns from 1
  int balance = 0;  // optional: the balance after each line
  DateForm dateForm = DateForm::Any;
  int decimal = 0;  // 0 decided from the amounts, '.' or ','
  int skip = 0;
  char separator = 0;  // 0 detected from the first line
};
bool parseCsvMapping(std::string_view text, CsvMapping& out, std::string& error);

// With `mapping` null the file's first line must name its columns.
bool readCsv(std::string_view bytes, const CsvMapping* mapping, Statement& out, std::string& error);
// The first line names Date, a description and Amount (or Debit and Credit).
bool csvHasHeader(std::string_view bytes);

}  // namespace statements
