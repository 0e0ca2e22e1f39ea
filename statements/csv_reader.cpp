/*
 * Turns the bytes of a bank's CSV file into statement transactions, with libcsv handling the
 * quoting. parseRows collects rows and their starting lines, then the header line or a --csv
 * mapping says which column holds what. csvInto uses both to leave out pending and balance rows,
 * settle the order of day and month, and read dates and amounts. csvHasHeader and csvFirstRows use
 * the same row parser but stop after a few rows. Column numbers count from 1 and 0 means no such
 * column, so lookups in a row subtract 1.
 */
#include <csv.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <tuple>

#include "statements/dates.h"
#include "statements/readers.h"

namespace statements {

namespace {

// The bytes after `skip` lines.
std::string_view afterLines(std::string_view b, int skip) {
  // Counts line ends without regard to quotes. Skipping 2 lines of "a\nb\nc" leaves "c", and
  // skipping more lines than there are leaves an empty view.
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
    // A doubled quote inside a quoted field flips the flag twice, so the text after it still
    // counts as quoted.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == ';') ++counts[0];
    if (c == '\t') ++counts[1];
    if (c == ',') ++counts[2];
  }
  static constexpr char kSeparators[3] = {';', '\t', ','};
  // Starts at the comma and lets an equal count win for the tab and then the semicolon. One
  // semicolon and one comma give the semicolon; a line with no separator at all keeps the comma,
  // because a count of 0 cannot win.
  int best = 2;
  for (int i = 1; i >= 0; --i)
    if (counts[i] >= counts[best] && counts[i] > 0) best = i;
  return kSeparators[best];
}

// The state that libcsv's callbacks receive as their data pointer. rows and lines grow together in
// onRow, so the same index in both means the same row.
struct Rows {
  std::vector<std::vector<std::string>> rows;
  std::vector<int> lines;  // the line each row starts on
  std::vector<std::string> current;
  int line = 0;
  int rowStart = 0;
  // True between rows: the next line with text on it sets rowStart.
  bool waiting = true;
  std::size_t limit = 0;  // stop after this many rows (0: all)
};

void onField(void* s, std::size_t n, void* data) {
  auto* r = static_cast<Rows*>(data);
  // The bytes are copied at once, because libcsv reuses its buffer for the next field.
  r->current.emplace_back(static_cast<const char*>(s), n);
}

void onRow(int, void* data) {
  auto* r = static_cast<Rows*>(data);
  r->rows.push_back(std::move(r->current));
  r->lines.push_back(r->rowStart);
  // A moved-from vector has no promised contents, so it is emptied explicitly before the next
  // row's fields arrive.
  r->current.clear();
  r->waiting = true;
}

// In a tab-separated file the tab marks the end of a field, so only the space may be trimmed
// around fields there.
int onlyBlank(unsigned char c) { return c == ' '; }
int blankOrTab(unsigned char c) { return c == ' ' || c == '\t'; }

// The rows of the file, each with the line it starts on. False with the
// line at fault when the quoting is broken or the file is cut short
// inside a quoted field.
bool parseRows(std::string_view b, int firstLine, char separator, Rows& r, std::string& error) {
  csv_parser p;
  // CSV_STRICT turns a misplaced quote into an error instead of accepting it, and CSV_STRICT_FINI
  // does the same for a quoted field still open at the end of the data.
  if (csv_init(&p, CSV_STRICT | CSV_STRICT_FINI) != 0) {
    error = "cannot read CSV files (out of memory)";
    return false;
  }
  csv_set_delim(&p, static_cast<unsigned char>(separator));
  csv_set_space_func(&p, separator == '\t' ? onlyBlank : blankOrTab);
  r.line = firstLine - 1;
  std::size_t at = 0;
  bool ok = true;
  // The file is fed one line at a time so that the callbacks run while r.line holds the line being
  // read. This also lets the row limit stop the work between lines.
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
    // csv_parse consumes fewer bytes than it was given only when it meets an error.
    if (csv_parse(&p, chunk.data(), chunk.size(), onField, onRow, &r) != chunk.size()) {
      error = "line " + std::to_string(r.line) + ": " +
              (csv_error(&p) == CSV_EPARSE ? "a quote stands where it cannot (a field's quotes are broken)"
                                           : "cannot be read (out of memory)");
      ok = false;
      break;
    }
  }
  // csv_fini delivers a last row that has no line end and detects an open quote. It is left out
  // after an error, and once the limit is met, because the rest of the file has then not been fed.
  if (ok && (r.limit == 0 || r.rows.size() < r.limit) &&
      csv_fini(&p, onField, onRow, &r) != 0) {
    error = "line " + std::to_string(r.rowStart) +
            ": a quoted field that starts here never ends: the file is cut short";
    ok = false;
  }
  csv_free(&p);
  return ok;
}

// A header's text as the tables below hold it: small letters (the accented
// ones too), blanks made one, a unit in parentheses ("Amount (GBP)") and a
// trailing colon or star dropped.
std::string headerName(std::string_view text, std::string* unit = nullptr) {
  // The tables match whole strings, so a header finds its entry only in this form: "Booking_Date:"
  // becomes "booking date", and "Amount (EUR)" becomes "amount" with EUR in unit.
  std::string t = core::trimmed(text, core::kWhiteSpace);
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = core::trimmed(std::string_view(t).substr(1, t.size() - 2), core::kWhiteSpace);
  std::size_t open = t.rfind('(');
  // A header that is nothing but a parenthesis is kept whole; cutting it would leave no name.
  if (open != std::string::npos && open > 0 && t.back() == ')') {
    if (unit) *unit = core::trimmed(std::string_view(t).substr(open + 1, t.size() - open - 2), core::kWhiteSpace);
    t = core::trimmed(std::string_view(t).substr(0, open), core::kWhiteSpace);
  }
  while (!t.empty() && (t.back() == ':' || t.back() == '*')) t = core::trimmed(std::string_view(t).substr(0, t.size() - 1), core::kWhiteSpace);
  std::string out;
  // A blank is noted here and written only before the next character, so runs shrink to one blank
  // and none is left at either end.
  bool blank = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    auto b = static_cast<unsigned char>(t[i]);
    if (b == ' ' || b == '\t' || b == '_') {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    // In UTF-8 the capitals from \xC3\x80 to \xC3\x9E lie 0x20 below their small letters: \xC3\x89
    // becomes \xC3\xA9. The byte 0x97 is the multiplication sign, which has no small form. Both
    // bytes are consumed here, hence the extra step of i.
    if (b == 0xC3 && i + 1 < t.size()) {
      auto n = static_cast<unsigned char>(t[i + 1]);
      out += t[i];
      out += char(n >= 0x80 && n <= 0x9E && n != 0x97 ? n + 0x20 : n);
      ++i;
    } else {
      out += char(std::tolower(b));
    }
  }
  return out;
}

// The header names banks use, in the order of preference.
constexpr const char* kDateNames[] = {
    "date", "transaction date", "trans date", "trans. date", "txn date", "posting date", "posted date",
    "post date", "booking date", "completed date", "buchungstag", "buchungsdatum", "datum", "transactiedatum",
    "boekdatum", "date op\xC3\xA9ration", "date d'op\xC3\xA9ration", "date de l'op\xC3\xA9ration", "date operation",
    "fecha", "fecha operaci\xC3\xB3n", "fecha de operaci\xC3\xB3n", "fecha operacion", "f. operaci\xC3\xB3n",
    "value date", "wertstellung", "valutadatum", "date valeur", "fecha valor"};
// The place in this list ranks the columns. A file with Memo in column 2 and Payee in column 3
// gives the order 3, 2, and the fallback takes the first of them that is not blank.
constexpr const char* kDescriptionNames[] = {
    "description", "payee", "name", "memo", "details", "transaction description", "transaction details",
    "narrative", "particulars", "merchant", "merchant name", "transaction", "reference",
    "verwendungszweck", "buchungstext", "beschreibung", "umsatztext",
    "beg\xC3\xBCnstigter/zahlungspflichtiger", "beguenstigter/zahlungspflichtiger",
    "auftraggeber/empf\xC3\xA4nger", "auftraggeber / beg\xC3\xBCnstigter", "naam / omschrijving",
    "name / omschrijving", "omschrijving", "mededelingen", "naam", "libell\xC3\xA9", "libelle",
    "libell\xC3\xA9 op\xC3\xA9ration", "libell\xC3\xA9 de l'op\xC3\xA9ration", "d\xC3\xA9tail", "concepto",
    "descripci\xC3\xB3n", "descripcion", "movimiento"};
// For this list and those for debit, credit, type, balance and currency, the order of the names
// has no effect: headerColumns takes the leftmost column that matches.
constexpr const char* kAmountNames[] = {"amount", "transaction amount", "betrag", "umsatz", "bedrag", "montant",
                                        "importe"};
// A hex escape takes in all hex digits that follow it. The b after \xA9 is therefore written \x62,
// as a plain b would become part of the escape; the d in the credit names is \x64 for the same
// reason.
constexpr const char* kDebitNames[] = {"debit", "debits", "debit amount", "paid out", "money out", "withdrawal",
                                       "withdrawals", "withdrawal amount", "out", "soll", "ausgang", "lastschrift",
                                       "d\xC3\xA9\x62it", "cargo", "cargos", "af", "uitgaven"};
constexpr const char* kCreditNames[] = {"credit", "credits", "credit amount", "paid in", "money in", "deposit",
                                        "deposits", "deposit amount", "in", "haben", "eingang", "gutschrift",
                                        "cr\xC3\xA9\x64it", "abono", "abonos", "bij", "inkomsten"};
// Names are compared whole, so "debit/credit" lands here and is not mistaken for a debit column.
constexpr const char* kTypeNames[] = {"debit/credit", "credit/debit", "dr/cr", "cr/dr", "debit or credit",
                                      "credit or debit", "af bij", "af/bij", "soll/haben", "s/h"};
constexpr const char* kBalanceNames[] = {"balance", "running balance", "saldo", "solde", "kontostand",
                                         "saldo nach buchung"};
constexpr const char* kCurrencyNames[] = {"currency", "w\xC3\xA4hrung", "waehrung", "devise", "moneda", "munt"};

// A type column's words for money out and money in.
constexpr const char* kOutWords[] = {"debit", "dr", "d", "db", "s", "soll", "d\xC3\xA9\x62it", "debe", "cargo",
                                     "af", "out", "withdrawal", "debito", "d\xC3\xA9\x62ito", "lastschrift",
                                     "belastung"};
constexpr const char* kInWords[] = {"credit", "cr", "c", "h", "haben", "cr\xC3\xA9\x64it", "haber", "abono",
                                    "bij", "in", "deposit", "credito", "cr\xC3\xA9\x64ito", "gutschrift"};

// Lines that tell a balance, not a transaction.
constexpr const char* kBalancePhrases[] = {
    "beginning balance", "opening balance", "closing balance", "ending balance", "balance brought forward",
    "balance carried forward", "brought forward", "carried forward", "saldo", "anfangssaldo", "endsaldo",
    "startsaldo", "solde", "beginsaldo", "eindsaldo"};

template <std::size_t N>
int rankIn(const char* const (&names)[N], const std::string& name) {
  // Returns the position in the list, or -1 when the name is not in it; position 0 is a match, so
  // callers test for >= 0.
  for (std::size_t k = 0; k < N; ++k)
    if (name == names[k]) return int(k);
  return -1;
}

bool balanceLine(const std::string& text) {
  std::string t = headerName(text);
  for (const char* phrase : kBalancePhrases) {
    std::size_t n = std::strlen(phrase);
    // The phrase must open the text and may not run on into a longer word: "Opening balance 01/03"
    // is a balance line, "saldos" is not.
    if (t.compare(0, n, phrase) == 0 && (t.size() == n || !std::isalpha(static_cast<unsigned char>(t[n]))))
      return true;
  }
  return false;
}

// Looks inside the name, so "kaartnummer" counts as well as "card number".
bool cardWord(const std::string& name) {
  for (const char* w : {"card", "karte", "carte", "tarjeta", "kaart"})
    if (name.find(w) != std::string::npos) return true;
  return false;
}

// Where each value stands in a row, counted from 1, with 0 for a column the file lacks.
// description lists its columns in the order they are tried, or joined when joined is set.
struct Columns {
  int date = 0, amount = 0, debit = 0, credit = 0, type = 0, balance = 0, currency = 0;
  std::vector<int> description;
  bool joined = false;
  // One amount column is enough, but a debit column needs a credit column beside it.
  bool complete() const { return date && !description.empty() && (amount || (debit && credit)); }
  // The columns a row must reach; the balance and currency are read where it has them.
  int widest() const {
    // With the date in 1, the description in 2, the amount in 4 and the balance in 5 this gives 4,
    // so a row of four fields is accepted without its balance.
    int w = std::max({date, amount, debit, credit, type});
    for (int d : description) w = std::max(w, d);
    return w;
  }
};

struct Header {
  Columns columns;
  std::string unitCurrency;  // "EUR" of "Amount (EUR)"
  bool card = false;
};

Header headerColumns(const std::vector<std::string>& row) {
  Header h;
  Columns& c = h.columns;
  // Starts above the highest position in kDateNames, so the first match is taken. After that only
  // a better rank replaces it: "Value date" in column 1 gives way to "Date" in column 2.
  int dateRank = 99;
  std::vector<std::pair<int, int>> descriptions;  // rank, column
  for (std::size_t i = 0; i < row.size(); ++i) {
    std::string unit;
    std::string name = headerName(row[i], &unit);
    int column = int(i) + 1;
    int r = rankIn(kDateNames, name);
    if (r >= 0 && r < dateRank) {
      dateRank = r;
      c.date = column;
    }
    if ((r = rankIn(kDescriptionNames, name)) >= 0) descriptions.push_back({r, column});
    // Keeps the leftmost column for a field but still reports a match for later ones, so that the
    // money test below sees those too.
    auto first = [&](int& field, int rank) {
      if (rank >= 0 && !field) field = column;
      return rank >= 0;
    };
    bool amount = first(c.amount, rankIn(kAmountNames, name));
    bool debit = first(c.debit, rankIn(kDebitNames, name));
    bool credit = first(c.credit, rankIn(kCreditNames, name));
    bool money = amount || debit || credit;
    first(c.type, rankIn(kTypeNames, name));
    first(c.balance, rankIn(kBalanceNames, name));
    first(c.currency, rankIn(kCurrencyNames, name));
    // Only a three-character unit on a money column is taken for a currency, and the first one
    // found stays.
    if (money && h.unitCurrency.empty() && unit.size() == 3) h.unitCurrency = unit;
    h.card = h.card || cardWord(name);
  }
  // Pairs sort by rank first and then by column, so two columns with the same header keep their
  // order in the file.
  std::sort(descriptions.begin(), descriptions.end());
  for (const auto& d : descriptions) c.description.push_back(d.second);
  return h;
}

bool firstRow(std::string_view b, char separator, std::vector<std::string>& row) {
  Rows r;
  // One row is enough, so broken quoting further down the file does not matter here.
  r.limit = 1;
  std::string ignored;
  if (!parseRows(b, 1, separator, r, ignored) || r.rows.empty()) return false;
  row = r.rows[0];
  return true;
}

bool number(std::string_view text, int& out) {
  // Six digits at most, which keeps the conversion within the range of int. Signs and blanks are
  // refused too.
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string_view::npos)
    return false;
  out = std::atoi(std::string(text).c_str());
  return true;
}

// Text that number accepts becomes a column number; anything else is kept as a header name for
// resolve to look up once the file is open.
CsvColumn columnOf(const std::string& value) {
  CsvColumn c;
  if (!number(value, c.number)) {
    c.number = 0;
    c.name = value;
  }
  return c;
}

// The column a mapping names, in the header row `header` (null: no header).
bool resolve(const CsvColumn& c, const std::string& key, const std::vector<std::string>* header, int& out,
             std::string& error) {
  // A number is taken as it stands, without a look at the header. Rows too short for it are dealt
  // with in csvInto.
  if (c.number) {
    out = c.number;
    return true;
  }
  // The wanted name goes through the same clean-up as the headers, so amount finds "Amount (EUR)".
  // The leftmost match is used.
  std::string want = headerName(c.name);
  if (header)
    for (std::size_t i = 0; i < header->size(); ++i)
      if (headerName((*header)[i]) == want || core::lower(core::trimmed((*header)[i], core::kWhiteSpace)) == core::lower(c.name)) {
        out = int(i) + 1;
        return true;
      }
  std::string names;
  if (header)
    for (const std::string& h : *header) {
      if (core::trimmed(h, core::kWhiteSpace).empty()) continue;
      // Keeps the message readable for a file with many columns: once the list passes 200
      // characters the remaining names are replaced by dots.
      if (names.size() > 200) {
        names += ", ...";
        break;
      }
      names += (names.empty() ? "" : ", ") + core::trimmed(h, core::kWhiteSpace);
    }
  error = "--csv: " + key + "=" + c.name.substr(0, 40) + ": no column is headed so" +
          (names.empty() ? std::string() : "; the header names " + names);
  return false;
}

bool hasDigit(const std::string& s) { return s.find_first_of("0123456789") != std::string::npos; }

}  // namespace

namespace {

// Splits the --csv text into key=value items, stores each one in out, and finally checks that the
// columns given fit together. On a fault out may be partly filled; parseCsvMapping then drops it.
bool mappingInto(std::string_view text, CsvMapping& out, std::string& error) {
  out = {};
  std::string t = core::trimmed(text, core::kWhiteSpace);
  // Items are split at commas; a piece without "=" belongs to the item
  // before it ("date-format=MMM D, YYYY").
  std::vector<std::string> items;
  // For "date-format=MMM D, YYYY,date=1" the pieces are "date-format=MMM D", " YYYY" and "date=1".
  // The second has no = and follows a date-format item, so it is joined back with its comma,
  // giving two items. A trailing comma yields an empty piece, which the next loop passes over.
  for (std::size_t at = 0; at <= t.size();) {
    std::size_t end = t.find(',', at);
    if (end == std::string::npos) end = t.size();
    std::string piece = t.substr(at, end - at);
    at = end + 1;
    if (!items.empty() && piece.find('=') == std::string::npos && !core::trimmed(piece, core::kWhiteSpace).empty() &&
        core::lower(core::trimmed(items.back(), core::kWhiteSpace)).rfind("date-format", 0) == 0)
      items.back() += "," + piece;
    else
      items.push_back(piece);
    if (end == t.size()) break;
  }
  for (const std::string& raw : items) {
    std::string item = core::trimmed(raw, core::kWhiteSpace);
    if (item.empty()) continue;
    std::size_t eq = item.find('=');
    // Without an = the whole item is the key and the value is empty, so a bare "date" is refused
    // for its missing column rather than as an unknown setting.
    std::string key = core::lower(core::trimmed(item.substr(0, eq), core::kWhiteSpace));
    std::string value = eq == std::string::npos ? "" : core::trimmed(item.substr(eq + 1), core::kWhiteSpace);
    // Reads value and key by reference, which lets the description branch put one part after
    // another into value and call this for each.
    auto column = [&](CsvColumn& field) {
      field = columnOf(value);
      // Refuses 0 and digit strings longer than number accepts. Those would otherwise pass as
      // header names, as columnOf keeps them as text.
      if (value.empty() || (value.find_first_not_of("0123456789") == std::string::npos && field.number < 1)) {
        error = "--csv: " + key + "= takes a column number counted from 1 or its header's text";
        return false;
      }
      return true;
    };
    if (key == "date" || key == "amount" || key == "debit" || key == "credit" || key == "type" || key == "balance") {
      CsvColumn* field = key == "date" ? &out.date : key == "amount" ? &out.amount : key == "debit" ? &out.debit
                       : key == "credit" ? &out.credit : key == "type" ? &out.type : &out.balance;
      if (!column(*field)) return false;
    } else if (key == "description") {
      // description=2+3 joins both columns, while description=2|3 takes column 3 only where column
      // 2 is blank. A single column follows the | path and gives a list of one.
      bool joined = value.find('+') != std::string::npos, fallback = value.find('|') != std::string::npos;
      if (joined && fallback) {
        error = "--csv: description= joins columns with + or takes the first not empty with |, not both";
        return false;
      }
      out.descriptionJoined = joined;
      char mark = joined ? '+' : '|';
      std::string whole = value;
      out.description.clear();
      // "2+" produces an empty second part, which column() refuses, so a dangling mark is reported
      // instead of ignored.
      for (std::size_t at = 0; at <= whole.size();) {
        std::size_t end = whole.find(mark, at);
        if (end == std::string::npos) end = whole.size();
        value = core::trimmed(std::string_view(whole).substr(at, end - at), core::kWhiteSpace);
        CsvColumn c;
        if (!column(c)) return false;
        out.description.push_back(c);
        at = end + 1;
        if (end == whole.size()) break;
      }
    } else if (key == "date-format") {
      // The pattern is parsed here so that a bad one is reported before a file is read. Its text
      // is what the mapping keeps, and csvInto parses that again.
      DatePattern p;
      if (!DatePattern::parse(value, p, error)) {
        error = "--csv: " + error;
        return false;
      }
      out.dateFormat = p.text();
    } else if (key == "sign") {
      std::string v = core::lower(value);
      if (v == "negate") out.negate = true;
      else if (v == "as-is") out.negate = false;
      else {
        error = "--csv: sign= is negate (charges above zero) or as-is";
        return false;
      }
    } else if (key == "type-out") {
      if (value.empty()) {
        error = "--csv: type-out= takes the type column's text for money out";
        return false;
      }
      // Kept as typed; csvInto passes both this and the cell through headerName before it compares
      // them, so capitals make no difference.
      out.typeOut = value;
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
  // True when either column is given, so that amount= together with just one of them is refused as
  // well.
  bool pair = out.debit.given() || out.credit.given();
  // Applies only when the mapping names columns. A mapping such as sign=negate alone passes and
  // leaves the columns to the header line.
  if (out.columnsGiven() &&
      (!out.date.given() || out.description.empty() || (out.amount.given() && pair) ||
       (!out.amount.given() && !(out.debit.given() && out.credit.given())))) {
    error = "--csv needs date=N, description=N and amount=N (or debit=N and credit=N)";
    return false;
  }
  if (out.type.given() && !out.amount.given()) {
    error = "--csv: type= gives the direction of amount=; debit= and credit= have theirs";
    return false;
  }
  return true;
}

}  // namespace

core::Expected<CsvMapping> parseCsvMapping(std::string_view text) {
  CsvMapping mapping;
  std::string error;
  if (!mappingInto(text, mapping, error)) return core::fail(error);
  return mapping;
}

bool csvHasHeader(std::string_view bytes) {
  std::string_view b = withoutBom(bytes);
  std::vector<std::string> row;
  // The row counts as a header only if it names a date, a description and the money columns. No
  // lines are skipped here, so a header below introductory lines is not recognised.
  return firstRow(b, detectSeparator(b), row) && headerColumns(row).columns.complete();
}

std::vector<std::vector<std::string>> csvFirstRows(std::string_view bytes, std::size_t count, int skip) {
  std::string_view b = afterLines(withoutBom(bytes), skip);
  if (binaryByte(b)) return {};
  Rows r;
  r.limit = count;
  std::string ignored;
  // The result is ignored on purpose: rows completed before a fault are still worth showing, and a
  // bad first row simply gives an empty list.
  parseRows(b, skip + 1, detectSeparator(b), r, ignored);
  return r.rows;
}

namespace {

// Works in passes over the parsed rows: find the columns, sort the rows into kinds, decide the
// date order, then read the transactions, with a second reading if the decimal mark proves to be a
// comma. The first fault ends the work with its line in error.
bool csvInto(std::string_view bytes, const CsvMapping* mapping, Statement& out, std::string& error,
             DateOrder remembered, const std::string& giveAs) {
  out = {};
  if (auto at = binaryByte(bytes)) {
    error = "is not a CSV file: binary data at byte " + std::to_string(*at + 1);
    return false;
  }
  std::string_view b = withoutBom(bytes);
  int skip = mapping ? mapping->skip : 0;
  // Skipped before the separator is detected, since detectSeparator looks at the first line it
  // gets and an introductory line could mislead it.
  std::string_view data = afterLines(b, skip);
  char separator = mapping && mapping->separator ? mapping->separator : detectSeparator(data);
  Rows r;
  // One row per line end plus a last line without one. Line breaks inside quoted fields make this
  // a little too large, which does no harm.
  r.rows.reserve(std::size_t(std::count(data.begin(), data.end(), '\n')) + 1);
  r.lines.reserve(r.rows.capacity());
  if (!parseRows(data, skip + 1, separator, r, error)) return false;

  // The header is read unless the mapping gives every column by number.
  bool named = false;
  if (mapping) {
    for (const CsvColumn* c : {&mapping->date, &mapping->amount, &mapping->debit, &mapping->credit, &mapping->type,
                               &mapping->balance})
      named = named || !c->name.empty();
    for (const CsvColumn& c : mapping->description) named = named || !c.name.empty();
  }
  // With date=1,description=2,amount=3 the first row is data. If even one column is given by name,
  // or no columns are given, the first row is the header and is not read as a transaction.
  bool useHeader = !mapping || named || !mapping->columnsGiven();
  Header header;
  if (useHeader && !r.rows.empty()) header = headerColumns(r.rows[0]);
  Columns c;
  if (!mapping || !mapping->columnsGiven()) {
    c = header.columns;
    if (r.rows.empty() || !c.complete()) {
      error = "has no header line naming Date, Description (or Payee, Memo, Name) and Amount "
              "(or Debit and Credit); give --csv date=N,description=N,amount=N";
      return false;
    }
  } else {
    // Stays null when no header is read or the file has no rows; resolve then reports a named
    // column as not found, without a list of headers.
    const std::vector<std::string>* h = useHeader && !r.rows.empty() ? &r.rows[0] : nullptr;
    for (auto [field, into, key] : {std::tuple{&mapping->date, &c.date, "date"}, std::tuple{&mapping->amount, &c.amount, "amount"},
                                    std::tuple{&mapping->debit, &c.debit, "debit"}, std::tuple{&mapping->credit, &c.credit, "credit"},
                                    std::tuple{&mapping->type, &c.type, "type"}, std::tuple{&mapping->balance, &c.balance, "balance"}})
      if (field->given() && !resolve(*field, key, h, *into, error)) return false;
    for (const CsvColumn& d : mapping->description) {
      int at = 0;
      if (!resolve(d, "description", h, at, error)) return false;
      c.description.push_back(at);
    }
    c.joined = mapping->descriptionJoined;
    // Type and balance columns the mapping leaves out are still taken from the header. When all
    // columns came as numbers no header was read, so these stay 0.
    if (!c.type) c.type = header.columns.type;
    if (!c.balance) c.balance = header.columns.balance;
    c.currency = header.columns.currency;
  }
  out.card = header.card;
  out.currency = header.unitCurrency;
  std::size_t first = useHeader ? 1 : 0;
  int widest = c.widest();

  // Which rows are transactions: not empty, not "Pending", not a balance.
  enum class RowKind { Transaction, Empty, Pending, Balance };
  // Runs parallel to r.rows. The header row and blank rows keep the kind Empty, and the later
  // passes go by this list.
  std::vector<RowKind> kinds(r.rows.size(), RowKind::Empty);
  for (std::size_t i = first; i < r.rows.size(); ++i) {
    const auto& row = r.rows[i];
    bool empty = true;
    for (const std::string& f : row) empty = empty && core::trimmed(f, core::kWhiteSpace).empty();
    if (empty) continue;
    // Gives an empty text for a column that is absent or lies beyond the end of a short row, so
    // column 4 of a three-field row is simply blank.
    auto field = [&](int col) -> std::string { return col && int(row.size()) >= col ? row[std::size_t(col - 1)] : ""; };
    bool balance = balanceLine(field(c.date));
    for (int d : c.description) balance = balance || balanceLine(field(d));
    // A row too short for the needed columns may be a balance line with its words in another
    // field. Without this wider look readRows would refuse it for having too few fields.
    if (int(row.size()) < widest)
      for (const std::string& f : row) balance = balance || balanceLine(f);
    // Pending is tested first, so a row that is both is counted once, as pending. Both kinds are
    // left out but counted for the caller.
    kinds[i] = pendingDate(field(c.date)) ? RowKind::Pending : balance ? RowKind::Balance : RowKind::Transaction;
    out.pendingLeftOut += kinds[i] == RowKind::Pending;
    out.balanceLinesLeftOut += kinds[i] == RowKind::Balance;
  }

  // The order of day and month, from the file's dates, when no pattern gives it.
  DatePattern pattern;
  if (mapping && !mapping->dateFormat.empty()) DatePattern::parse(mapping->dateFormat, pattern, error);
  DateOrder order = DateOrder::Unknown;
  // All dates are handed over together, because 04/05/2024 alone does not show which number is the
  // day. With a date-format= the pattern answers this and no order is decided.
  if (pattern.text().empty()) {
    std::vector<DatedLine> dated;
    for (std::size_t i = first; i < r.rows.size(); ++i)
      if (kinds[i] == RowKind::Transaction && int(r.rows[i].size()) >= c.date)
        dated.push_back({"line " + std::to_string(r.lines[i]), r.rows[i][std::size_t(c.date - 1)]});
    if (!decideOrder(dated, remembered, giveAs, order, error)) return false;
    out.dateOrder = order;
  }

  // Whether every amount reads with the decimal mark; else the first row
  // that does not.
  auto amountsRead = [&](bool comma, std::size_t& failedRow) {
    for (std::size_t i = first; i < r.rows.size(); ++i) {
      const auto& row = r.rows[i];
      // Short rows are passed over here because this only tests the decimal mark; readRows is the
      // one that reports them.
      if (kinds[i] != RowKind::Transaction || int(row.size()) < widest) continue;
      for (int col : {c.amount, c.debit, c.credit}) {
        if (!col) continue;
        const std::string& v = row[std::size_t(col - 1)];
        // A blank debit or credit is normal, as one of the two is usually empty. A blank in the
        // amount column is put to parseAmount like any other text.
        if ((col != c.amount && core::trimmed(v, core::kWhiteSpace).empty())) continue;
        if (!parseAmount(v, comma)) {
          failedRow = i;
          return false;
        }
      }
    }
    return true;
  };
  // Set only when an amount was the cause of the failure. A bad date or a short row would fail
  // with either decimal mark, so reading again could not help.
  bool amountFault = false;
  auto readRows = [&](bool comma, std::size_t& failedRow) {
    // Emptied first because this can run twice, and rows from a failed first reading must not
    // stay.
    out.transactions.clear();
    out.transactions.reserve(r.rows.size());
    for (std::size_t i = first; i < r.rows.size(); ++i) {
      if (kinds[i] != RowKind::Transaction) continue;
      const auto& row = r.rows[i];
      std::string where = "line " + std::to_string(r.lines[i]);
      // Puts the row's line before the reason and returns false, so that a caller can report and
      // leave in one statement.
      auto fail = [&](const std::string& why) {
        error = where + ": " + why;
        // A first line of words where the date should be is a heading.
        if (mapping && i == 0 && int(row.size()) >= c.date && !hasDigit(row[std::size_t(c.date - 1)]))
          error += " (a heading line? skip=" + std::to_string(skip + 1) + " in the mapping passes it)";
        return false;
      };
      if (int(row.size()) < widest)
        return fail("has " + std::to_string(row.size()) + " fields; column " + std::to_string(widest) +
                    " is read");
      StatementTransaction t;
      t.where = where;
      const std::string& dateText = row[std::size_t(c.date - 1)];
      auto d = pattern.text().empty() ? readInOrder(dateText, order) : pattern.read(dateText);
      if (!d) {
        std::string shown = "the date \"" + core::trimmed(dateText, core::kWhiteSpace).substr(0, 40) + "\"";
        if (!pattern.text().empty()) return fail(shown + " does not read as date-format=" + pattern.text());
        return fail(shown + " does not parse");
      }
      t.date = *d;
      if (c.amount) {
        const std::string& v = row[std::size_t(c.amount - 1)];
        auto a = parseAmount(v, comma);
        if (!a) {
          amountFault = true;
          // Lets the retry below compare how far each decimal mark got.
          failedRow = i;
          return fail("the amount \"" + core::trimmed(v, core::kWhiteSpace).substr(0, 40) + "\" does not parse");
        }
        t.cents = *a;
        if (c.type) {
          std::string word = headerName(row[std::size_t(c.type - 1)]);
          bool isOut = false;
          // When type-out= is given, its word means money out and any other word means money in;
          // the word lists are not consulted.
          if (mapping && !mapping->typeOut.empty()) {
            isOut = word == headerName(mapping->typeOut);
          } else if (rankIn(kOutWords, word) >= 0) {
            isOut = true;
          } else if (rankIn(kInWords, word) < 0) {
            return fail("the type \"" + core::trimmed(row[std::size_t(c.type - 1)], core::kWhiteSpace).substr(0, 40) +
                        "\" is neither debit nor credit; type-out=TEXT names the word for money out");
          }
          // The type column overrules the sign in the file: 12.50 with "debit" becomes -1250
          // cents, and -12.50 with "credit" becomes 1250.
          t.cents = isOut ? -std::llabs(t.cents) : std::llabs(t.cents);
        }
      } else {
        const std::string& dv = row[std::size_t(c.debit - 1)];
        const std::string& cv = row[std::size_t(c.credit - 1)];
        std::optional<long long> debit, credit;
        auto badAmount = [&](const char* which, const std::string& v) {
          amountFault = true;
          failedRow = i;
          return fail(std::string("the ") + which + " \"" + core::trimmed(v, core::kWhiteSpace).substr(0, 40) + "\" does not parse");
        };
        // The assignment inside the condition is meant: a blank cell leaves debit unset, while a
        // cell with text must parse.
        if (!core::trimmed(dv, core::kWhiteSpace).empty() && !(debit = parseAmount(dv, comma))) return badAmount("debit", dv);
        if (!core::trimmed(cv, core::kWhiteSpace).empty() && !(credit = parseAmount(cv, comma))) return badAmount("credit", cv);
        // A zero does not count as an entry. Debit 0.00 beside credit 12.50 gives 1250, and 0.00
        // in both gives a transaction of 0, whereas two blank cells are refused.
        bool hasDebit = debit && *debit != 0, hasCredit = credit && *credit != 0;
        if (hasDebit && hasCredit) return fail("holds both a debit and a credit");
        if (!debit && !credit) return fail("holds neither a debit nor a credit");
        // The column alone sets the direction, so a debit written as -12.50 still comes out as
        // -1250.
        t.cents = hasDebit ? -std::llabs(*debit) : hasCredit ? std::llabs(*credit) : 0;
      }
      // Applied last, so it also turns round the direction taken from the type, debit or credit
      // column.
      if (mapping && mapping->negate) t.cents = -t.cents;
      for (int col : c.description) {
        std::string part = core::trimmed(row[std::size_t(col - 1)], core::kWhiteSpace);
        if (part.empty()) continue;
        // Without joining, the first column with text ends the search. With joining, "Rent" and
        // "March" become "Rent March", and blank parts add no extra space.
        if (!c.joined) {
          t.description = part;
          break;
        }
        t.description += (t.description.empty() ? "" : " ") + part;
      }
      // A balance that does not parse is left unset and does not refuse the row, unlike an amount.
      if (c.balance && int(row.size()) >= c.balance) t.balanceAfter = parseAmount(row[std::size_t(c.balance - 1)], comma);
      // A unit found in the header comes first; otherwise the first row with a three-letter code
      // decides for the whole file.
      if (c.currency && int(row.size()) >= c.currency && out.currency.empty()) {
        std::string cur = core::trimmed(row[std::size_t(c.currency - 1)], core::kWhiteSpace);
        if (cur.size() == 3 && std::all_of(cur.begin(), cur.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }))
          out.currency = cur;
      }
      out.transactions.push_back(std::move(t));
    }
    return true;
  };
  // Without a decimal= setting the file is read with decimal points; when
  // an amount does not read so and every amount reads with decimal commas
  // (or more of them do), it is read again that way.
  int decimal = mapping ? mapping->decimal : 0;
  // 0 means that no decimal= was given. The first reading then uses points, and only in that case
  // may the loop change to commas.
  bool comma = decimal == ',';
  for (int attempt = 0;; ++attempt) {
    std::size_t failedRow = 0;
    if (readRows(comma, failedRow)) break;
    // A mark set by the user is never changed, and there are at most two readings. error then
    // holds the message of the latest one.
    if (decimal || attempt > 0 || !amountFault) return false;
    std::size_t commaFails = 0;
    // Commas are tried only if they get further. If points fail at row 7 and commas at row 3, the
    // message from the points reading stands; if commas fail at row 12, the file is read again and
    // that later row is reported.
    if (!amountsRead(true, commaFails) && commaFails <= failedRow) return false;
    comma = true;
    amountFault = false;
  }
  // Done after reading, so a code from the header's unit and one from a currency column both end
  // in capitals.
  for (char& ch : out.currency) ch = char(std::toupper(static_cast<unsigned char>(ch)));
  // The closing balance is the one beside the newest line.
  if (!out.transactions.empty()) {
    auto key = [](const Date& d) { return d.year * 10000 + d.month * 100 + d.day; };
    // 20240305 at the top against 20240301 at the bottom means newest first. Equal dates leave
    // this false, so the last line is then taken as the newest.
    bool newestFirst = key(out.transactions.front().date) > key(out.transactions.back().date);
    const StatementTransaction& last = newestFirst ? out.transactions.front() : out.transactions.back();
    // Only the line chosen above is asked: if it has no balance, the closing fields stay unset
    // even when other lines have one.
    if (last.balanceAfter) {
      out.closingCents = last.balanceAfter;
      out.closingDate = last.date;
    }
  }
  return true;
}

}  // namespace

// A null mapping leaves the columns, separator and decimal mark to be found from the file itself.
// remembered and giveAs are used only by decideOrder, so they have no effect when the mapping has
// a date-format=.
core::Expected<Statement> readCsv(std::string_view bytes, const CsvMapping* mapping, DateOrder remembered,
                                  const std::string& giveAs) {
  Statement statement;
  std::string error;
  if (!csvInto(bytes, mapping, statement, error, remembered, giveAs)) return core::fail(error);
  return statement;
}

}  // namespace statements
