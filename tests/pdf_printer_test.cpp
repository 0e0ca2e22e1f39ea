// Printing to PDF (`lpt1 = pdf:FILE.pdf`): the pages of a job read back with
// pdftotext hold what the text printer gets, the line and block characters
// are drawn on their cells, each job starts the file afresh, and a path that
// cannot be written is a printer error.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/pdf_pages.h"
#include "platform/printer.h"
#include "tests/budmenu_fixture.h"
#include "tests/reports_test_data.h"
#include "tests/support/shell.h"

namespace {

namespace fs = std::filesystem;
using testing_support::slurp;
using testing_support::have;
using testing_support::Outcome;
using testing_support::TestMachine;

std::string rightTrimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
  return s;
}

// Pages of text, blanks at the ends of lines and blank lines at the foot of
// a page left out (neither shows on paper).
using Pages = std::vector<std::vector<std::string>>;

void addLine(Pages& pages, const std::string& line) {
  if (pages.empty()) pages.emplace_back();
  pages.back().push_back(rightTrimmed(line));
}
void endPages(Pages& pages) {
  for (auto& page : pages)
    while (!page.empty() && page.back().empty()) page.pop_back();
}

// A line as the read-back can tell it: the column of its first character,
// then its characters without the blanks between them.
std::string summary(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  std::string out = std::to_string(first) + ":";
  for (char c : line.substr(first))
    if (c != ' ') out += c;
  return out;
}

// What the text printer got, cut into pages of 66 lines.
Pages textPages(const std::string& bytes) {
  Pages pages;
  std::stringstream in(bytes);
  int n = 0;
  for (std::string line; std::getline(in, line); ++n) {
    if (n % platform::pdf::kLines == 0) pages.emplace_back();
    addLine(pages, summary(rightTrimmed(line)));
  }
  endPages(pages);
  return pages;
}

std::string unescaped(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities)
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
      text.replace(at, std::strlen(entity), character);
  return text;
}

double attribute(const std::string& tag, const std::string& name) {
  std::size_t at = tag.find(name + "=\"");
  return at == std::string::npos ? 0 : std::stod(tag.substr(at + name.size() + 2));
}

std::size_t characters(const std::string& utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

// pdftotext's words with their boxes, put back on the lines of the page:
// the column where each line begins and its characters.
Pages pdfPages(const fs::path& pdf) {
  const fs::path text = pdf.parent_path() / "read-back.html";
  const std::string command =
      "pdftotext -bbox '" + pdf.string() + "' '" + text.string() + "' 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
  struct Word {
    double x, y;
    std::string text;
  };
  std::vector<std::vector<Word>> words;
  double cell = 0;
  std::stringstream in(slurp(text));
  for (std::string line; std::getline(in, line);) {
    if (line.find("<page ") != std::string::npos) words.emplace_back();
    std::size_t open = line.find("<word ");
    if (open == std::string::npos || words.empty()) continue;
    std::size_t close = line.find('>', open), end = line.find("</word>", close);
    const std::string tag = line.substr(open, close - open);
    Word w{attribute(tag, "xMin"), (attribute(tag, "yMin") + attribute(tag, "yMax")) / 2,
           unescaped(line.substr(close + 1, end - close - 1))};
    // Words of pdftotext may run together where a single blank parts them;
    // the narrowest long word gives the width of a cell.
    if (characters(w.text) >= 8) {
      const double width = (attribute(tag, "xMax") - w.x) / double(characters(w.text));
      cell = cell == 0 ? width : std::min(cell, width);
    }
    words.back().push_back(w);
  }
  const double left = (612 - 80 * cell) / 2, top = 18, pitch = 756.0 / 66;
  Pages pages;
  for (auto& page : words) {
    // Reading order: by line, then from the left.
    std::stable_sort(page.begin(), page.end(), [&](const Word& a, const Word& b) {
      int la = int((a.y - top) / pitch), lb = int((b.y - top) / pitch);
      return la != lb ? la < lb : a.x < b.x;
    });
    std::vector<std::string> lines(66);
    for (const Word& w : page) {
      const std::size_t row = std::size_t(std::clamp(int((w.y - top) / pitch), 0, 65));
      if (lines[row].empty())
        lines[row] = std::to_string(std::lround((w.x - left) / cell)) + ":";
      lines[row] += w.text;
    }
    pages.emplace_back();
    for (const std::string& line : lines) addLine(pages, line);
  }
  endPages(pages);
  return pages;
}

platform::MachineConfig pdfConfig(const std::string& path) {
  platform::MachineConfig c = TestMachine::defaultConfig();
  c.printers[0] = {platform::PrinterTarget::Kind::Pdf, path};
  return c;
}

// The same job, once to the text printer and once to PDF. With
// BUDGET_TEST_PDF_DIR set, the PDF is kept there for a person to look at
// (pdftoppm -png).
void expectSamePages(const std::string& name, const std::function<void(TestMachine&)>& job) {
  TestMachine text;
  job(text);
  TestMachine pdf(pdfConfig("print.pdf"));
  job(pdf);
  ASSERT_TRUE(fs::exists(pdf.folder / "print.pdf"));
  EXPECT_EQ(slurp(pdf.folder / "print.pdf").substr(0, 5), "%PDF-");
  EXPECT_FALSE(fs::exists(pdf.folder / "LPT1.PRN"));
  if (const char* keep = std::getenv("BUDGET_TEST_PDF_DIR"))
    fs::copy_file(pdf.folder / "print.pdf", fs::path(keep) / (name + ".pdf"),
                  fs::copy_options::overwrite_existing);
  Pages expected = textPages(text.printed(1));
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(pdfPages(pdf.folder / "print.pdf"), expected);
}

TEST(PdfPrinter, TheCategoryListReadsBackAsTheTextPrinterPrintsIt) {
  if (!have("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
  expectSamePages("category-list", [](TestMachine& t) {
    core::BudgetData d = budmenu_testing::numberedBudget();
    d.title(2, 1) = "Home, garden";
    budmenu_testing::putBudgetDisk(t, d);
    budmenu_testing::choose(t, 0, 3).type("b");
    t.enter().down(2).enter().type("y");
    ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  });
}

TEST(PdfPrinter, ABarChartsScreenPrintReadsBackAsTheTextPrinterPrintsIt) {
  if (!have("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
  expectSamePages("bar-chart", [](TestMachine& t) {
    reports_test::titledData(t);
    t.state.lastMenu = 3;
    t.state.lastItem = 1;
    reports_test::setAmounts(t, 2, 1, 1, 300, 0);
    reports_test::setAmounts(t, 3, 1, 1, 100, 0);
    t.enter().enter().type("b");  // January's budget
    t.f(9).type("y");
    t.run("barchart");
  });
}

// A page of one line: the cells of columns 1 to 10 full blocks, 12 to 21
// box lines, and the grey level of each cell's centre read back from a
// picture of the page.
TEST(PdfPrinter, LineAndBlockCharactersAreDrawnOnTheirCells) {
  if (!have("pdftoppm")) GTEST_SKIP() << "poppler-utils is not installed";
  const fs::path folder = fs::temp_directory_path() / ("pdf-cells-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::string line = std::string(10, '\xDB') + " " + "\xDA" + std::string(8, '\xC4') + "\xBF" +
                     " " + "\xC9\xCD\xBB" + " AB";
  std::vector<platform::pdf::Page> pages = platform::pdf::paginate(line + "\r\n");
  ASSERT_EQ(pages.size(), 1u);
  const fs::path pdf = folder / "cells.pdf";
  {
    int fd = ::open(pdf.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string error;
    ASSERT_TRUE(platform::pdf::writePdf(pages, fd, error)) << error;
    ::close(fd);
  }
  // 72 dots an inch: one dot a point, in grey (PGM).
  const std::string command = "pdftoppm -gray -r 72 -singlefile '" + pdf.string() + "' '" +
                              (folder / "cells").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string pgm = slurp(folder / "cells.pgm");
  std::stringstream header(pgm);
  std::string magic;
  int width = 0, height = 0, maxValue = 0;
  header >> magic >> width >> height >> maxValue;
  ASSERT_EQ(magic, "P5");
  const std::size_t pixels = pgm.size() - std::size_t(width) * std::size_t(height);
  auto grey = [&](double x, double y) {
    return static_cast<unsigned char>(pgm[pixels + std::size_t(int(y)) * std::size_t(width) + std::size_t(int(x))]);
  };
  // The grid: 80 columns centred on 612 points, 66 lines in 756 from 18.
  double cell = 0;
  for (int x = 0; x < width && cell == 0; ++x)
    if (grey(x, 18 + 756.0 / 66 / 2) < 128) cell = (612 - 2.0 * x) / 80;
  ASSERT_GT(cell, 5.0);
  const double left = (612 - 80 * cell) / 2, middle = 18 + 756.0 / 66 / 2;
  auto centre = [&](int column) { return grey(left + (column - 0.5) * cell, middle); };
  for (int c = 1; c <= 10; ++c) EXPECT_LT(centre(c), 64) << "block in column " << c;
  // The box: its horizontal lines through the centres, nothing above them.
  for (int c = 12; c <= 21; ++c) {
    EXPECT_LT(grey(left + (c - 0.5) * cell, middle), 160) << "line in column " << c;
    EXPECT_GT(grey(left + (c - 0.5) * cell, middle - 3), 200) << "above column " << c;
  }
  // Corners join: the line of ┌ turns down, ┐ too.
  EXPECT_LT(grey(left + 11.5 * cell, middle + 3), 160);
  EXPECT_LT(grey(left + 20.5 * cell, middle + 3), 160);
  // The double top: two lines with a gap between.
  EXPECT_GT(grey(left + 23.5 * cell, middle), 200);
  EXPECT_LT(grey(left + 23.5 * cell, middle - cell / 6), 160);
  EXPECT_LT(grey(left + 23.5 * cell, middle + cell / 6), 160);
  EXPECT_EQ(centre(11), 255);
  fs::remove_all(folder);
}

std::string pdfText(const fs::path& pdf) {
  const fs::path text = pdf.parent_path().parent_path() / "text.txt";
  std::system(("pdftotext '" + pdf.string() + "' '" + text.string() + "' 2>/dev/null").c_str());
  return slurp(text);
}

int pageCount(const std::string& text) { return int(std::count(text.begin(), text.end(), '\f')); }

TEST(PdfPrinter, EachJobAddsItsPagesAndAPathThatCannotBeWrittenFailsAtTheOpen) {
  if (!have("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
  TestMachine t;
  fs::create_directories(t.folder / "prints");
  const fs::path pdf = t.folder / "prints" / "out.pdf";
  platform::Printers printers(t.folder, pdfConfig("prints/out.pdf"));
  auto job = [&](const std::string& text) {
    std::unique_ptr<platform::PrinterChannel> port;
    EXPECT_EQ(printers.open("lpt1:", port), platform::kOk);
    EXPECT_EQ(port->write(text), platform::kOk);
    return port->close();
  };
  EXPECT_EQ(job("first\r\n"), platform::kOk);
  EXPECT_EQ(job("second\r\n\fthird\r\n"), platform::kOk);
  std::string text = pdfText(pdf);
  EXPECT_EQ(pageCount(text), 3);
  EXPECT_LT(text.find("first"), text.find("second"));
  EXPECT_LT(text.find("second"), text.find("third"));

  // A job that printed nothing leaves the file; the companion that lists
  // the jobs is the one other file.
  const std::string before = slurp(pdf);
  EXPECT_EQ(job(""), platform::kOk);
  EXPECT_EQ(slurp(pdf), before);
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(t.folder / "prints")) files.push_back(e.path().filename());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{".out.pdf.jobs", "out.pdf"}));

  // A file deleted, or replaced by another, starts afresh.
  fs::remove(pdf);
  EXPECT_EQ(job("fourth\r\n"), platform::kOk);
  text = pdfText(pdf);
  EXPECT_EQ(pageCount(text), 1);
  EXPECT_EQ(text.find("first"), std::string::npos);
  EXPECT_EQ(job("fifth\r\n"), platform::kOk);
  EXPECT_EQ(pageCount(pdfText(pdf)), 2);
  fs::copy_file(t.folder / "prints" / "out.pdf", t.folder / "copy.pdf");
  std::ofstream(pdf, std::ios::app) << "\n";  // another state of the file
  EXPECT_EQ(job("sixth\r\n"), platform::kOk);
  EXPECT_EQ(pageCount(pdfText(pdf)), 1);

  // A file grown beyond some 1,500 pages is a printer out of paper.
  std::unique_ptr<platform::PrinterChannel> full;
  ASSERT_EQ(printers.open("lpt1:", full), platform::kOk);
  EXPECT_EQ(full->write(std::string(9 << 20, 'x')), platform::kOutOfPaper);
  full.reset();

  // A folder at the name, a missing folder, a write-protected one: the
  // open fails with a printer error, and nothing is written.
  for (const std::string path : {"prints", "nowhere/out.pdf", "locked/out.pdf"}) {
    SCOPED_TRACE(path);
    fs::create_directories(t.folder / "locked");
    fs::permissions(t.folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    platform::Printers bad(t.folder, pdfConfig(path));
    std::unique_ptr<platform::PrinterChannel> port;
    if (::geteuid() == 0 && path == "locked/out.pdf") continue;  // root writes anyway
    EXPECT_EQ(bad.open("lpt1:", port), platform::kDeviceFault);
    EXPECT_FALSE(port);
  }
  fs::permissions(t.folder / "locked", fs::perms::owner_all);
}

TEST(PdfPrinter, PagesOf66LinesOf80Columns) {
  using platform::pdf::paginate;
  EXPECT_TRUE(paginate("").empty());
  EXPECT_TRUE(paginate("\x01\x1b").empty());
  std::string lines;
  for (int i = 1; i <= 67; ++i) lines += "line " + std::to_string(i) + "\r\n";
  auto pages = paginate(lines);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(rightTrimmed(pages[0][65]), "line 66");
  EXPECT_EQ(rightTrimmed(pages[1][0]), "line 67");
  // A long line goes on in the next; a tab to the next stop; CR overprints.
  pages = paginate(std::string(85, 'a') + "\r\n" + "a\tb\r\n" + "xyz\rA\r\n\fnext");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0][0], std::string(80, 'a'));
  EXPECT_EQ(rightTrimmed(pages[0][1]), "aaaaa");
  EXPECT_EQ(rightTrimmed(pages[0][2]), "a       b");
  EXPECT_EQ(rightTrimmed(pages[0][3]), "Ayz");
  EXPECT_EQ(rightTrimmed(pages[1][0]), "next");
}

}  // namespace
