// budget import: statements of the three kinds into a fresh transaction
// disk, the records byte for byte, rules and duplicates, the transfer of
// what was imported, and the refusals that leave the disk as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

#include "commands/import_command.h"
#include "formats/transaction_book.h"
#include "platform/folder_lock.h"
#include "statements/import_plan.h"
#include "tests/budpost_disk_test.h"
#include "tests/diskinit_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Outcome;
using testing_support::TestMachine;

// The status starts at -1, which none of the tests expects, so a result that was not filled in
// cannot pass for success or for a refusal.
struct Result {
  int status = -1;
  std::string out, err;
};

// The stream still stands where the command stopped writing, hence the rewind. It is closed at the
// end, so each of the two streams of a run can be read back once.
std::string readBack(std::FILE* f) {
  std::string s;
  std::rewind(f);
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) s.append(buffer, n);
  std::fclose(f);
  return s;
}

// A first transaction disk made by INIT > Initialize Transaction Disk, with
// A1 (slot 1, 1,000.00) and A2 (slot 7, nothing) opened on it.
class Import : public ::testing::Test {
 protected:
  // Builds the disk through the program's own initialising item, then opens the two accounts
  // directly in the book. load and save give something true on failure, hence ASSERT_FALSE, while
  // openAccount gives an empty text on success.
  void SetUp() override {
    {
      diskinit_test::DiskHand hand(t);
      t.type("y").type("Y").enter();
      ASSERT_EQ(diskinit_test::runItem(t, 1).module, "mainmenu");
    }
    // The machine is built anew from the same folder, configuration and console after the item has
    // run; the drives used below, and by the tests that load the book themselves, come from it.
    t.machine.emplace(t.folder, t.config, t.console);
    formats::TransactionBook book;
    ASSERT_FALSE(formats::TransactionBook::load(t.machine->drives(), 'B', book));
    ASSERT_EQ(book.openAccount(1, "A1", "111-222", "Checking", 100000), "");
    ASSERT_EQ(book.openAccount(7, "A2", "333-444", "Savings", 0), "");
    ASSERT_FALSE(book.save(t.machine->drives(), 'B'));
    fs::create_directories(t.folder / "imports");
  }

  // Writes the statement under imports and passes the folder, the file and then the options, as on
  // a command line. The temporary stream closes at the end of its statement, so the bytes are on
  // disk before the command opens the file.
  Result import(const std::string& name, const std::string& bytes, std::vector<std::string> options = {}) {
    std::ofstream(t.folder / "imports" / name, std::ios::binary) << bytes;
    std::vector<std::string> words = {t.folder.string(), (t.folder / "imports" / name).string()};
    words.insert(words.end(), options.begin(), options.end());
    return command(words);
  }
  Result command(const std::vector<std::string>& words) {
    // Holds pointers into words, which must therefore outlive the call and not be changed during
    // it.
    std::vector<const char*> args;
    for (const std::string& w : words) args.push_back(w.c_str());
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Result r;
    r.status = commands::runImport(int(args.size()), args.data(), out, err);
    r.out = readBack(out);
    r.err = readBack(err);
    return r;
  }
  // The number of records comes from TRECORD.CNT, not from the length of TRANSACT.DAT, so bytes
  // beyond the count are not seen. A count that cannot be decoded reads as no records.
  std::vector<std::string> records() {
    std::string all = t.readFile('B', "TRANSACT.DAT");
    auto n = formats::decodeCount(t.readFile('B', "TRECORD.CNT")).value_or(0);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(all.substr(std::size_t(i) * 128, 128));
    return out;
  }
  // The whole drive by name and content. Comparing two such maps catches a changed byte as well as
  // a file added or missing, which is how the refusal tests show that the disk was left alone.
  std::map<std::string, std::string> diskFiles() {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(t.drive('B')))
      files[e.path().filename().string()] = t.readFile('B', e.path().filename().string());
    return files;
  }
  // Slots lie 146 bytes apart, but the balance sits 136 bytes from the start for slots 1 to 5 and
  // 91 bytes for the later ones. Slot 1 is read at offset 136, slot 7 at 6 * 146 + 91 = 967.
  std::string balanceOf(int slot) {
    int from = slot <= 5 ? 136 : 91;
    return t.readFile('B', "GENERAL.INF").substr(std::size_t(slot - 1) * 146 + std::size_t(from), 10);
  }

  TestMachine t;
};

// Cuts as well as fills: a text longer than n loses its end, as in a field of fixed width.
std::string pad(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

// A record as the layout has it: cleared, ID, reference, date, description,
// amount, balance, one group of the whole amount, five empty groups, and
// the two blank bytes.
std::string record(const std::string& id, const std::string& reference, const std::string& mmddyy,
                   const std::string& description, const std::string& amount7, const std::string& balance9,
                   const std::string& code) {
  // The result must be 128 bytes: 71 up to the first index code, five groups of 11, and 2 blanks.
  // The amount and balance are not padded here, so callers pass them right-aligned in 7 and 9
  // characters, in cents; a wrong width shifts what follows.
  std::string r = "R" + id + pad(reference, 5) + mmddyy + pad(description, 30) + amount7 + balance9 + amount7 + code;
  for (int g = 0; g < 5; ++g) r += "    0000000";
  return r + "  ";
}

// The texts are looked for anywhere in a description and without regard to case: "grocery" finds
// both "Grocery Mart & Deli" and "Refund from grocery", "coffee" finds "COFFEE BAR". The comment
// and the blank line must be passed over.
const char kRules[] =
    "# index codes for the bank's texts\r\n"
    "0401  grocery\r\n"
    "0101  PAYROLL\r\n"
    "   \r\n"
    "0201  rent\r\n"
    "0402  coffee\r\n";

// From A1's 1,000.00, the four amounts -12.34, -450.00, 2,500.00 and -9.99 lead to 3,027.67, the
// ledger balance given at the end. Changing an amount means changing that balance and the four
// expected records too.
const char kOfx1[] =
    "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\nCHARSET:1252\r\n"
    "COMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n"
    "<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20260315120000"
    "<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1><BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0"
    "<SEVERITY>INFO</STATUS><STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>123456789<ACCTID>111222"
    "<ACCTTYPE>CHECKING</BANKACCTFROM><BANKTRANLIST><DTSTART>20260301<DTEND>20260315\r\n"
    "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260302000000[-5:EST]<TRNAMT>-12.34<FITID>F1"
    "<NAME>Grocery Mart &amp; Deli</STMTTRN>\r\n"
    "<STMTTRN><TRNTYPE>CHECK<DTPOSTED>20260303<TRNAMT>-450.00<FITID>F2<CHECKNUM>1042<NAME>Rent</STMTTRN>\r\n"
    "<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20260305<TRNAMT>2500.00<FITID>F3<NAME>ACME PAYROLL"
    "<MEMO>Salary March</STMTTRN>\r\n"
    "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260306<TRNAMT>-9.99<FITID>F4<NAME>Bookshop Ltd</STMTTRN>\r\n"
    "</BANKTRANLIST><LEDGERBAL><BALAMT>3027.67<DTASOF>20260315</LEDGERBAL></STMTRS></STMTTRNRS>"
    "</BANKMSGSRSV1></OFX>\r\n";

// Version 2: XML, UTF-8, a proprietary element of the kind QFX files carry.
std::string ofx2(const std::string& transactions) {
  // Holds no LEDGERBAL, so the summary of such an import ends without a word on the closing
  // balance. The account number is A2's, so no --account is needed.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
         "<?OFX OFXHEADER=\"200\" VERSION=\"202\" SECURITY=\"NONE\" OLDFILEUID=\"NONE\" NEWFILEUID=\"NONE\"?>\n"
         "<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>0</CODE><SEVERITY>INFO</SEVERITY></STATUS>"
         "<DTSERVER>20260401</DTSERVER><LANGUAGE>ENG</LANGUAGE><INTU.BID>3000</INTU.BID></SONRS>"
         "</SIGNONMSGSRSV1><BANKMSGSRSV1><STMTTRNRS><TRNUID>1</TRNUID><STATUS><CODE>0</CODE>"
         "<SEVERITY>INFO</SEVERITY></STATUS><STMTRS><CURDEF>USD</CURDEF><BANKACCTFROM><BANKID>1</BANKID>"
         "<ACCTID>333-444</ACCTID><ACCTTYPE>SAVINGS</ACCTTYPE></BANKACCTFROM><BANKTRANLIST>"
         "<DTSTART>20260401</DTSTART><DTEND>20260430</DTEND>\n" +
         transactions + "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";
}
// The type is OTHER whatever the amount, so the sign alone tells money in from money out.
std::string xmlTransaction(const std::string& fitid, const std::string& date, const std::string& amount,
                           const std::string& name) {
  return "<STMTTRN><TRNTYPE>OTHER</TRNTYPE><DTPOSTED>" + date + "</DTPOSTED><TRNAMT>" + amount +
         "</TRNAMT><FITID>" + fitid + "</FITID><NAME>" + name + "</NAME></STMTTRN>\n";
}

// The balances of the four records follow from one another, in cents: 100000 - 1234 = 98766, less
// 45000 is 53766, plus 250000 is 303766, less 999 is 302767. They hold only for an account that
// starts at 1,000.00 and has no other records.
const std::string kGrocery = record("A1", "", "030226", "Grocery Mart & Deli", "   1234", "    98766", "0401");
const std::string kRent = record("A1", "1042", "030326", "Rent", "  45000", "    53766", "0201");
// Money in carries "d" in the reference field; the amount itself is written without a sign in both
// directions.
const std::string kPayroll = record("A1", "d", "030526", "ACME PAYROLL", " 250000", "   303766", "0101");
const std::string kBooks = record("A1", "", "030626", "Bookshop Ltd", "    999", "   302767", "0000");

// A1 as a disk of another program leaves it: its balance, not the
// register's opening balance. The import starts from that balance.
TEST_F(Import, AnAccountHoldingOnlyItsBalanceKeepsItThroughTheImport) {
  std::string general = t.readFile('B', "GENERAL.INF");
  // Blanks the opening balance of slot 1. The field is counted from 1, so 39 to 48 are the same
  // ten bytes that substr(38, 10) reads at the end, by which time the import has filled in the
  // 1,000.00.
  formats::setField(general, 39, 48, "          ");
  t.writeFile('B', "GENERAL.INF", general);
  t.writeFile('B', "RULES.TXT", kRules);
  Result r = import("march.ofx", kOfx1);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(records(), (std::vector<std::string>{kGrocery, kRent, kPayroll, kBooks}));
  EXPECT_EQ(balanceOf(1), "0003027.67");
  EXPECT_EQ(t.readFile('B', "GENERAL.INF").substr(38, 10), "0001000.00");
}

TEST_F(Import, AnOfxStatementBecomesRecordsByteForByteAndASecondImportAddsNothing) {
  t.writeFile('B', "RULES.TXT", kRules);
  Result r = import("march.ofx", kOfx1);  // the account by its number: ACCTID 111222 is 111-222
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "imported 4, duplicates skipped 0, without index code 1; closing balance 3,027.67 on 03/15/26 agrees with the cleared balance\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(records(), (std::vector<std::string>{kGrocery, kRent, kPayroll, kBooks}));
  // The length is given because the text holds NUL bytes and would otherwise end after the first
  // character. The leading 4 is the number of records.
  EXPECT_EQ(t.readFile('B', "TRECORD.CNT"), std::string("\4\0\1\0\0\0", 6));
  EXPECT_EQ(balanceOf(1), "0003027.67");
  // The bank's own transaction identifiers are kept per account. They are what the second import
  // is checked against, so another file name and ending make no difference.
  EXPECT_EQ(t.readFile('B', "FITIDS.TXT"), "A1 F1\r\nA1 F2\r\nA1 F3\r\nA1 F4\r\n");

  auto before = diskFiles();
  r = import("march-again.qfx", kOfx1);
  EXPECT_EQ(r.out, "imported 0, duplicates skipped 4, without index code 0; closing balance 3,027.67 on 03/15/26 agrees with the cleared balance\n");
  EXPECT_EQ(r.status, 0);
  // Even an import that adds nothing must not rewrite a file with other bytes.
  EXPECT_EQ(diskFiles(), before);
}

// The first transaction is dated 23:59 at eight hours behind UTC. Converted to UTC it would fall
// on 04/03, but the record must keep 04/02.
TEST_F(Import, AnXmlOfxStatementKeepsTheBanksDayAndItsLettersInCodePage437) {
  Result r = import("april.qfx", ofx2(xmlTransaction("X1", "20260402235900.000[-8:PST]", "-3.50",
                                                  "Caf\xC3\xA9 Z\xC3\xBCrich \xE2\x80\x93 \xC5\x81\xC3\xB3" "d\xC5\xBA") +
                                   xmlTransaction("X2", "20260403", "125.00", "Interest \xE2\x82\xAC")));
  EXPECT_EQ(r.out, "imported 2, duplicates skipped 0, without index code 2\n");
  // Letters that code page 437 has get its byte, such as 82 hex for the accented e; others fall
  // back to plain ones: the long dash to "-", the barred L to "L", the euro sign to "EUR". A2
  // stands at -3.50 after the first record, which the balance field shows as 000, yet the next one
  // counts from it: -350 + 12500 = 12150.
  EXPECT_EQ(records(), (std::vector<std::string>{
                           record("A2", "", "040226", "Caf\x82 Z\x81rich - L\xA2" "dz", "    350", "      000", "0000"),
                           record("A2", "d", "040326", "Interest EUR", "  12500", "    12150", "0000")}));
  EXPECT_EQ(balanceOf(7), "0000121.50");
}

// The lines try the format's variants: a blank and an apostrophe in the date, a memo used where
// there is no payee, and a number field holding "ATM", which leaves the reference blank.
TEST_F(Import, AQifStatementTakesItsCodesFromTheRules) {
  t.writeFile('B', "RULES.TXT", kRules);
  Result r = import("march.qif",
                 "!Type:Bank\r\nD3/ 7'26\r\nT-1,234.56\r\nPHardware Store\r\nN1043\r\nC*\r\nLHome\r\n^\r\n"
                 "D03/08/2026\r\nT100.00\r\nMRefund from grocery\r\n^\r\n"
                 "D03/09/26\r\nU-4.20\r\nT-4.20\r\nPCOFFEE BAR\r\nNATM\r\n^\r\n",
                 {"--account", "A1"});
  EXPECT_EQ(r.out, "imported 3, duplicates skipped 0, without index code 1\n");
  EXPECT_EQ(records(), (std::vector<std::string>{
                           record("A1", "1043", "030726", "Hardware Store", " 123456", "      000", "0000"),
                           record("A1", "d", "030826", "Refund from grocery", "  10000", "      000", "0401"),
                           record("A1", "", "030926", "COFFEE BAR", "    420", "      000", "0402")}));
  // 1,000.00 - 1,234.56 + 100.00 - 4.20 = -138.76. The account file keeps the minus that the
  // records' balance field shows as 000.
  EXPECT_EQ(balanceOf(1), "-000138.76");
}

// The byte order mark is a literal of its own because the D of Date would otherwise be read as
// part of the hex escape. The two coffees differ only in the memo, one payee has a line break
// inside its quotes, and the dates come in three forms.
const char kHeaderCsv[] =
    "\xEF\xBB\xBF" "Date,Payee,Memo,Amount\r\n"
    "2026-03-09,\"Coffee, large\",morning,-4.20\r\n"
    "2026-03-09,\"Coffee, large\",afternoon,-4.20\r\n"
    "Mar 10 2026,\"Corner\nGrocery\",,-27.15\r\n"
    "10.03.2026,Payroll ACME,,\"1,800.00\"\r\n";

// A CSV line has no identifier of the bank's, so equal lines are told apart by their number: the
// disk holds two coffees of 4.20 on 03/09, the later statement shows three, and one is new. The
// bus is the other new record and has no rule.
TEST_F(Import, AHeaderedCsvImportsTwoCoffeesAndALaterStatementAddsOnlyTheThird) {
  t.writeFile('B', "RULES.TXT", kRules);
  Result r = import("march.csv", kHeaderCsv, {"--account", "A1"});
  EXPECT_EQ(r.out, "imported 4, duplicates skipped 0, without index code 0\n");
  EXPECT_EQ(records(), (std::vector<std::string>{
                           record("A1", "", "030926", "Coffee, large", "    420", "    99580", "0402"),
                           record("A1", "", "030926", "Coffee, large", "    420", "    99160", "0402"),
                           record("A1", "", "031026", "Corner Grocery", "   2715", "    96445", "0401"),
                           record("A1", "d", "031026", "Payroll ACME", " 180000", "   276445", "0101")}));

  r = import("march.csv", kHeaderCsv, {"--account", "A1"});
  EXPECT_EQ(r.out, "imported 0, duplicates skipped 4, without index code 0\n");
  r = import("march-later.csv",
             "date,DESCRIPTION,amount\n2026-03-09,\"Coffee, large\",-4.20\n2026-03-09,\"Coffee, large\",-4.20\n"
             "2026-03-09,\"Coffee, large\",-4.20\n2026-03-11,Bus,-2.00\n",
             {"--account", "A1"});
  EXPECT_EQ(r.out, "imported 2, duplicates skipped 2, without index code 1\n");
  EXPECT_EQ(records().size(), 6u);
  // 2,764.45 after the first file, less 4.20 and 2.00.
  EXPECT_EQ(balanceOf(1), "0002758.25");
}

// A bank's export: a line before the heading, semicolons, decimal commas,
// day-first dates, Latin-1 text, debit and credit columns.
const char kMappedCsv[] =
    "Kontoauszug 333-444\r\n"
    "Buchungstag;Text;Soll;Haben\r\n"
    "11.03.2026;B\xE4" "ckerei M\xFCller;2,50;\r\n"
    "12.03.2026;Gehalt M\xE4rz;;1.234,56\r\n";

// Columns are counted from 1, and skip=2 passes over both the title line and the heading. A2 goes
// from 0 to -2.50, shown as 000 in the record, and then to 1,232.06.
TEST_F(Import, AMappedCsvIsRememberedForItsAccount) {
  Result r = import("konto.csv", kMappedCsv,
                 {"--account", "A2", "--csv", "date=1,description=2,debit=3,credit=4,decimal=comma,skip=2"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "imported 2, duplicates skipped 0, without index code 2\n");
  EXPECT_EQ(records(), (std::vector<std::string>{
                           record("A2", "", "031126", "B\x84" "ckerei M\x81ller", "    250", "      000", "0000"),
                           record("A2", "d", "031226", "Gehalt M\x84rz", " 123456", "   123206", "0000")}));
  // The mapping is stored under the account as it was given, so the next file needs none, while
  // the same layout for A1 is refused.
  EXPECT_EQ(t.readFile('B', "CSVMAPS.TXT"), "A2 date=1,description=2,debit=3,credit=4,decimal=comma,skip=2\r\n");

  // Next month: no mapping needed.
  r = import("konto-april.csv", "Kontoauszug 333-444\r\nBuchungstag;Text;Soll;Haben\r\n01.04.2026;Miete;500,00;\r\n",
             {"--account", "A2"});
  EXPECT_EQ(r.out, "imported 1, duplicates skipped 0, without index code 1\n");
  // 1,232.06 less the rent of 500.00. The amount has to go through the remembered debit column and
  // decimal comma to come out so.
  EXPECT_EQ(balanceOf(7), "0000732.06");
  // Another account has no mapping of its own.
  r = import("konto-april.csv", "Kontoauszug\r\nBuchungstag;Text;Soll;Haben\r\n01.04.2026;Miete;500,00;\r\n",
             {"--account", "A1"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("has no header line naming Date"), std::string::npos) << r.err;
}

// Runs three imports and then the transfer to the budget. The first two digits of an index code
// give the category and the last two the item, so 0402 of March lands in actual(4, 3, 2).
TEST_F(Import, WhatWasImportedTransfersToTheRightCategoryAndMonth) {
  t.writeFile('B', "RULES.TXT", kRules);
  ASSERT_EQ(import("march.ofx", kOfx1).status, 0);
  ASSERT_EQ(import("march.csv", kHeaderCsv, {"--account", "A1"}).status, 0);
  ASSERT_EQ(import("konto.csv", kMappedCsv,
                   {"--account", "A2", "--csv", "date=1,description=2,debit=3,credit=4,decimal=comma,skip=2"})
                .status, 0);
  budpost_test::startedFromBudgetMenu(t);
  budpost_test::transferWithoutPrintout(t);
  t.type("N");
  Outcome out = t.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  const core::BudgetData& b = out.state.budget;
  EXPECT_FLOAT_EQ(b.actual(1, 3, 1), 2500.00f + 1800.00f);  // the two payrolls
  EXPECT_FLOAT_EQ(b.actual(2, 3, 1), 450.00f);               // rent
  EXPECT_FLOAT_EQ(b.actual(4, 3, 1), 12.34f + 27.15f);       // groceries
  EXPECT_FLOAT_EQ(b.actual(4, 3, 2), 8.40f);                 // two coffees
  // Adding up all the actual amounts shows that records with code 0000, such as the bookshop and
  // the two of A2, went into no category.
  float total = 0;
  for (float v : b.actualAmounts) total += v;
  EXPECT_FLOAT_EQ(total, 2500.00f + 1800.00f + 450.00f + 12.34f + 27.15f + 8.40f);
  EXPECT_EQ(b.year, "2026");
}

// ---- refusals: one line, status 2, the disk as it was

struct Refusal {
  // Printed with a failed check to tell which row of the table it was.
  const char* name;
  std::string file;
  std::string bytes;
  std::vector<std::string> options;
  // Searched for within the error text, so a row can leave out what comes before and after it.
  std::string message;  // a part of the line
};

// An OFX 1 file of several statements, each with its account number and currency.
std::string multiOfx(const std::vector<std::tuple<std::string, std::string, std::string>>& statements) {
  // Each statement's transactions are inserted as they are given, so they must already be in the
  // form sgmlTransaction makes; an empty text gives a statement without any. The ledger balance is
  // 10.00 for each, which is why the summaries report differences.
  std::string out =
      "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\nCHARSET:1252\r\n"
      "COMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n"
      "<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20260315120000"
      "<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1><BANKMSGSRSV1>\r\n";
  int n = 0;
  for (const auto& [number, currency, transactions] : statements)
    out += "<STMTTRNRS><TRNUID>" + std::to_string(++n) + "<STATUS><CODE>0<SEVERITY>INFO</STATUS><STMTRS><CURDEF>" +
           currency + "<BANKACCTFROM><BANKID>1<ACCTID>" + number +
           "<ACCTTYPE>CHECKING</BANKACCTFROM><BANKTRANLIST><DTSTART>20260301<DTEND>20260315\r\n" + transactions +
           "</BANKTRANLIST><LEDGERBAL><BALAMT>10.00<DTASOF>20260315</LEDGERBAL></STMTRS></STMTTRNRS>\r\n";
  return out + "</BANKMSGSRSV1></OFX>\r\n";
}
std::string sgmlTransaction(const std::string& fitid, const std::string& date, const std::string& amount,
                            const std::string& name, const std::string& checkNumber = "") {
  // The CHECKNUM element is left out altogether when the number is empty, which is not the same
  // input as a number of "0".
  return "<STMTTRN><TRNTYPE>OTHER<DTPOSTED>" + date + "<TRNAMT>" + amount + "<FITID>" + fitid +
         (checkNumber.empty() ? "" : "<CHECKNUM>" + checkNumber) + "<NAME>" + name + "</STMTTRN>\r\n";
}

// "111222" and "333 444" find A1 and A2 because blanks and hyphens do not count in the comparison.
// Of the check numbers, "0" and the ten-digit one, too long for the 5 characters of the field,
// leave the reference blank, and "00042" keeps its zeros.
TEST_F(Import, EachStatementOfAFileGoesToTheAccountOfItsNumber) {
  const std::string file = multiOfx({{"111222", "EUR", sgmlTransaction("a1", "20260302", "-5.00", "Bakery", "0") +
                                                           sgmlTransaction("a2", "20260303", "-6.00", "Cheque", "1234567890") +
                                                           sgmlTransaction("a3", "20260304", "-7.00", "Cheque", "00042")},
                                     {"999-000", "USD", sgmlTransaction("z1", "20260302", "-1.00", "Elsewhere")},
                                     {"333 444", "EUR", sgmlTransaction("b1", "20260305", "100.00", "Interest")}});
  Result r = import("all-accounts.ofx", file);
  EXPECT_EQ(r.err, "");
  // The differences: A1 has 1,000.00 - 5.00 - 6.00 - 7.00 = 982.00, and 10.00 less that is
  // -972.00; A2 has 100.00, which gives -90.00. The first counts are the sum over both accounts.
  EXPECT_EQ(r.out,
            "imported 4, duplicates skipped 0, without index code 4; account A1: imported 3, duplicates skipped 0, "
            "without index code 3; closing balance 10.00 on 03/15/26 differs from the cleared balance 982.00 by "
            "-972.00; account A2: imported 1, duplicates skipped 0, without index code 1; closing balance 10.00 on "
            "03/15/26 differs from the cleared balance 100.00 by -90.00; left out the statement of account 999-000 "
            "(no account on the disk has its number)\n");
  EXPECT_EQ(records(), (std::vector<std::string>{
                           record("A1", "", "030226", "Bakery", "    500", "    99500", "0000"),
                           record("A1", "", "030326", "Cheque", "    600", "    98900", "0000"),
                           record("A1", "00042", "030426", "Cheque", "    700", "    98200", "0000"),
                           record("A2", "d", "030526", "Interest", "  10000", "    10000", "0000")}));
  // The currency is noted for the two accounts that took a statement; the one left out adds no
  // line.
  EXPECT_EQ(t.readFile('B', "STMTINFO.TXT"), "A1 currency=EUR\r\nA2 currency=EUR\r\n");
  // --account takes the statement whose number no account has; a second
  // import adds nothing.
  r = import("all-accounts.ofx", file, {"--account", "A2"});
  EXPECT_EQ(r.err, "");
  // The 56 characters are exactly the counts; the notes on balances that follow are not compared.
  EXPECT_EQ(r.out.substr(0, 56), "imported 0, duplicates skipped 4, without index code 0; ");
  r = import("all-accounts.ofx", multiOfx({{"1", "USD", ""}, {"2", "USD", ""}}));
  EXPECT_EQ(r.err, "budget import: all-accounts.ofx holds no statement of an account on the disk (2 statements); "
                   "the disk holds A1 (111-222), A2 (333-444)\n");

  // The journal writes each account's amounts in its currency.
  std::string journal;
  // Runs the built program through the shell, so the folder is quoted. The currencies it writes
  // come from what the import noted on the disk.
  std::FILE* p = ::popen((std::string(BUILD_DIR) + "/bin/budget export '" + t.folder.string() + "' --journal").c_str(), "r");
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, p)) journal += buffer;
  // pclose waits for the program to end and gives its wait status, from which the exit code has to
  // be taken.
  EXPECT_EQ(WEXITSTATUS(::pclose(p)), 0);
  EXPECT_NE(journal.find("    Assets:Checking  -5.00 EUR\n"), std::string::npos) << journal;
  EXPECT_NE(journal.find("    Assets:Savings  100.00 EUR\n"), std::string::npos) << journal;
}

TEST_F(Import, ACardCsvWithChargesAboveZeroIsNegatedOrWarnedAbout) {
  const std::string card = "Date,Description,Amount,Card Member\n2026-03-03,Bookshop,12.50,J DOE\n"
                           "2026-03-02,Fuel,40.00,J DOE\n";
  auto before = diskFiles();
  Result r = import("card.csv", card, {"--account", "A1"});
  // A warning and not a refusal: both charges are imported as money in, since nothing in the file
  // itself proves the sign wrong.
  EXPECT_EQ(r.out, "imported 2, duplicates skipped 0, without index code 2; every amount is money in, as if a "
                   "card's charges were payments (sign=negate turns them)\n");
  // The same file negated: charges go out, in the bank's order (the file is newest first).
  r = import("card.csv", card, {"--account", "A2", "--csv", "sign=negate"});
  EXPECT_EQ(r.out, "imported 2, duplicates skipped 0, without index code 2\n");
  std::vector<std::string> all = records();
  ASSERT_EQ(all.size(), 4u);
  // A1's two records come first, so A2's begin at index 2. The file lists the 3rd before the 2nd;
  // the records are put on the disk in order of date.
  EXPECT_EQ(all[2], record("A2", "", "030226", "Fuel", "   4000", "      000", "0000"));
  EXPECT_EQ(all[3], record("A2", "", "030326", "Bookshop", "   1250", "      000", "0000"));
  EXPECT_EQ(t.readFile('B', "CSVMAPS.TXT"), "A2 sign=negate\r\n");
  (void)before;
  // Next month's file names its columns too: the remembered setting holds,
  // and a date form given once is the account's.
  r = import("card-april.csv", "Date,Description,Amount\n04/02/2026,Cinema,9.00\n",
             {"--account", "A2", "--csv", "sign=negate,date-format=MM/DD/YYYY"});
  EXPECT_EQ(r.out, "imported 1, duplicates skipped 0, without index code 1\n");
  r = import("card-may.csv", "Date,Description,Amount\n05/03/2026,Bus,2.00\n", {"--account", "A2"});
  EXPECT_EQ(r.err, "");
  // 05/03/2026 could be read both ways. Month first comes from the date form given with the April
  // file, and the sign from the remembered mapping, so no option is needed.
  EXPECT_EQ(records().back(), record("A2", "", "050326", "Bus", "    200", "      000", "0000"));
  EXPECT_EQ(t.readFile('B', "STMTINFO.TXT"), "A2 csv-dates=month-first\r\n");
}

TEST_F(Import, AGermanCsvMappedByHeaderNamesAndAUkOneByItsDates) {
  const std::string konto =
      "Kontoauszug 333-444\r\nBuchungstag;Valuta;Auftraggeber;Buchungstext;Betrag;Saldo\r\n"
      "02.03.2026;02.03.2026;Vermieter;Miete M\xC3\xA4rz;-500,00;1.500,00\r\n"
      "03.03.2026;03.03.2026;;Kontof\xC3\xBChrung;-4,90;1.495,10\r\n"
      "03.03.2026;03.03.2026;;Anfangssaldo;;2.000,00\r\n";
  // Two headings joined by "|" are tried in turn: the first row takes Vermieter, the second has
  // that column empty and takes the booking text. The third row has no amount, so it counts as a
  // balance line and makes no record.
  Result r = import("konto.csv", konto,
                    {"--account", "A2", "--csv", "skip=1,date=Buchungstag,description=Auftraggeber|Buchungstext,amount=Betrag"});
  EXPECT_EQ(r.err, "");
  // The bank's balance counts its opening balance, which the disk's account lacks.
  EXPECT_EQ(r.out, "imported 2, duplicates skipped 0, without index code 2, balance lines left out 1; closing "
                   "balance 1,495.10 on 03/03/26 differs from the cleared balance -504.90 by 2,000.00\n");
  // The statement is in UTF-8 this time; its two-byte u with dots still becomes the one byte 81
  // hex.
  EXPECT_EQ(records(), (std::vector<std::string>{record("A2", "", "030226", "Vermieter", "  50000", "      000", "0000"),
                                                 record("A2", "", "030326", "Kontof\x81hrung", "    490", "      000", "0000")}));

  // Day first, as the 13th shows; the account then reads the next file so.
  r = import("uk.csv", "Date,Transaction Type,Description,Paid Out,Paid In\n10/02/2026,DEB,Tesco,12.00,\n"
                       "13/02/2026,FPI,Salary,,900.00\nPending,DEB,Cafe,3.00,\n",
             {"--account", "A1"});
  EXPECT_EQ(r.out, "imported 2, duplicates skipped 0, without index code 2, pending left out 1\n");
  // 10/02 alone could be October 2, but 13/02 in the same file can only be day first, so both are
  // read that way and this is February 10. The row marked Pending is left out.
  EXPECT_EQ(records()[2], record("A1", "", "021026", "Tesco", "   1200", "    98800", "0000"));
  r = import("uk-march.csv", "Date,Description,Paid Out,Paid In\n01/03/2026,Tesco,5.00,\n", {"--account", "A1"});
  EXPECT_EQ(r.out, "imported 1, duplicates skipped 0, without index code 1\n");
  // Characters 8 to 13 of a record are its date, after the mark, the ID and the reference. 01/03
  // is read as March 1 because the earlier file settled the order for A1.
  EXPECT_EQ(records()[4].substr(8, 6), "030126");
  // Another account knows nothing: the import is refused, naming both readings.
  auto before = diskFiles();
  r = import("uk-march.csv", "Date,Description,Paid Out,Paid In\n01/03/2026,Tesco,5.00,\n", {"--account", "A2"});
  // A2 has had an import, but its dates were written with dots and settled nothing for slashes, so
  // the doubtful date is still refused.
  EXPECT_EQ(r.err, "budget import: uk-march.csv line 2: the date \"01/03/2026\" reads as 1 March 2026 (day first) "
                   "or as January 3, 2026 (month first); give --csv date-format=DD/MM/YYYY or --csv date-format=MM/DD/YYYY\n");
  EXPECT_EQ(diskFiles(), before);
  r = import("uk-march.csv", "Date,Description,Paid Out,Paid In\n01/03/2026,Tesco,5.00,\n",
             {"--account", "A2", "--date-format", "MM/DD/YYYY"});
  EXPECT_EQ(r.out, "imported 1, duplicates skipped 0, without index code 1\n");
  // The same line that A1 reads as March 1 is January 3 here: the option given with the import
  // decides.
  EXPECT_EQ(records().back().substr(8, 6), "010326");
}

// Only the 20th proves the day comes first. The first half alone is therefore refused for A2, is
// accepted once the second half has settled the order, and then adds just the bakery, the bus
// being there already.
TEST_F(Import, AQifAsAWholeAndAsTwoOverlappingHalvesGivesTheSameRecords) {
  const std::string a = "D05/03/2026\nT-1.00\nPBakery\n^\n", b = "D06/03/2026\nT-2.00\nPBus\n^\n",
                    c = "D20/03/2026\nT-3.00\nPCinema\n^\n";
  ASSERT_EQ(import("whole.qif", "!Type:Bank\n" + a + b + c, {"--account", "A1"}).out,
            "imported 3, duplicates skipped 0, without index code 3\n");
  std::vector<std::string> whole = records();
  // The other account, half by half: the first half has no day above 12.
  Result r = import("first.qif", "!Type:Bank\n" + a + b, {"--account", "A2"});
  EXPECT_EQ(r.status, 2);
  ASSERT_EQ(import("second.qif", "!Type:Bank\n" + b + c, {"--account", "A2"}).out,
            "imported 2, duplicates skipped 0, without index code 2\n");
  ASSERT_EQ(import("first.qif", "!Type:Bank\n" + a + b, {"--account", "A2"}).out,
            "imported 1, duplicates skipped 1, without index code 1\n");
  std::vector<std::string> halves = records();
  ASSERT_EQ(halves.size(), 6u);
  std::vector<std::string> dates, halfDates;
  // 36 characters from the 8th on are the date and the description. The ID and the balance stay
  // out of the comparison, since the accounts and the order of import differ.
  for (int i = 0; i < 3; ++i) dates.push_back(whole[std::size_t(i)].substr(8, 36));
  for (int i = 3; i < 6; ++i) halfDates.push_back(halves[std::size_t(i)].substr(8, 36));
  // A2 took the second half first, so its records stand as bus, cinema, bakery. The dates all lie
  // in March 2026, so sorting by text puts them in the order of the whole file.
  std::sort(halfDates.begin(), halfDates.end());
  EXPECT_EQ(halfDates, dates);
  EXPECT_EQ(t.readFile('B', "STMTINFO.TXT"), "A1 qif-dates=day-first\r\nA2 qif-dates=day-first\r\n");
}

TEST_F(Import, AStatementInAnotherCurrencyIsWarnedAbout) {
  ASSERT_EQ(import("eur.ofx", multiOfx({{"111222", "EUR", sgmlTransaction("e1", "20260302", "-5.00", "Shop")}})).status, 0);
  Result r = import("brl.ofx", multiOfx({{"111222", "BRL", sgmlTransaction("b1", "20260303", "-6.00", "Loja")}}));
  EXPECT_EQ(r.out.rfind("imported 1, duplicates skipped 0, without index code 1; the statement is in BRL, account "
                        "A1's earlier ones in EUR; ", 0), 0u) << r.out;
  // The currency first noted stays: the BRL statement is imported with a warning but does not
  // replace EUR, so a further BRL statement still has something to differ from.
  EXPECT_EQ(t.readFile('B', "STMTINFO.TXT"), "A1 currency=EUR\r\n");
}

// The account option wins over the number in the statement. A1 goes to 995.00, and the ledger
// balance of 10.00 is 985.00 below that.
TEST_F(Import, AStatementOfAnotherAccountNumberIsWarnedAbout) {
  Result r = import("other.ofx", multiOfx({{"5555", "USD", sgmlTransaction("q1", "20260302", "-5.00", "Shop")}}),
                    {"--account", "A1"});
  EXPECT_EQ(r.out, "imported 1, duplicates skipped 0, without index code 1; the statement's account number 5555 is "
                   "not account A1's (111-222); closing balance 10.00 on 03/15/26 differs from the cleared balance "
                   "995.00 by -985.00\n");
}

TEST_F(Import, TheGuidesWorkedMappingsImportAsItSays) {
  // The balance column follows A1 from its 1,000.00: less 4.20 is 995.80, plus 1,800.00 is
  // 2,795.80, so the check agrees. The 13th settles that 03/02 is February 3.
  Result r = import("uk.csv", "Date,Type,Description,Paid Out,Paid In,Balance\n03/02/2026,DEB,CORNER SHOP,4.20,,995.80\n"
                              "13/02/2026,FPI,ACME LTD SALARY,,1800.00,2795.80\n", {"--account", "A1"});
  EXPECT_EQ(r.out, "imported 2, duplicates skipped 0, without index code 2; closing balance 2,795.80 on 02/13/26 "
                   "agrees with the cleared balance\n");
  EXPECT_EQ(records()[0], record("A1", "", "020326", "CORNER SHOP", "    420", "    99580", "0000"));
  r = import("konto.csv",
             "Kontoauszug 333-444\nBuchungstag;Valuta;Auftraggeber;Verwendungszweck;Betrag (EUR)\n"
             "02.03.2026;02.03.2026;Vermieter GmbH;Miete M\xC3\xA4rz;-500,00\n03.03.2026;03.03.2026;;Kontof\xC3\xBChrung;-4,90\n",
             {"--account", "A2", "--csv", "skip=1,date=Buchungstag,description=Auftraggeber|Verwendungszweck,amount=Betrag"});
  EXPECT_EQ(r.out, "imported 2, duplicates skipped 0, without index code 2\n");
  EXPECT_EQ(records()[3], record("A2", "", "030326", "Kontof\x81hrung", "    490", "      000", "0000"));
  // The currency of A2 comes from the heading "Betrag (EUR)", which the mapping may name without
  // the part in brackets.
  EXPECT_EQ(t.readFile('B', "STMTINFO.TXT"), "A1 csv-dates=day-first\r\nA2 currency=EUR\r\n");
  const char card[] = "Date,Description,Amount\nJan 2 2026,BOOKSHOP,12.50\nJan 5 2026,PAYMENT - THANK YOU,-100.00\n";
  r = import("card.csv", card, {"--account", "A1", "--csv", "sign=negate"});
  EXPECT_EQ(r.out, "imported 2, duplicates skipped 0, without index code 2\n");
  // The record is the fifth on the disk, but its balance is reckoned by date: January 2 comes
  // before A1's February records, so it is 1,000.00 - 12.50 = 987.50 and not a continuation of
  // 2,795.80.
  EXPECT_EQ(records()[4], record("A1", "", "010226", "BOOKSHOP", "   1250", "    98750", "0000"));
}

TEST_F(Import, RefusalsNameTheFaultAndLeaveTheDiskAsItWas) {
  std::string twelve;
  for (int i = 0; i < 40; ++i) twelve += "2026-03-01,x,-1.00\n";
  const std::vector<Refusal> cases = {
      {"binary", "a.csv", std::string("Date,Description,Amount\n\0\1\2", 27), {}, "a.csv is not a CSV file: binary data at byte 25"},
      {"not ofx", "a.ofx", "Date,Description,Amount\n", {}, "a.ofx is not an OFX file"},
      {"ofx cut short", "a.ofx", std::string(kOfx1).substr(0, 900), {}, "a.ofx is cut short"},
      {"qif cut short", "a.qif", "!Type:Bank\nD03/01/2026\nT-1.00\nPShop", {"--account", "A1"}, "a.qif line 2: the transaction that starts here has no end"},
      {"qif bad date", "a.qif", "!Type:Bank\nD13/45/2026\nT-1.00\n^\n", {"--account", "A1"}, "a.qif line 2: the date \"13/45/2026\" does not parse"},
      {"csv bad date", "a.csv", "Date,Description,Amount\n2026-03-01,x,-1.00\n2026-02-30,y,-2.00\n", {"--account", "A1"}, "a.csv line 3: the date \"2026-02-30\" does not parse"},
      {"csv bad amount", "a.csv", "Date,Description,Amount\n2026-03-01,x,-1.00\n2026-03-02,y,12.3.4\n", {"--account", "A1"}, "a.csv line 3: the amount \"12.3.4\" does not parse"},
      {"too large", "a.csv", "Date,Description,Amount\n2026-03-01,Car,\"-100,000.00\"\n", {"--account", "A1"}, "a.csv line 2: the amount -100,000.00 is over 99,999.99"},
      {"broken quotes", "a.csv", "Date,Description,Amount\n2026-03-01,\"x\"y,-1.00\n", {"--account", "A1"}, "a.csv line 2: a quote stands where it cannot"},
      {"quote never ends", "a.csv", "Date,Description,Amount\n2026-03-01,\"x,-1.00\n", {"--account", "A1"}, "a.csv line 2: a quoted field that starts here never ends"},
      {"short row", "a.csv", "Date,Description,Amount\n2026-03-01,x\n", {"--account", "A1"}, "a.csv line 2: has 2 fields"},
      {"no header", "a.csv", "01.03.2026;x;-1,00\n", {"--account", "A1"}, "a.csv has no header line"},
      {"bad mapping", "a.csv", "x", {"--account", "A1", "--csv", "date=1,amount=3"}, "--csv needs date=N, description=N and amount=N"},
      {"which account", "a.csv", "Date,Description,Amount\n", {}, "name the account with --account ID; the disk holds A1 (111-222), A2 (333-444)"},
      {"no such account", "a.csv", "Date,Description,Amount\n", {"--account", "Z9"}, "the transaction disk has no account Z9"},
      {"unknown option", "a.csv", "", {"--acount", "A1"}, "unknown option --acount"},
      {"mapping for a qif", "a.qif", "!Type:Bank\n", {"--csv", "date=1,description=2,amount=3"}, "--csv is for CSV statements; a.qif is QIF"},
      {"date form", "a.csv", "Date,Description,Amount\n", {"--account", "A1", "--date-format", "DD/QQ/YYYY"}, "--date-format: \"Q\" is no field (DD, D, MM, M, MMM, YYYY, YY)"},
      {"date form for an ofx", "a.ofx", kOfx1, {"--date-format", "DD/MM/YYYY"}, "--date-format is for CSV and QIF statements; a.ofx is OFX"},
      {"qif dates both ways", "a.qif", "!Type:Bank\nD03/04/2026\nT-1\n^\n", {"--account", "A1"}, "a.qif line 2: the date \"03/04/2026\" reads as 3 April 2026 (day first) or as March 4, 2026 (month first); give --date-format DD/MM/YYYY or --date-format MM/DD/YYYY"},
      {"csv of two orders", "a.csv", "Date,Description,Amount\n13/04/2026,x,1\n04/13/2026,y,1\n", {"--account", "A1"}, "a.csv line 2: the date \"13/04/2026\" reads only day first, but line 3's \"04/13/2026\" only month first"},
      {"type word", "a.csv", "Date,Description,Amount,DR/CR\n2026-03-01,x,1.00,?\n", {"--account", "A1"}, "a.csv line 2: the type \"?\" is neither debit nor credit"},
  };
  // Taken once for the whole table: a case that left a trace would also show up in the ones after
  // it.
  auto before = diskFiles();
  for (const Refusal& c : cases) {
    Result r = import(c.file, c.bytes, c.options);
    EXPECT_EQ(r.status, 2) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << ": " << r.err;
    // One line break means one line of error text, with no second message after it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.name;
    EXPECT_EQ(diskFiles(), before) << c.name;
  }
  // Written after the table has run, since it changes the disk the cases are compared with. The
  // second rule has a three-digit code, and the import is refused even though the statement has no
  // transactions.
  t.writeFile('B', "RULES.TXT", "0401  grocery\r\n401 coffee\r\n");
  Result r = import("a.csv", "Date,Description,Amount\n", {"--account", "A1"});
  EXPECT_EQ(r.err, "budget import: RULES.TXT line 2: a rule is a 4-digit index code, blanks, then a text\n");
}

// A damaged cnfg.lx1 is named once (it read "cnfg.lx1: cnfg.lx1 cannot be
// read").
TEST_F(Import, ADamagedConfigurationIsNamedOnce) {
  // Opening the stream for writing empties the file; the empty text adds nothing to it.
  std::ofstream(t.folder / "cnfg.lx1", std::ios::binary) << "";
  Result r = import("a.csv", "Date,Description,Amount\n", {"--account", "A1"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.rfind("budget import: cnfg.lx1 cannot be read: ", 0), 0u) << r.err;
  // This configuration has its lines but a colour setting that is not accepted, so the message
  // names the setting instead of saying the file cannot be read.
  std::ofstream(t.folder / "cnfg.lx1", std::ios::binary) << " 7 \rA\rB\rlpt1:\r\n";
  r = import("a.csv", "Date,Description,Amount\n", {"--account", "A1"});
  EXPECT_EQ(r.err.rfind("budget import: cnfg.lx1: the colour setting", 0), 0u) << r.err;
}

TEST_F(Import, AFullDiskSaysSoAndNamesTheContinuingDisk) {
  formats::TransactionBook book;
  ASSERT_FALSE(formats::TransactionBook::load(t.machine->drives(), 'B', book));
  // One record repeated 32,766 times, one short of what a disk holds. They belong to A2, so A1,
  // which takes the statement, has no records yet.
  std::vector<formats::TransactionRecord> many(32766, formats::TransactionRecord{
      record("A2", "d", "010126", "Interest", "    001", "      000", "0101")});
  ASSERT_EQ(book.appendMany(many), "");
  ASSERT_FALSE(book.save(t.machine->drives(), 'B'));
  auto before = diskFiles();
  Result r = import("a.csv", "Date,Description,Amount\n2026-03-01,x,-1.00\n2026-03-02,y,-2.00\n", {"--account", "A1"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "budget import: the transaction disk is full: it holds 32766 records, the statement adds 2 and a "
                   "disk holds 32,767; continue on a new disk with INIT > Initialize Transaction Disk\n");
  // A statement that does not fit is refused as a whole: with two lines the disk would need 32,768
  // places, and the one line that would fit is not written either. The single-line statement after
  // it brings the disk to exactly 32,767.
  EXPECT_EQ(diskFiles(), before);
  r = import("a.csv", "Date,Description,Amount\n2026-03-01,x,-1.00\n", {"--account", "A1"});
  EXPECT_EQ(r.out, "imported 1, duplicates skipped 0, without index code 1\n");
}

TEST_F(Import, AWriteProtectedDiskIsRefusedWithNothingWritten) {
  auto before = diskFiles();
  fs::permissions(t.drive('B'), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  Result r = import("a.csv", "Date,Description,Amount\n2026-03-01,x,-1.00\n", {"--account", "A1"});
  // Write permission comes back before the checks, because without it the entries of the folder
  // could not be removed afterwards.
  fs::permissions(t.drive('B'), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("write-protected"), std::string::npos) << r.err;
  EXPECT_EQ(diskFiles(), before);
}

// A write that fails part way (here: a folder where one of the files is,
// so its replacement cannot be renamed over it) leaves the disk as it was
// before the import, or with the import's records counted; never between.
TEST_F(Import, AWriteFailingPartWayLeavesTheDiskBeforeOrAfterTheImport) {
  // The same two lines serve each round and the retry within it, so the counts of the retry tell
  // whether the failed import is on the disk.
  const std::string csv = "Date,Description,Amount\n2026-03-01,x,-1.00\n2026-03-02,y,-2.00\n";
  for (const char* failing : {"TRANSACT.DAT", "TRECORD.CNT", "GENERAL.INF"}) {
    SCOPED_TRACE(failing);
    formats::TransactionBook book;
    ASSERT_FALSE(formats::TransactionBook::load(t.machine->drives(), 'B', book));
    statements::ImportRequest request{"a.csv", csv, "A1", "", ""};
    statements::ImportPlan plan;
    std::string error;
    // The plan is made while the disk is still whole; only the writing is to meet the obstacle.
    ASSERT_TRUE(statements::plan(t.machine->drives(), 'B', book, request, plan, error)) << error;
    auto before = diskFiles();
    // The real file is moved out of the drive and a folder takes its name, so a rename of the new
    // file onto that name fails. Both are undone in reverse before the disk is looked at.
    fs::rename(t.drive('B') / failing, t.folder / "kept");
    fs::create_directory(t.drive('B') / failing);
    const core::Status applied = statements::apply(t.machine->drives(), book, plan);
    // Here false means failure, the other way round from load and save, and the message is read
    // from the failed status.
    EXPECT_FALSE(applied);
    if (!applied) error = applied.message();
    fs::remove(t.drive('B') / failing);
    fs::rename(t.folder / "kept", t.drive('B') / failing);
    // An empty disk must be the old one byte for byte, say that nothing was imported, and accept
    // the statement again in full.
    if (records().empty()) {
      EXPECT_NE(error.find("; nothing was imported"), std::string::npos) << error;
      EXPECT_EQ(diskFiles(), before);
      EXPECT_EQ(import("a.csv", csv, {"--account", "A1"}).out, "imported 2, duplicates skipped 0, without index code 2\n");
    } else {
      EXPECT_EQ(records().size(), 2u);
      EXPECT_EQ(error.rfind("the transactions were imported", 0), 0u) << error;
      // The records are counted on the disk, so the message must say they were imported, and a
      // retry has to find both as duplicates instead of doubling them.
      EXPECT_EQ(import("a.csv", csv, {"--account", "A1"}).out, "imported 0, duplicates skipped 2, without index code 0\n");
    }
    // The next round starts from an empty disk again.
    formats::TransactionBook clean;
    // Either branch ends with the two records on the disk. They are removed one at a time from the
    // front, because left there they would make the next round's plan skip both lines as
    // duplicates.
    ASSERT_FALSE(formats::TransactionBook::load(t.machine->drives(), 'B', clean));
    while (clean.recordCount() > 0) ASSERT_EQ(clean.remove(0), "");
    ASSERT_FALSE(clean.save(t.machine->drives(), 'B'));
  }
}

TEST_F(Import, TheProgramRunsWithoutATerminal) {
  std::ofstream(t.folder / "imports" / "a.csv") << "Date,Description,Amount\n2026-03-01,x,-1.00\n";
  std::string base = std::string(BUILD_DIR) + "/bin/budget import '" + t.folder.string() + "' ";
  // Standard input is empty and errors are joined to the output, so one text holds whatever the
  // program says. The exit code is taken from the wait status that pclose gives.
  auto run = [](const std::string& command, std::string& out) {
    std::FILE* p = ::popen((command + " </dev/null 2>&1").c_str(), "r");
    out.clear();
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
    return WEXITSTATUS(::pclose(p));
  };
  std::string out;
  // The account is given as one word with "=", where the other tests pass the option and its value
  // as two.
  EXPECT_EQ(run(base + "'" + (t.folder / "imports" / "a.csv").string() + "' --account=A1", out), 0);
  EXPECT_EQ(out, "imported 1, duplicates skipped 0, without index code 1\n");
  EXPECT_EQ(run(base + "'" + (t.folder / "imports" / "missing.csv").string() + "'", out), 2);
  EXPECT_EQ(out.rfind("budget import: cannot open the statement ", 0), 0u) << out;
  EXPECT_EQ(run(std::string(BUILD_DIR) + "/bin/budget import /nonexistent/folder x.csv", out), 2);
  EXPECT_EQ(out, "budget import: the machine folder /nonexistent/folder does not exist\n");
  // A suite running on the folder holds its lock: the import waits for it to end.
  auto before = diskFiles();
  {
    // The lock is held by the test itself while the import runs as a separate program. It lasts to
    // the end of the block, and the import inside it must end with status 2 and name the folder as
    // in use.
    platform::FolderLock suite(t.folder);
    ASSERT_TRUE(suite.held());
    EXPECT_EQ(run(base + "'" + (t.folder / "imports" / "a.csv").string() + "' --account=A1", out), 2);
    EXPECT_EQ(out.rfind("budget import: the machine folder ", 0), 0u) << out;
    EXPECT_NE(out.find(" is in use by "), std::string::npos) << out;
  }
  // Compared with the disk after the first successful import, so the refused one must have added
  // nothing, not even a note of its own.
  EXPECT_EQ(diskFiles(), before);
}

}  // namespace
