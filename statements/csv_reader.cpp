#include <csv.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "statements/readers.h"

namespace statements {

namespace {

// The bytes after `skip` lines.
std::string_view afterLines(std::string_view b, int skip) {
  for (int i = 0; i < skip && !b.empty(); ++i) {
    std::size_t end = b.find('\n');
    b = end == std::string_view::npos ? std::string_view() : b.substr(end + 1);
  }
  return b;
}

// The separator that the first line uses most outside quotes; on a tie
// semicolon, then tab, then comma.
char detectSeparator(std::string_view b) {
  std::size_t end = b.find('\n');
  std::string_view line = b.substr(0, end);
  int counts[3] = {0, 0, 0};  // ; \t ,
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == ';') ++counts[0];
    if (c == '\t') ++counts[1];
    if (c == ',') ++counts[2];
  }
  static constexpr char kSeparators[3] = {';', '\t', ','};
  int best = 2;
  for (int i = 1; i >= 0; --i)
    if (counts[i] >= counts[best] && counts[i] > 0) best = i;
  return kSeparators[best];
}

struct Rows {
  std::vector<std::vector<std::string>> rows;
  std::vector<int> lines;  // the line each row starts on
  std::vector<std::string> current;
  int line = 0;
  int rowStart = 0;
  bool waiting = true;
  std::size_t limit = 0;  // stop after this many rows (0: all)
};

void onField(void* s, std::size_t n, void* data) {
  auto* r = static_cast<Rows*>(data);
  r->current.emplace_back(static_cast<const char*>(s), n);
}

void onRow(int, void* data) {
  auto* r = static_cast<Rows*>(data);
  r->rows.push_back(std::move(r->current));
  r->lines.push_back(r->rowStart);
  r->current.clear();
  r->waiting = true;
}

int onlyBlank(unsigned char c) { return c == ' '; }
int blankOrTab(unsigned char c) { return c == ' ' || c == '\t'; }

// The rows of the file, each with the line it starts on. False with the
// line at fault when the quoting is broken or the file is cut short
// inside a quoted field.
bool parseRows(std::string_view b, int firstLine, char separator, Rows& r, std::string& error) {
  csv_parser p;
  if (csv_init(&p, CSV_STRICT | CSV_STRICT_FINI) != 0) {
    error = "cannot read CSV files (out of memory)";
    return false;
  }
  csv_set_delim(&p, static_cast<unsigned char>(separator));
  csv_set_space_func(&p, separator == '\t' ? onlyBlank : blankOrTab);
  r.line = firstLine - 1;
  std::size_t at = 0;
  bool ok = true;
  while (at < b.size() && (r.limit == 0 || r.rows.size() < r.limit)) {
    std::size_t end = b.find('\n', at);
    end = end == std::string_view::npos ? b.size() : end + 1;
    std::string_view chunk = b.substr(at, end - at);
    at = end;
    ++r.line;
    if (r.waiting && chunk.find_first_not_of(" \t\r\n") != std::string_view::npos) {
      r.rowStart = r.line;
      r.waiting = false;
    }
    if (csv_parse(&p, chunk.data(), chunk.size(), onField, onRow, &r) != chunk.size()) {
      error = "line " + std::to_string(r.line) + ": " +
              (csv_error(&p) == CSV_EPARSE ? "a quote stands where it cannot (a field's quotes are broken)"
                                           : "cannot be read (out of memory)");
      ok = false;
      break;
    }
  }
  if (ok && (r.limit == 0 || r.rows.size() < r.limit) &&
      csv_fini(&p, onField, onRow, &r) != 0) {
    error = "line " + std::to_string(r.rowStart) +
            ": a quoted field that starts here never ends: the file is cut short";
    ok = false;
  }
  csv_free(&p);
  return ok;
}

struct HeaderColumns {
  int date = 0, description = 0, amount = 0, debit = 0, credit = 0;
  bool complete() const { return date && description && (amount || (debit && credit)); }
};

HeaderColumns headerColumns(const std::vector<std::string>& row) {
  HeaderColumns h;
  int descriptionRank = 99;
  static constexpr std::array<const char*, 4> kDescriptions = {"description", "payee", "name", "memo"};
  for (std::size_t i = 0; i < row.size(); ++i) {
    std::string name = core::lower(core::trimmed(row[i], core::kWhiteSpace));
    int column = int(i) + 1;
    if (name == "date" && !h.date) h.date = column;
    if (name == "amount" && !h.amount) h.amount = column;
    if (name == "debit" && !h.debit) h.debit = column;
    if (name == "credit" && !h.credit) h.credit = column;
    for (std::size_t k = 0; k < kDescriptions.size(); ++k)
      if (name == kDescriptions[k] && int(k) < descriptionRank) {
        descriptionRank = int(k);
        h.description = column;
      }
  }
  return h;
}

bool firstRow(std::string_view b, char separator, std::vector<std::string>& row) {
  Rows r;
  r.limit = 1;
  std::string ignored;
  if (!parseRows(b, 1, separator, r, ignored) || r.rows.empty()) return false;
  row = r.rows[0];
  return true;
}

bool number(std::string_view text, int& out) {
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string_view::npos)
    return false;
  out = std::atoi(std::string(text).c_str());
  return true;
}

}  // namespace

bool parseCsvMapping(std::string_view text, CsvMapping& out, std::string& error) {
  out = {};
  std::size_t at = 0;
  std::string t = core::trimmed(text, core::kWhiteSpace);
  while (at <= t.size()) {
    std::size_t end = t.find(',', at);
    if (end == std::string::npos) end = t.size();
    std::string item = core::trimmed(std::string_view(t).substr(at, end - at), core::kWhiteSpace);
    at = end + 1;
    if (item.empty()) {
      if (end == t.size()) break;
      continue;
    }
    std::size_t eq = item.find('=');
    std::string key = core::lower(core::trimmed(item.substr(0, eq), core::kWhiteSpace));
    std::string value = eq == std::string::npos ? "" : core::trimmed(item.substr(eq + 1), core::kWhiteSpace);
    auto column = [&](int& field) {
      if (!number(value, field) || field < 1) {
        error = "--csv: " + key + "= takes a column number counted from 1";
        return false;
      }
      return true;
    };
    if (key == "date" || key == "description" || key == "amount" || key == "debit" || key == "credit") {
      int* field = key == "date" ? &out.date : key == "description" ? &out.description
                 : key == "amount" ? &out.amount : key == "debit" ? &out.debit : &out.credit;
      if (!column(*field)) return false;
    } else if (key == "date-format") {
      if (!dateFormNamed(value, out.dateForm)) {
        error = "--csv: date-format= is YYYY-MM-DD, MM/DD/YYYY or DD.MM.YYYY";
        return false;
      }
    } else if (key == "decimal") {
      std::string v = core::lower(value);
      if (v == "comma") out.decimal = ',';
      else if (v == "point" || v == "dot") out.decimal = '.';
      else {
        error = "--csv: decimal= is comma or point";
        return false;
      }
    } else if (key == "skip") {
      if (!number(value, out.skip)) {
        error = "--csv: skip= takes the number of lines before the data";
        return false;
      }
    } else if (key == "separator") {
      std::string v = core::lower(value);
      if (v == "comma") out.separator = ',';
      else if (v == "semicolon") out.separator = ';';
      else if (v == "tab") out.separator = '\t';
      else {
        error = "--csv: separator= is comma, semicolon or tab";
        return false;
      }
    } else {
      error = "--csv: unknown setting \"" + item.substr(0, 40) + "\"";
      return false;
    }
  }
  bool pair = out.debit || out.credit;
  if (!out.date || !out.description || (out.amount && pair) || (!out.amount && !(out.debit && out.credit))) {
    error = "--csv needs date=N, description=N and amount=N (or debit=N and credit=N)";
    return false;
  }
  return true;
}

bool csvHasHeader(std::string_view bytes) {
  std::string_view b = withoutBom(bytes);
  std::vector<std::string> row;
  return firstRow(b, detectSeparator(b), row) && headerColumns(row).complete();
}

bool readCsv(std::string_view bytes, const CsvMapping* mapping, Statement& out, std::string& error) {
  out = {};
  if (auto at = binaryByte(bytes)) {
    error = "is not a CSV file: binary data at byte " + std::to_string(*at + 1);
    return false;
  }
  std::string_view b = withoutBom(bytes);
  int skip = mapping ? mapping->skip : 0;
  std::string_view data = afterLines(b, skip);
  char separator = mapping && mapping->separator ? mapping->separator : detectSeparator(data);
  Rows r;
  r.rows.reserve(std::size_t(std::count(data.begin(), data.end(), '\n')) + 1);
  r.lines.reserve(r.rows.capacity());
  if (!parseRows(data, skip + 1, separator, r, error)) return false;

  HeaderColumns c;
  DateForm form = DateForm::Any;
  int decimal = 0;
  std::size_t first = 0;
  if (mapping) {
    c = {mapping->date, mapping->description, mapping->amount, mapping->debit, mapping->credit};
    form = mapping->dateForm;
    decimal = mapping->decimal;
  } else {
    if (r.rows.empty() || !(c = headerColumns(r.rows[0])).complete()) {
      error = "has no header line naming Date, Description (or Payee, Memo, Name) and Amount "
              "(or Debit and Credit); give --csv date=N,description=N,amount=N";
      return false;
    }
    first = 1;
  }
  int widest = std::max({c.date, c.description, c.amount, c.debit, c.credit});

  // Whether every amount reads with the decimal mark; else the first row
  // that does not.
  auto amountsRead = [&](bool comma, std::size_t& failedRow) {
    for (std::size_t i = first; i < r.rows.size(); ++i) {
      const auto& row = r.rows[i];
      if (int(row.size()) < widest) continue;
      for (int col : {c.amount, c.debit, c.credit}) {
        if (!col) continue;
        const std::string& v = row[std::size_t(col - 1)];
        if ((col != c.amount && core::trimmed(v, core::kWhiteSpace).empty())) continue;
        if (!parseAmount(v, comma)) {
          failedRow = i;
          return false;
        }
      }
    }
    return true;
  };
  bool amountFault = false;
  auto readRows = [&](bool comma, std::size_t& failedRow) {
    out.transactions.clear();
    out.transactions.reserve(r.rows.size());
    for (std::size_t i = first; i < r.rows.size(); ++i) {
      const auto& row = r.rows[i];
      std::string where = "line " + std::to_string(r.lines[i]);
      bool empty = true;
      for (const std::string& f : row) empty = empty && core::trimmed(f, core::kWhiteSpace).empty();
      if (empty) continue;
      auto fail = [&](const std::string& why) {
        error = where + ": " + why;
        if (mapping && i == 0)
          error += " (a heading line? skip=" + std::to_string(skip + 1) + " in the mapping passes it)";
        return false;
      };
      if (int(row.size()) < widest)
        return fail("has " + std::to_string(row.size()) + " fields; column " + std::to_string(widest) +
                    " is read");
      StatementTransaction t;
      t.where = where;
      const std::string& dateText = row[std::size_t(c.date - 1)];
      auto d = parseDate(dateText, form);
      if (!d) return fail("the date \"" + core::trimmed(dateText, core::kWhiteSpace).substr(0, 40) + "\" does not parse");
      t.date = *d;
      if (c.amount) {
        const std::string& v = row[std::size_t(c.amount - 1)];
        auto a = parseAmount(v, comma);
        if (!a) {
          amountFault = true;
          failedRow = i;
          return fail("the amount \"" + core::trimmed(v, core::kWhiteSpace).substr(0, 40) + "\" does not parse");
        }
        t.cents = *a;
      } else {
        const std::string& dv = row[std::size_t(c.debit - 1)];
        const std::string& cv = row[std::size_t(c.credit - 1)];
        std::optional<long long> debit, credit;
        auto badAmount = [&](const char* which, const std::string& v) {
          amountFault = true;
          failedRow = i;
          return fail(std::string("the ") + which + " \"" + core::trimmed(v, core::kWhiteSpace).substr(0, 40) + "\" does not parse");
        };
        if (!core::trimmed(dv, core::kWhiteSpace).empty() && !(debit = parseAmount(dv, comma))) return badAmount("debit", dv);
        if (!core::trimmed(cv, core::kWhiteSpace).empty() && !(credit = parseAmount(cv, comma))) return badAmount("credit", cv);
        bool hasDebit = debit && *debit != 0, hasCredit = credit && *credit != 0;
        if (hasDebit && hasCredit) return fail("holds both a debit and a credit");
        if (!debit && !credit) return fail("holds neither a debit nor a credit");
        t.cents = hasDebit ? -std::llabs(*debit) : hasCredit ? std::llabs(*credit) : 0;
      }
      t.description = core::trimmed(row[std::size_t(c.description - 1)], core::kWhiteSpace);
      out.transactions.push_back(std::move(t));
    }
    return true;
  };
  // Without a decimal= setting the file is read with decimal points; when
  // an amount does not read so and every amount reads with decimal commas
  // (or more of them do), it is read again that way.
  bool comma = decimal == ',';
  for (int attempt = 0;; ++attempt) {
    std::size_t failedRow = 0;
    if (readRows(comma, failedRow)) return true;
    if (decimal || attempt > 0 || !amountFault) return false;
    std::size_t commaFails = 0;
    if (!amountsRead(true, commaFails) && commaFails <= failedRow) return false;
    comma = true;
    amountFault = false;
  }
}

}  // namespace statements
