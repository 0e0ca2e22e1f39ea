// The balance sheet: the shipped template filled from a known disk, on the
// screen, on the printer line by line, and from `budget report`.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "commands/report_command.h"
#include "formats/asset_liability_disk.h"
#include "formats/balance_sheet.h"
#include "tests/worth_fixture.h"

namespace {

using namespace worth_test;
using testing_support::Outcome;
namespace fs = std::filesystem;

// Cash 1,234.56, the residence 350,000.00, a boat (code 1170) 12,000.00,
// an item whose code no line names (1990) 500.00, the mortgage 200,000.00;
// the history holds May 2026.
void writeKnownDisk(TestMachine& t) {
  // A failed assertion in here leaves this helper, not the test that called it, and the drive then
  // has no asset files.
  formats::AssetLiabilityDisk d;
  // Each item is valued twice, on May 1 and on June 1, 2026, so a sheet dated between the two
  // shows the earlier figure.
  const auto item = [](const std::string& code, const std::string& title, long cents, long before) {
    formats::AssetItem i;
    i.code = code;
    i.title = title;
    i.value = {cents, "060126"};
    i.earlier = {before, "050126"};
    return i;
  };
  d.items = {item("1010", "Cash on Hand", 123'456, 100'000), item("1130", "Residence", 35'000'000, 34'000'000),
             item("1170", "Sail boat", 1'200'000, 1'200'000), item("1990", "Coin collection", 50'000, 50'000),
             item("2060", "Home Mortgage", 20'000'000, 20'100'000)};
  // The month's totals agree with the items' earlier values: 1,000.00, 340,000.00, 12,000.00 and
  // 500.00 make 353,500.00 of assets, against 201,000.00 owed.
  d.history = {{{2026, 5, 31}, 35'350'000, 20'100'000}};
  formats::AssetDiskFiles f;
  ASSERT_FALSE(formats::encodeAssetLiabilityDisk(d, f));
  t.writeFile('B', "ARECORD.CNT", f.count);
  t.writeFile('B', "ASSTLIAB.DAT", f.items);
  t.writeFile('B', "ALGENRL.INF", f.general);
  t.writeFile('B', "ALSSEARC.DAT", f.search);
}

// Builds one 80-character line: the text cut or filled to 65, the value right-justified in 15. A
// value longer than 15 characters must not be passed, as the count of blanks would wrap around to
// a huge number.
std::string line(const std::string& text, const std::string& value) {
  std::string l = text;
  l.resize(65, ' ');
  return l + std::string(15 - value.size(), ' ') + value;
}

TEST(BalanceSheet, PrintedFromAKnownDiskLineByLine) {
  TestMachine t;
  writeKnownDisk(t);
  t.state.lastMenu = 3;
  // Esc: PROGRAM DISK 3's template; Enter: the asset disk is in; Enter:
  // today; N: no comparison; Esc leaves the screen; Y prints.
  t.esc().enter().enter().type("N");
  // The run ends when the module asks for a key and none is left, which freezes the screen at that
  // point for the checks below.
  ASSERT_EQ(t.run("balance").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(1, 65, 15), " Balance Sheet ");
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "1 ITEM'S CODE IS ON NO LINE OF THE TEMPLATE: LISTED AT THE END");
  EXPECT_EQ(trimmed(t.row(4)), "BALANCE SHEET");
  EXPECT_EQ(t.row(6), line("ASSETS", "06-15-2026"));
  EXPECT_EQ(t.row(7), line("   Cash on Hand", "1,234.56"));
  EXPECT_EQ(t.row(8), line("   Checking Accounts", "0.00"));

  // A second machine is given the same keys and two more, because the first run ended with the
  // sheet on the screen.
  TestMachine p;
  writeKnownDisk(p);
  p.state.lastMenu = 3;
  p.esc().enter().enter().type("N").esc().type("Y");
  const Outcome out = p.run("balance");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.module, "mainmenu");
  // The menu number set before the run must come through the module unchanged.
  EXPECT_EQ(out.state.lastMenu, 3);
  const std::string printed = p.printed();
  std::vector<std::string> lines;
  // Takes the text between line ends. Anything after the last line end would be left out, so the
  // count of 66 covers finished lines.
  for (std::size_t at = 0, next; (next = printed.find("\r\n", at)) != std::string::npos; at = next + 2)
    lines.push_back(printed.substr(at, next - at));
  ASSERT_EQ(lines.size(), 66u);
  EXPECT_EQ(lines[1], "                                BALANCE SHEET");
  EXPECT_EQ(lines[3], line("ASSETS", "06-15-2026"));
  EXPECT_EQ(lines[4], line("   Cash on Hand", "1,234.56"));
  EXPECT_EQ(lines[16], line("   Residence", "350,000.00"));
  EXPECT_EQ(lines[20], line("   Boats and Recreation Vehicles", "12,000.00"));
  // The 500.00 of the unnamed coin collection is part of the total: 1,234.56 + 350,000.00 +
  // 12,000.00 + 500.00 = 363,734.56. The net worth below takes off the 200,000.00 mortgage.
  EXPECT_EQ(lines[26], line("                                          TOTAL ASSETS", "363,734.56"));
  EXPECT_EQ(lines[34], line("   Home Mortgage", "200,000.00"));
  EXPECT_EQ(lines[41], line("                                          TOTAL LIABILITIES", "200,000.00"));
  EXPECT_EQ(lines[43], line("                                          NET WORTH", "163,734.56"));
  EXPECT_EQ(lines[44], "");
  EXPECT_EQ(lines[45], "ITEMS THAT NO LINE OF THE TEMPLATE NAMES");
  EXPECT_EQ(lines[46], line("   1990 Coin collection", "500.00"));
  EXPECT_EQ(lines[65], "");
}

TEST(BalanceSheet, ADateThatDoesNotExistIsNamedAndAskedAgain) {
  // A day missing from its month, a month past 12, a year of two digits and a word: each is
  // refused with the same message.
  for (const char* typed : {"02-30-2027", "13-01-2026", "06-15-26", "today"}) {
    TestMachine t;
    writeKnownDisk(t);
    // The field already holds a date, which Enter alone accepts in the other tests, so Home goes
    // to its start before typing.
    t.esc().enter().press(platform::keys::kHome).type(typed).enter();
    ASSERT_EQ(t.run("balance").kind, Outcome::Kind::KeysRanOut);
    EXPECT_EQ(trimmed(t.text(2, 3, 77)), "NOT A DATE: TYPE MM-DD-YYYY, FOR EXAMPLE 06-15-2026, OF A DAY THAT EXISTS")
        << typed;
    // Enter: the question again, with what was typed to mend.
    TestMachine again;
    writeKnownDisk(again);
    // One more Enter than above dismisses the message. The question must come back with the typed
    // text and not with today's date, so that it can be corrected.
    again.esc().enter().press(platform::keys::kHome).type(typed).enter().enter();
    ASSERT_EQ(again.run("balance").kind, Outcome::Kind::KeysRanOut);
    EXPECT_EQ(trimmed(again.text(2, 3, 77)), "BALANCE SHEET AS OF (MM-DD-YYYY): " + std::string(typed)) << typed;
  }
}

TEST(BalanceSheet, APdfPortGivesOnePdfPage) {
  platform::MachineConfig c = TestMachine::defaultConfig();
  // The first printer port writes to a PDF file; its relative name ends up in the machine's
  // folder.
  c.printers[0] = {platform::PrinterTarget::Kind::Pdf, "sheet.pdf"};
  TestMachine t(c);
  writeKnownDisk(t);
  t.esc().enter().enter().type("N").esc().type("Y");
  ASSERT_EQ(t.run("balance").kind, Outcome::Kind::StartedModule);
  std::ifstream in(t.folder / "sheet.pdf", std::ios::binary);
  // The extra parentheses keep this from being read as the declaration of a function.
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  const auto count = [&](const std::string& what) {
    int n = 0;
    for (std::size_t at = 0; (at = pdf.find(what, at)) != std::string::npos; at += what.size()) ++n;
    return n;
  };
  // "/Type /Page" is also the beginning of "/Type /Pages", the page tree, so those matches are
  // taken off to leave the pages themselves.
  EXPECT_EQ(count("/Type /Page") - count("/Type /Pages"), 1);
}

TEST(BalanceSheet, TwoDatesShowTheChangeAndTheHistorysTotals) {
  TestMachine t;
  writeKnownDisk(t);
  // Y asks for a comparison and Enter takes the date offered, which the headings below show to be
  // May 31, 2026.
  t.esc().enter().enter().type("Y").enter();
  ASSERT_EQ(t.run("balance").kind, Outcome::Kind::KeysRanOut);
  TestMachine down;
  writeKnownDisk(down);
  // The totals lie below the first screen, so the same keys are played on a second machine with a
  // Page Down added.
  down.esc().enter().enter().type("Y").enter().press(platform::keys::kPageDown);
  ASSERT_EQ(down.run("balance").kind, Outcome::Kind::KeysRanOut);
  // With three figures the text has 35 characters and each figure 15, again 80 in all.
  const auto three = [](const std::string& text, const std::string& a, const std::string& b, const std::string& c) {
    std::string l = text;
    l.resize(35, ' ');
    for (const std::string& v : {a, b, c}) l += std::string(15 - v.size(), ' ') + v;
    return l;
  };
  EXPECT_EQ(t.row(6), three("ASSETS", "06-15-2026", "05-31-2026", "CHANGE"));
  EXPECT_EQ(t.row(7), three("   Cash on Hand", "1,234.56", "1,000.00", "234.56"));
  // A total line shortens its leading blanks to fit.
  EXPECT_EQ(down.row(7), three("                       TOTAL ASSETS", "363,734.56", "353,500.00", "10,234.56"));
  // 163,734.56 less May's 152,500.00 (353,500.00 less 201,000.00) is 11,234.56.
  EXPECT_EQ(down.row(24), three("                          NET WORTH", "163,734.56", "152,500.00", "11,234.56"));
}

TEST(BalanceSheet, TheReportCommandPrintsTheSamePageAndItsCsv) {
  TestMachine t;
  writeKnownDisk(t);
  const std::string folder = t.folder.string();
  // The arguments are taken by value, so putting the folder and the report's name in front does
  // not alter the caller's list. Both output texts are replaced on each call, and the command's
  // status is returned.
  const auto run = [&](std::vector<const char*> args, std::string& out, std::string& err) {
    std::FILE* o = std::tmpfile();
    std::FILE* e = std::tmpfile();
    args.insert(args.begin(), {folder.c_str(), "balance-sheet"});
    const int status = commands::reportCommand(int(args.size()), args.data(), o, e);
    for (auto [file, text] : {std::pair{o, &out}, std::pair{e, &err}}) {
      std::rewind(file);
      text->clear();
      // The character is held in an int so that the end of the file can be told from a byte of
      // value 255.
      for (int c; (c = std::fgetc(file)) != EOF;) *text += char(c);
      std::fclose(file);
    }
    return status;
  };
  std::string out, err;
  ASSERT_EQ(run({"--date", "06-15-2026"}, out, err), 0) << err;
  EXPECT_NE(out.find(line("   Cash on Hand", "1,234.56") + "\n"), std::string::npos);
  EXPECT_NE(out.find(line("                                          NET WORTH", "163,734.56") + "\n"), std::string::npos);
  // The command ends its text lines with a bare line feed and prints the full page of 66 lines,
  // blank ones included.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 66);

  ASSERT_EQ(run({"--date", "06-15-2026", "--csv"}, out, err), 0) << err;
  // Position 0 makes the heading the first thing written. Figures in the CSV have no thousands
  // commas, and without a second date the last two columns stay empty.
  EXPECT_EQ(out.find("title,code,value,earlier value,change\r\nCash on Hand,1010,1234.56,,\r\n"), 0u);
  EXPECT_NE(out.find("\r\nNET WORTH,0000,163734.56,,\r\n"), std::string::npos);
  EXPECT_NE(out.find("\r\n1990 Coin collection,1990,500.00,,\r\n"), std::string::npos);
  // Before the valuations of June, the values of May.
  ASSERT_EQ(run({"--date", "05-15-2026", "--csv"}, out, err), 0) << err;
  EXPECT_NE(out.find("\r\nCash on Hand,1010,1000.00,,\r\n"), std::string::npos);

  // --disk: a diskette of disks/.
  fs::create_directories(t.folder / "disks" / "ASSETS");
  // The files are moved, not copied. Drive B has no asset disk from here on, and the last refusal
  // below depends on that.
  for (const char* name : {"ARECORD.CNT", "ASSTLIAB.DAT", "ALGENRL.INF", "ALSSEARC.DAT"})
    fs::rename(t.drive('B') / name, t.folder / "disks" / "ASSETS" / name);
  ASSERT_EQ(run({"--disk", "ASSETS", "--csv"}, out, err), 0) << err;

  struct Refusal {
    std::vector<const char*> args;
    std::string message;
  };
  // A diskette's name may not be a path, so "../B" is refused as a name before any question of
  // whether it exists. The empty argument list falls back to drive B, emptied above.
  const Refusal refusals[] = {
      {{"--date", "13-01-2026"}, "budget report: --date wants MM-DD-YYYY: 13-01-2026\n"},
      {{"--disk", "../B"}, "budget report: --disk names a diskette of disks/: ../B\n"},
      {{"--disk", "NONE"}, "budget report: no diskette NONE in disks/\n"},
      {{"--pages"}, "budget report: unknown option --pages (balance-sheet [--date MM-DD-YYYY] [--disk NAME]... [--csv])\n"},
      {{}, "budget report: no asset/liability data disk (ARECORD.CNT) in " + (t.folder / "B").string() + "\n"},
  };
  for (const Refusal& r : refusals) {
    // A refusal gives status 2 with its message on the error stream and leaves the output empty,
    // so a redirected report never holds half a page.
    EXPECT_EQ(run(r.args, out, err), 2);
    EXPECT_EQ(err, r.message);
    EXPECT_EQ(out, "");
  }
}

TEST(BalanceSheet, ABudgetDisksTemplateIsUsedAndADamagedOneIsNamed) {
  TestMachine t;
  writeKnownDisk(t);
  // The household's template in the same drive: one line of its own.
  std::string st, idx;
  // The two files go line by line together, 66 lines each: the text in ba.st and its code in
  // ba.idx. An empty code makes a line of plain text.
  for (int i = 1; i <= 66; ++i) {
    st += i == 1 ? "\"OUR HOUSE\"\r\n" : i == 2 ? "\"WHAT WE OWN\"\r\n" : "\"\"\r\n";
    idx += i == 2 ? "\"1000\"\r\n" : "\"\"\r\n";
  }
  t.writeFile('B', "ba.st", st);
  t.writeFile('B', "ba.idx", idx);
  // The first key is Enter where the tests above press Esc: it takes the template found in the
  // drive instead of the one from the program disk.
  t.enter().enter().enter().type("N");
  ASSERT_EQ(t.run("balance").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.row(3), line("OUR HOUSE", "06-15-2026"));
  // Code 1000 is the total of the assets, so the line shows 363,734.56 although the template names
  // no single item. The items are then listed below as unnamed.
  EXPECT_EQ(t.row(4), line("WHAT WE OWN", "363,734.56"));
  EXPECT_EQ(t.row(6), "ITEMS THAT NO LINE OF THE TEMPLATE NAMES" + std::string(40, ' '));

  TestMachine bad;
  writeKnownDisk(bad);
  bad.writeFile('B', "ba.st", st);
  std::string wrong = idx;
  // The replacement is as long as the code it replaces, quotes included, and the number of lines
  // stays right. What is wrong is the code alone.
  wrong.replace(wrong.find("\"1000\""), 6, "\"TOTL\"");
  bad.writeFile('B', "ba.idx", wrong);
  // One key is enough: the template is checked as soon as it is chosen, before a date is asked
  // for.
  bad.enter();
  ASSERT_EQ(bad.run("balance").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(bad.text(2, 3, 77)), "BALANCE SHEET TEMPLATE: LINE 2 OF BA.IDX IS NOT A FOUR-DIGIT CODE: TOTL");
  TestMachine shortOne;
  writeKnownDisk(shortOne);
  shortOne.writeFile('B', "ba.st", st);
  // One line instead of 66: a short file is refused as a whole and not filled up with blank lines.
  shortOne.writeFile('B', "ba.idx", "\"1000\"\r\n");
  shortOne.enter();
  ASSERT_EQ(shortOne.run("balance").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(shortOne.text(2, 3, 77)), "BALANCE SHEET TEMPLATE: BA.IDX DOES NOT HOLD 66 LINES");
  // What a line holds may be long: the message ends in "..." at a word.
  TestMachine longOne;
  writeKnownDisk(longOne);
  longOne.writeFile('B', "ba.st", st);
  std::string garbled = idx;
  garbled.replace(garbled.find("\"1000\""), 6, "\"TOTAL OF EVERY ASSET WE OWN\"");
  longOne.writeFile('B', "ba.idx", garbled);
  longOne.enter();
  ASSERT_EQ(longOne.run("balance").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(longOne.text(2, 3, 78)),
            "BALANCE SHEET TEMPLATE: LINE 2 OF BA.IDX IS NOT A FOUR-DIGIT CODE: TOTAL OF...");
}

}  // namespace

namespace {

// Totals beyond the column show asterisks, so every line keeps to 80
// characters; the CSV keeps the whole figure.
TEST(BalanceSheet, AFigureWiderThanItsColumnShowsAsterisks) {
  formats::StatementTemplate t;
  t.lines[0] = {"TOTAL ASSETS", "1000"};
  formats::AssetLiabilityDisk d;
  // Twenty houses at the largest value of 99,999,999.99 come to 1,999,999,999.80, which needs 16
  // characters with its commas.
  for (int i = 0; i < 20; ++i) {
    formats::AssetItem item;
    item.code = "1130";
    item.title = "House";
    item.value = {formats::kMaxItemValue, "010126"};
    d.items.push_back(item);
  }
  const formats::BalanceSheet sheet = formats::buildBalanceSheet(t, d, {2026, 6, 15}, std::nullopt, 2026);
  const std::vector<std::string> lines = formats::sheetText(sheet);
  // Fourteen asterisks in a column of 15 keep one blank between the figure and what stands to its
  // left.
  EXPECT_EQ(lines[0], line("TOTAL ASSETS", std::string(14, '*')));
  for (const std::string& l : lines) EXPECT_LE(l.size(), 80u);
  EXPECT_NE(formats::sheetCsv(sheet).find("TOTAL ASSETS,1000,1999999999.80,,"), std::string::npos);

  // A figure as wide as its column would touch its neighbour: asterisks
  // too, with the CSV exact.
  formats::StatementTemplate owing;
  owing.lines[0] = {"NET WORTH", "0000"};
  formats::AssetLiabilityDisk debts;
  for (const char* code : {"2010", "2100"}) {
    formats::AssetItem item;
    item.code = code;
    item.title = "Debt";
    // Half the largest value plus one cent is 5,000,000,000 cents, and two such debts make
    // -100,000,000.00. With sign and commas that is 15 characters, exactly the column's width, so
    // it tests the limit itself.
    item.value = {formats::kMaxItemValue / 2 + 1, "010126"};
    debts.items.push_back(item);
  }
  const formats::BalanceSheet net = formats::buildBalanceSheet(owing, debts, {2026, 6, 15}, std::nullopt, 2026);
  EXPECT_EQ(formats::sheetText(net)[0], line("NET WORTH", std::string(14, '*')));
  EXPECT_NE(formats::sheetCsv(net).find("NET WORTH,0000,-100000000.00,,"), std::string::npos);
}

}  // namespace
