// The three statement readers. Each gives the Statement, or the failure
// with one line naming the line or transaction at fault.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/expected.h"
#include "statements/statement.h"
#include "statements/text.h"

namespace statements {

// OFX and QFX, version 1 (SGML) and 2 (XML), through LibOFX: one
// Statement for each account the file holds, in the file's order.
core::Expected<std::vector<Statement>> readOfx(std::string_view bytes);
// Whether the bytes look like OFX at all (a header or an <OFX> element).
bool looksLikeOfx(std::string_view bytes);

// QIF of a bank, cash or card account.
// Day first or month first as `forced` says, else as the file's dates
// decide, else as `remembered`, else a refusal (`giveAs` as for readCsv).
bool readQif(std::string_view bytes, Statement& out, std::string& error, DateOrder remembered = DateOrder::Unknown,
             const std::string& giveAs = "date-format=", DateOrder forced = DateOrder::Unknown);
bool looksLikeQif(std::string_view bytes);

// A CSV column as a mapping names it: by its number from 1, or by its
// header's text (case and blanks aside).
struct CsvColumn {
  int number = 0;
  std::string name;
  bool given() const { return number > 0 || !name.empty(); }
};

// How a CSV file's columns are read: from its header, or from a mapping
// "date=N,description=N,amount=N" (or debit=N,credit=N; N a column's number
// or its header text) with date-format=, decimal=, skip=, separator=,
// sign=negate, type=N and type-out=TEXT. A mapping of settings alone takes
// its columns from the header.
struct CsvMapping {
  CsvColumn date, amount, debit, credit, type, balance;
  std::vector<CsvColumn> description;  // description=3+5 joins, 3|5 takes the first not empty
  bool descriptionJoined = false;
  std::string dateFormat;  // a pattern, "" when the dates decide
  bool negate = false;     // charges written above zero, as card statements do
  std::string typeOut;     // the type column's word for money out, "" for the usual words
  int decimal = 0;  // 0 decided from the amounts, '.' or ','
  int skip = 0;
  char separator = 0;  // 0 detected from the first line
  bool columnsGiven() const { return date.given() || amount.given() || debit.given() || credit.given() || !description.empty(); }
};
core::Expected<CsvMapping> parseCsvMapping(std::string_view text);

// With `mapping` null the file's first line must name its columns.
// `remembered` is the order of day and month the account's earlier
// imports read, for dates that read both ways; `giveAs` is how the refusal
// that asks for a date form writes it ("date-format=", "--date-format ").
core::Expected<Statement> readCsv(std::string_view bytes, const CsvMapping* mapping,
                                  DateOrder remembered = DateOrder::Unknown, const std::string& giveAs = "date-format=");
// The first line names Date, a description and Amount (or Debit and Credit)
// in one of the usual ways.
bool csvHasHeader(std::string_view bytes);

// The first lines of a CSV file after `skip` lines, as fields (the
// separator detected from the first of them), for the import screen.
std::vector<std::vector<std::string>> csvFirstRows(std::string_view bytes, std::size_t count, int skip = 0);

}  // namespace statements
