// Statements against a register typed by hand: every line matched to its
// record (cleared, kept as typed, not doubled, and not again at a second
// import), the preview's undo, and the closing balance's check.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "commands/import_command.h"
#include "statements/import_plan.h"
#include "tests/register_fixture.h"

namespace {

using namespace register_fixture;
namespace fs = std::filesystem;

// Rewinds first because the command has just written through the same stream and left it at the
// end. The append takes the count that was read, so NUL bytes survive. The stream is closed here,
// which also deletes a tmpfile, so a caller can read it back once.
std::string readBack(std::FILE* f) {
  std::string s;
  std::rewind(f);
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) s.append(buffer, n);
  std::fclose(f);
  return s;
}

// Runs the import command in this process with its output and errors in temporary files, always
// for account CH. Success returns the output alone; a failure returns "status N: " and the error
// text, so a test comparing the success line shows the reason when it fails.
std::string runImport(TestMachine& t, const std::string& name, const std::string& bytes) {
  fs::create_directories(t.folder / "imports");
  std::ofstream(t.folder / "imports" / name, std::ios::binary) << bytes;
  // Both strings need names of their own: args keeps pointers into them until the command returns.
  std::string folder = t.folder.string(), file = (t.folder / "imports" / name).string();
  std::vector<const char*> args = {folder.c_str(), file.c_str(), "--account", "CH"};
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  int status = commands::runImport(int(args.size()), args.data(), out, err);
  std::string o = readBack(out), e = readBack(err);
  return status == 0 ? o : "status " + std::to_string(status) + ": " + e;
}

// Ten records typed as the household spent in June; the bank's CSV of the
// same month books each a day or more later under its own text.
std::vector<std::string> typedJune() {
  // Record i has number 200+i, day i+1 of June and 10.00 plus i times 1.00, so the amounts run
  // from 10.00 to 19.00, no two alike, and add up to 145.00.
  std::vector<std::string> r;
  const char* shops[] = {"Market", "Baker", "Fuel", "Pharmacy", "Books", "Cinema", "Market", "Shoes", "Fuel", "Cafe"};
  for (int i = 0; i < 10; ++i) {
    std::string day = std::to_string(i + 1);
    if (day.size() < 2) day.insert(0, "0");
    r.push_back(record(fields("CH", std::to_string(200 + i), "06" + day + "26", shops[i], 1000 + 100 * i, "0401")));
  }
  return r;
}

// The amounts of typedJune, each booked two days later (day i+3 against i+1). From 1,000.00 the
// ten payments leave 855.00 and the interest makes 855.50. The interest has no typed record, so it
// is the one line left to import.
std::string bankCsv() {
  std::string csv = "Date,Description,Amount,Balance\r\n";
  long balance = 100000;
  for (int i = 0; i < 10; ++i) {
    long cents = 1000 + 100 * i;
    balance -= cents;
    char line[120];
    std::snprintf(line, sizeof line, "2026-06-%02d,CARD PAYMENT %d,-%ld.%02ld,%ld.%02ld\r\n", i + 3, i, cents / 100,
                  cents % 100, balance / 100, balance % 100);
    csv += line;
  }
  return csv + "2026-06-14,INTEREST,0.50,855.50\r\n";
}

TEST(ImportMatch, TheStatementClearsTheRecordsTypedByHandInsteadOfDoublingThem) {
  TestMachine t;
  writeDisk(t, typedJune());
  // Taken before the import because the ten typed payments already count in it; clearing them must
  // not move it, and the interest alone adds 50 cents.
  const long before = loadBook(t).balance(1);
  EXPECT_EQ(runImport(t, "june.csv", bankCsv()),
            "imported 1, duplicates skipped 0, without index code 1, matched 10; "
            "closing balance 855.50 on 06/14/26 agrees with the cleared balance\n");
  formats::TransactionBook book = loadBook(t);
  ASSERT_EQ(book.recordCount(), 11);
  EXPECT_EQ(book.balance(1), before + 50);
  for (int i = 0; i < 10; ++i) {
    const formats::TransactionRecord& r = book.records()[std::size_t(i)];
    EXPECT_EQ(r.cleared(), 'R') << i;
    const std::string typed = typedJune()[std::size_t(i)];
    // As typed but for the mark (and the balance, the book's to keep).
    EXPECT_EQ(r.bytes.substr(1, 50) + r.bytes.substr(60), typed.substr(1, 50) + typed.substr(60)) << i;
  }
  // The same statement again: nothing new, nothing matched twice.
  EXPECT_EQ(runImport(t, "june.csv", bankCsv()),
            "imported 0, duplicates skipped 11, without index code 0; "
            "closing balance 855.50 on 06/14/26 agrees with the cleared balance\n");
  EXPECT_EQ(loadBook(t).recordCount(), 11);
}

// Both bank lines are 10.00 out on 06/08. The first takes record 0; the second finds no other
// record that fits and is imported. The plan is examined without being applied, so the rows can be
// checked one by one.
TEST(ImportMatch, OnlyTheSameAmountAndDirectionWithinTheWindowMatchesAndOneRecordOnce) {
  TestMachine t;
  writeDisk(t, {record(fields("CH", "", "060126", "Market", 1000, "0401")),   // 7 days before: matches
                record(fields("CH", "", "061226", "Market", 1000, "0401")),   // 4 days after: too late
                record(fields("CH", "d", "060726", "Refund", 1000, "0401")),  // money in
                record(fields("CH", "", "060826", "Market", 1000, "0401", true))});  // cleared already
  platform::Drives drives(t.folder);
  formats::TransactionBook book = loadBook(t);
  statements::ImportRequest request;
  request.statementName = "june.csv";
  request.statementBytes = "Date,Description,Amount\r\n2026-06-08,SHOP,-10.00\r\n2026-06-08,SHOP,-10.00\r\n";
  request.accountId = "CH";
  statements::ImportPlan plan;
  std::string error;
  ASSERT_TRUE(statements::plan(drives, 'B', book, request, plan, error)) << error;
  ASSERT_EQ(plan.rows.size(), 2u);
  // matchedRecord is the record's index in the book counted from 0, so 0 is a match and -1 is
  // none.
  EXPECT_EQ(plan.rows[0].matchedRecord, 0);
  EXPECT_EQ(plan.rows[1].matchedRecord, -1);
  EXPECT_EQ(plan.matched, 1);
  EXPECT_EQ(plan.imported, 1);
  // The statement has no Balance column, so there is no closing balance and the check has nothing
  // to say.
  EXPECT_FALSE(plan.closingCents.has_value());
  EXPECT_EQ(plan.balanceCheck(), "");
}

const char kOfx[] =
    "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\nCHARSET:1252\r\n"
    "COMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n"
    "<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20260630"
    "<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1><BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0"
    "<SEVERITY>INFO</STATUS><STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>1<ACCTID>12-3456"
    "<ACCTTYPE>CHECKING</BANKACCTFROM><BANKTRANLIST><DTSTART>20260601<DTEND>20260630\r\n"
    "<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20260625<TRNAMT>3100.00<FITID>S6<NAME>ACME PAYROLL</STMTTRN>\r\n"
    "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260630<TRNAMT>-950.00<FITID>R6<NAME>RENT ELM ST</STMTTRN>\r\n"
    "</BANKTRANLIST><LEDGERBAL><BALAMT>BALANCE<DTASOF>20260630120000[-5:EST]</LEDGERBAL></STMTRS></STMTTRNRS>"
    "</BANKMSGSRSV1></OFX>\r\n";

// Puts the amount where the word BALANCE stands in kOfx. The word must occur there once and stay 7
// letters long: without it find gives npos and replace throws.
std::string ofxWithBalance(const std::string& balance) {
  std::string s = kOfx;
  s.replace(s.find("BALANCE"), 7, balance);
  return s;
}

// The account starts at 1,000.00 cleared; 3,100.00 in and 950.00 out make 3,150.00. In the second
// case the typed cheque of 40.00 is not cleared and fits neither line, so it stays out of that
// sum: 3,110.50 less 3,150.00 is -39.50.
TEST(ImportMatch, TheOfxLedgerBalanceAgreesOrTheLineSaysByHowMuchItDiffers) {
  TestMachine agrees;
  writeDisk(agrees, {});
  EXPECT_EQ(runImport(agrees, "june.ofx", ofxWithBalance("3150.00")),
            "imported 2, duplicates skipped 0, without index code 2; "
            "closing balance 3,150.00 on 06/30/26 agrees with the cleared balance\n");

  TestMachine differs;
  writeDisk(differs, {record(fields("CH", "", "060526", "Cheque not yet cashed", 4000, "0401"))});
  EXPECT_EQ(runImport(differs, "june.ofx", ofxWithBalance("3110.50")),
            "imported 2, duplicates skipped 0, without index code 2; "
            "closing balance 3,110.50 on 06/30/26 differs from the cleared balance 3,150.00 by -39.50\n");
  EXPECT_EQ(loadBook(differs).recordCount(), 3);  // a warning, not a refusal
}

// Three runs on one disk. The first two run out of keys at the question, so nothing is written and
// each later run matches afresh; the Del of the second run does not carry over to the third, which
// answers y with the match in place.
TEST(ImportMatch, ThePreviewShowsEachMatchAndDelUndoesItBeforeY) {
  TestMachine t;
  writeDisk(t, {record(fields("CH", "101", "062826", "Rent for July", 95000, "0201"))});
  fs::create_directories(t.folder / "imports");
  std::ofstream(t.folder / "imports" / "june.ofx", std::ios::binary) << ofxWithBalance("3150.00");
  choose(fromMainMenu(t), 3, 1).enter().enter();
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "IMPORT 1 AND CLEAR 1 TYPED BY HAND?(Y/N)");
  EXPECT_EQ(trimmed(t.row(6)), "06/30/26 RENT ELM ST                        -950.00 = 06/28/26 Rent for July");
  EXPECT_EQ(trimmed(t.row(23)), "imported 1, duplicates skipped 0, without index code 1, matched 1");
  EXPECT_EQ(trimmed(t.row(24)), "closing balance 3,150.00 on 06/30/26 agrees with the cleared balance");

  // Del on the rent's line: it becomes a record of its own.
  choose(fromMainMenu(t), 3, 1).enter().enter().down().press(kw::kDel);
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  // With the match undone the rent counts as a new record beside the salary, so the question names
  // 2 and the summary no longer mentions a match.
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "IMPORT THESE 2 TRANSACTIONS?(Y/N)");
  EXPECT_EQ(trimmed(t.row(23)), "imported 2, duplicates skipped 0, without index code 2");

  choose(fromMainMenu(t), 3, 1).enter().enter().type("y");
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  formats::TransactionBook book = loadBook(t);
  ASSERT_EQ(book.recordCount(), 2);  // the rent cleared, the salary added
  EXPECT_EQ(book.records()[0].cleared(), 'R');
  EXPECT_EQ(book.records()[0].description(), "Rent for July                 ");
}

}  // namespace
