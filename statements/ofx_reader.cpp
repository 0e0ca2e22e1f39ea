/*
 * Turns the bytes of an OFX statement into one Statement per account, or into a single error text.
 * The bytes are read twice: a plain tag search takes the dates as written, then LibOFX parses a
 * temporary copy and its callbacks gather accounts, balances and transactions in a Collected. The
 * two readings are joined by position, the first transaction with the first <STMTTRN> and so on,
 * so their counts must agree before anything is built. The LibOFX part runs under a process-wide
 * lock.
 */
#include <libofx/libofx.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>

#include "statements/readers.h"

namespace statements {

namespace {

// Case-insensitive search for an ASCII tag.
std::size_t findTag(std::string_view s, std::string_view tag, std::size_t from) {
  // The tag must be given in upper case, since only the text is raised before comparing; an empty
  // tag is never found.
  if (tag.empty() || s.size() < tag.size()) return std::string_view::npos;
  for (std::size_t i = from; i + tag.size() <= s.size(); ++i) {
    std::size_t k = 0;
    while (k < tag.size() &&
           std::toupper(static_cast<unsigned char>(s[i + k])) == static_cast<unsigned char>(tag[k]))
      ++k;
    if (k == tag.size()) return i;
  }
  return std::string_view::npos;
}

// Filled piece by piece as the callbacks arrive, so a field stays empty until one of them brings a
// valid value.
struct Account {
  std::string id;  // LibOFX's, bank and number together
  std::string number;
  std::string currency;
  bool card = false;
  std::optional<double> ledgerBalance;
};

struct Collected {
  std::vector<OfxTransactionData> transactions;
  std::vector<Account> accounts;  // in the file's order
  // Finds the account or adds it at the end. The reference holds only until the next call that
  // adds one, which may move the vector.
  Account& account(const std::string& id) {
    for (Account& a : accounts)
      if (a.id == id) return a;
    accounts.push_back({id, "", "", false, std::nullopt});
    return accounts.back();
  }
};

int onAccount(const OfxAccountData data, void* user) {
  auto* c = static_cast<Collected*>(user);
  Account& a = c->account(data.account_id_valid ? data.account_id : "");
  // The first number that is not empty stays; later callbacks for the same account do not replace
  // it.
  if (data.account_number_valid && a.number.empty()) a.number = data.account_number;
  if (data.currency_valid && a.currency.empty()) a.currency = data.currency;
  if (data.account_type_valid && data.account_type == OfxAccountData::OFX_CREDITCARD) a.card = true;
  return 0;
}

int onStatement(const OfxStatementData data, void* user) {
  auto* c = static_cast<Collected*>(user);
  Account& a = c->account(data.account_id_valid ? data.account_id : "");
  if (data.currency_valid && a.currency.empty()) a.currency = data.currency;
  // Unlike the number and currency, a later finite balance replaces an earlier one.
  if (data.ledger_balance_valid && std::isfinite(data.ledger_balance)) a.ledgerBalance = data.ledger_balance;
  return 0;
}

int onTransaction(const OfxTransactionData data, void* user) {
  auto* c = static_cast<Collected*>(user);
  c->transactions.push_back(data);
  // Called for its side effect: the account is listed even if no other callback names it, so
  // statementOf finds it later.
  c->account(data.account_id_valid ? data.account_id : "");
  return 0;
}

// The value after a tag in an SGML or XML element ("<DTASOF>20260331").
std::string valueAfter(std::string_view s, std::size_t tagEnd) {
  std::size_t v = tagEnd;
  while (v < s.size() && (s[v] == ' ' || s[v] == '\r' || s[v] == '\n' || s[v] == '\t')) ++v;
  // The limit of 20 characters bounds the value when no tag or line end follows; ofxDate needs
  // only the first 8.
  std::string value;
  while (v < s.size() && value.size() < 20 && s[v] != '<' && s[v] != '\r' && s[v] != '\n') value += s[v++];
  return core::trimmed(value, core::kWhiteSpace);
}

std::optional<Date> ofxDate(const std::string& p) {
  // Eight leading digits are required and the rest is ignored: "20260331120000" becomes
  // "2026-03-31", while "2026-03-31" is refused for the dash at index 4. With digits throughout,
  // the search gives npos, which is not below 8.
  if (p.size() < 8 || p.find_first_not_of("0123456789") < 8) return std::nullopt;
  return parseDate(p.substr(0, 4) + "-" + p.substr(4, 2) + "-" + p.substr(6, 2), DateForm::Iso);
}

// LibOFX reads files and keeps global message switches: one at a time.
std::mutex gLibofx;

std::string field(const char* text, int valid) { return valid ? core::trimmed(text, core::kWhiteSpace) : std::string(); }

}  // namespace

bool looksLikeOfx(std::string_view bytes) {
  std::string_view head = bytes.substr(0, 4096);
  return findTag(head, "OFXHEADER", 0) != std::string_view::npos ||
         findTag(head, "<OFX>", 0) != std::string_view::npos;
}

namespace {

bool ofxInto(std::string_view bytes, std::vector<Statement>& out, std::string& error) {
  out.clear();
  if (!looksLikeOfx(bytes)) {
    error = "is not an OFX file: it has no OFX header and no <OFX> element";
    return false;
  }
  if (auto at = binaryByte(bytes)) {
    error = "is not an OFX file: binary data at byte " + std::to_string(*at + 1);
    return false;
  }
  // A file cut short has lost its closing </OFX>.
  std::size_t close = std::string_view::npos;
  for (std::size_t at = findTag(bytes, "</OFX>", 0); at != std::string_view::npos;
       at = findTag(bytes, "</OFX>", at + 1))
    close = at;
  // The last </OFX> counts, and only white space may follow its 6 characters.
  if (close == std::string_view::npos || !core::trimmed(bytes.substr(close + 6), core::kWhiteSpace).empty()) {
    error = "is cut short: the OFX statement does not end with </OFX>";
    return false;
  }

  // The dates as the bank wrote them: LibOFX turns them into instants,
  // which a time zone can move to the day before.
  std::vector<std::string> posted;
  // Each piece ends where the next <STMTTRN> begins, so a transaction without a date cannot borrow
  // its neighbour's. It adds an empty string instead, which keeps the later positions right.
  for (std::size_t at = findTag(bytes, "<STMTTRN>", 0); at != std::string_view::npos;) {
    std::size_t next = findTag(bytes, "<STMTTRN>", at + 9);
    std::string_view one = bytes.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at);
    std::size_t d = findTag(one, "<DTPOSTED>", 0);
    posted.push_back(d == std::string_view::npos ? std::string() : valueAfter(one, d + 10));
    at = next;
  }
  // The closing balances' dates, statement by statement.
  std::vector<std::string> balanceDates;
  for (std::size_t at = findTag(bytes, "<LEDGERBAL>", 0); at != std::string_view::npos;) {
    std::size_t next = findTag(bytes, "<LEDGERBAL>", at + 11);
    std::string_view one = bytes.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at);
    std::size_t d = findTag(one, "<DTASOF>", 0);
    balanceDates.push_back(d == std::string_view::npos ? std::string() : valueAfter(one, d + 8));
    at = next;
  }

  Collected c;
  {
    std::lock_guard<std::mutex> lock(gLibofx);
    // These switches are global to the library, so they are set only while the lock is held.
    ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = ofx_DEBUG3_msg = 0;
    ofx_DEBUG4_msg = ofx_DEBUG5_msg = ofx_STATUS_msg = ofx_INFO_msg = 0;
    ofx_WARNING_msg = ofx_ERROR_msg = 0;
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "statement-XXXXXX").string();
    // mkstemp writes the real name into pattern, which the parse and the unlink below then use.
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
      error = "cannot make a temporary file to read the OFX statement";
      return false;
    }
    std::size_t done = 0;
    // One write may take fewer bytes than asked, so it goes on from done; a failure leaves done
    // short, which is reported once the file is removed.
    while (done < bytes.size()) {
      ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n <= 0) break;
      done += std::size_t(n);
    }
    ::close(fd);
    if (done == bytes.size()) {
      LibofxContextPtr ctx = libofx_get_new_context();
      // The callbacks run inside libofx_proc_file and fill c, which outlives the context.
      ofx_set_account_cb(ctx, onAccount, &c);
      ofx_set_statement_cb(ctx, onStatement, &c);
      ofx_set_transaction_cb(ctx, onTransaction, &c);
      libofx_proc_file(ctx, pattern.c_str(), OFX);
      libofx_free_context(ctx);
    }
    ::unlink(pattern.c_str());
    if (done != bytes.size()) {
      error = "cannot write a temporary file to read the OFX statement";
      return false;
    }
  }

  if (c.transactions.size() != posted.size()) {
    // With 5 elements and 4 transactions this names transaction 5, the first position without a
    // partner; one lost earlier in the file shifts the rest, so the number is only a lower-end
    // guide.
    std::size_t n = std::min(c.transactions.size(), posted.size()) + 1;
    error = "transaction " + std::to_string(n) + " of the OFX statement cannot be read (its " +
            std::to_string(posted.size()) + " <STMTTRN> elements gave " +
            std::to_string(c.transactions.size()) + " transactions)";
    return false;
  }
  // A statement for each account, in the order the file gives them.
  out.reserve(c.accounts.size());
  // out[k] belongs to c.accounts[k]; statementOf relies on the two keeping the same order.
  for (std::size_t k = 0; k < c.accounts.size(); ++k) {
    const Account& a = c.accounts[k];
    Statement st;
    st.fromOfx = true;
    st.accountNumber = core::trimmed(a.number, core::kWhiteSpace);
    st.currency = core::trimmed(a.currency, core::kWhiteSpace);
    st.card = a.card;
    // The bound keeps the cents within long long; a larger balance is left out without refusing
    // the statement.
    if (a.ledgerBalance && std::fabs(*a.ledgerBalance) < 1e12) {
      st.closingCents = std::llround(*a.ledgerBalance * 100.0);
      if (k < balanceDates.size())
        if (auto d = ofxDate(balanceDates[k])) st.closingDate = *d;
    }
    out.push_back(std::move(st));
  }
  auto statementOf = [&](const OfxTransactionData& t) -> Statement& {
    std::string id = t.account_id_valid ? t.account_id : "";
    for (std::size_t k = 0; k < c.accounts.size(); ++k)
      if (c.accounts[k].id == id) return out[k];
    return out.front();
  };
  for (std::size_t i = 0; i < c.transactions.size(); ++i) {
    const OfxTransactionData& t = c.transactions[i];
    StatementTransaction s;
    s.fitid = field(t.fi_id, t.fi_id_valid);
    s.where = "transaction " + std::to_string(i + 1);
    if (!s.fitid.empty()) s.where += " (FITID " + s.fitid.substr(0, 40) + ")";
    const std::string& p = posted[i];
    std::optional<Date> date = ofxDate(p);
    if (!date) {
      error = s.where + ": the date posted \"" + p + "\" does not parse";
      out.clear();
      return false;
    }
    s.date = *date;
    if (!t.amount_valid || !std::isfinite(t.amount) || std::fabs(t.amount) > 1e12) {
      error = s.where + ": the amount does not parse";
      out.clear();
      return false;
    }
    // Rounded, not cut: 1.15 times 100 is slightly under 115 as a double and would lose a cent.
    s.cents = std::llround(t.amount * 100.0);
    s.description = field(t.name, t.name_valid);
    // The memo stands in only when the name is missing or blank.
    if (s.description.empty()) s.description = field(t.memo, t.memo_valid);
    s.checkNumber = field(t.check_number, t.check_number_valid);
    statementOf(t).transactions.push_back(std::move(s));
  }
  // A file that gave no accounts still succeeds, with one empty statement, so the result of a
  // success is never an empty list.
  if (out.empty()) out.emplace_back().fromOfx = true;
  return true;
}

}  // namespace

core::Expected<std::vector<Statement>> readOfx(std::string_view bytes) {
  std::vector<Statement> statements;
  std::string error;
  if (!ofxInto(bytes, statements, error)) return core::fail(error);
  return statements;
}

}  // namespace statements
