/*
 * Checks the renderer by playing its bytes into a small terminal emulator and comparing the result
 * with the video memory each frame was made from. `caps` loads a terminal description by name,
 * `frame` turns a `VideoMemory` into bytes, `Screen::feed` applies them, and `expectShows`
 * compares cell by cell. Other tests compare the bytes themselves, where the point is what is sent
 * and what is left out. A renderer remembers what it has sent, so frames must reach one `Screen`
 * in the order they were made.
 */
#include "platform/terminal_renderer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/cp437.h"
#include "tests/e2e/sgr.h"

namespace {

using platform::RenderOptions;
using platform::TerminalCapabilities;
using platform::TerminalRenderer;
using platform::VideoMemory;

// A description that does not load fails the test without ending it, so the caller goes on with
// whatever `c` then holds.
TerminalCapabilities caps(const char* term) {
  TerminalCapabilities c;
  std::string error;
  EXPECT_TRUE(platform::loadCapabilities(term, -1, c, error)) << error;
  return c;
}

// Just enough of an ANSI terminal (auto margins with the delayed wrap of
// xterm) to see what the renderer's bytes put where. Larger than 80 x 25,
// as the suite's screen stands at the top left of a larger terminal.
struct Cell : e2e::Pen {
  char32_t ch = ' ';
};

// `row` and `column` count from 0, while `at`, like `VideoMemory` and the cursor sequence, counts
// from 1.
class Screen {
 public:
  static constexpr int kRows = 30, kColumns = 100;
  std::vector<Cell> cells = std::vector<Cell>(kRows * kColumns);
  int row = 0, column = 0;  // 0-based
  // Set once the last column is written: the cursor stays there, and only the next character moves
  // it to the following row.
  bool wrapPending = false;
  bool cursorVisible = true;
  e2e::Pen pen;

  // No bounds check: at(1, 1) is index 0 and at(25, 80) is 24 * 100 + 79 = 2479.
  Cell& at(int r, int c) { return cells[std::size_t((r - 1) * kColumns + (c - 1))]; }

  // Nothing is kept of an unfinished sequence between calls, so each call needs whole escape
  // sequences and whole UTF-8 characters.
  void feed(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      unsigned char b = bytes[i];
      if (b == 0x1b) {
        i = escape(bytes, i + 1);
        continue;
      }
      if (b == 0x0E || b == 0x0F) {  // character set shifts (vt100's sgr0)
        ++i;
        continue;
      }
      char32_t u = b;
      int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
      // The mask leaves the lead byte's own bits, and each further byte adds six. E2 94 80 has two
      // extra bytes: 2, then 0x94, then 0x2500.
      if (extra) u = b & (0x3F >> extra);
      for (int k = 1; k <= extra; ++k) u = (u << 6) | (bytes[i + k] & 0x3F);
      i += 1 + extra;
      ASSERT_GE(u, 0x20u) << "control byte sent as text";
      put(u);
    }
  }

 private:
  void put(char32_t u) {
    if (wrapPending) {
      wrapPending = false;
      column = 0;
      ++row;
    }
    // The emulator does not scroll: a wrap below the last row fails here, before anything is
    // stored.
    ASSERT_LT(row, kRows);
    Cell c;
    // Assigns only the `Pen` part of the cell; the character follows separately.
    static_cast<e2e::Pen&>(c) = pen;
    c.ch = u;
    cells[std::size_t(row * kColumns + column)] = c;
    if (column == kColumns - 1)
      wrapPending = true;
    else
      ++column;
  }

  // Takes the index just after the ESC byte and returns that of the first byte after the sequence,
  // where `feed` goes on.
  std::size_t escape(const std::string& s, std::size_t i) {
    if (s[i] == '(') return i + 2;  // character set
    if (s[i] == '=' || s[i] == '>') return i + 1;
    EXPECT_EQ(s[i], '[');
    ++i;
    bool privateMode = s[i] == '?';
    if (privateMode) ++i;
    // Starting with one zero makes a missing parameter read as 0: "[m" gives {0}, "[5;10H" gives
    // {5, 10}.
    std::vector<int> p{0};
    for (; s[i] >= '0' && s[i] <= ';'; ++i) {
      if (s[i] == ';')
        p.push_back(0);
      else
        p.back() = p.back() * 10 + (s[i] - '0');
    }
    char final = s[i];
    if (privateMode) {
      // Of the private modes only 25, the cursor's visibility, matters here; the others are
      // skipped.
      if (p[0] == 25) cursorVisible = final == 'h';
      return i + 1;
    }
    wrapPending = false;
    switch (final) {
      case 'H':
        // With fewer than two parameters the cursor goes home; "[5;10H" gives row 4, column 9.
        row = p.size() > 1 ? p[0] - 1 : 0;
        column = p.size() > 1 ? p[1] - 1 : 0;
        break;
      case 'J':
        // Clears every cell whatever the parameter, to the default pen rather than the current
        // one, and leaves the cursor where it is.
        for (Cell& c : cells) c = Cell{};
        break;
      case 'm':
        sgr(p);
        break;
      default:
        ADD_FAILURE() << "unexpected sequence ending in " << final;
    }
    return i + 1;
  }

  void sgr(const std::vector<int>& p) {
    EXPECT_TRUE(e2e::applySgr(p, pen));
  }
};

// What a cell of the PC's screen must look like on a 16-colour terminal.
Cell expected(std::uint8_t ch, std::uint8_t attr) {
  // The PC has blue in bit 0 and red in bit 2, ANSI the reverse, so 1 and 4 change places, as do 3
  // and 6.
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  Cell c;
  c.ch = platform::cp437::toUnicode(ch);
  c.fg = (attr & 8 ? 8 : 0) + kAnsi[attr & 7];
  // Three bits only, as bit 7 is blink. 0x1E gives foreground 8 + 3 = 11 on background 4.
  c.bg = kAnsi[(attr >> 4) & 7];
  c.blink = attr & 0x80;
  return c;
}

// Only for a renderer using 16 colours: brightness must come as colours 8 to 15, so a bold or
// reversed cell counts as wrong.
void expectShows(Screen& screen, const VideoMemory& v) {
  int wrong = 0;
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) {
      Cell want = expected(v.character(r, c), v.attribute(r, c));
      Cell got = screen.at(r, c);
      bool same = got.ch == want.ch && got.fg == want.fg && got.bg == want.bg &&
                  got.blink == want.blink && !got.bold && !got.reverse;
      // Every wrong cell is counted but only the first three are reported, or one bad frame could
      // print 2000 failures.
      if (!same && ++wrong <= 3) ADD_FAILURE() << "cell " << r << "," << c << " differs";
    }
  // Nothing may be drawn outside the 80 x 25 screen.
  for (int r = 1; r <= Screen::kRows; ++r)
    for (int c = 1; c <= Screen::kColumns; ++c)
      if (r > 25 || c > 80) {
        EXPECT_EQ(screen.at(r, c).ch, U' ') << r << "," << c;
      }
}

VideoMemory sampleScreen() {
  VideoMemory v;
  // 0x18 and 0x19 are arrows on the PC but control codes to a terminal; sent raw, they would fail
  // the check in `feed`.
  const std::string title = "\xDA\xC4\xC4 Budget \xC4\xC4\xBF \x18 \x19 caf\x82";
  for (std::size_t i = 0; i < title.size(); ++i) v.set(1, int(i) + 1, title[i], 0x0E);
  for (int c = 1; c <= 80; ++c) v.set(25, c, ' ', 0x1F);
  // The bottom right cell, where a careless write could scroll a terminal of 25 lines.
  v.set(25, 80, '\xDB', 0x4F);
  v.set(12, 40, '*', 0x8C);  // blinking light red
  v.set(13, 80, '\xB3', 0x70);
  return v;
}

TEST(TerminalRenderer, FirstFrameClearsAndDrawsTheWholeScreen) {
  TerminalCapabilities c = caps("xterm-256color");
  TerminalRenderer r(c, {});
  VideoMemory v = sampleScreen();
  std::string bytes = r.frame(v);
  // Searching backwards from position 0 can match only there, so this tests for a prefix.
  EXPECT_EQ(bytes.rfind(c.sgr0 + c.clear, 0), 0u);
  Screen s;
  s.feed(bytes);
  expectShows(s, v);
  // `Screen` starts with the cursor visible, so the frame itself must have hidden it.
  EXPECT_FALSE(s.cursorVisible);
}

TEST(TerminalRenderer, SendsOnlyTheCellsThatChanged) {
  TerminalCapabilities c = caps("xterm-256color");
  TerminalRenderer r(c, {});
  VideoMemory v;
  r.frame(v);
  EXPECT_EQ(r.frame(v), "");

  v.set(5, 10, 'A', 0x07);
  v.set(5, 11, 'B', 0x07);
  // Neighbouring cells share one cursor move, and 0x07 is not sent again because the first frame
  // left the pen there.
  EXPECT_EQ(r.frame(v), "\x1b[5;10HAB");

  // A new attribute is sent once, for the run of cells that has it.
  v.set(7, 1, 'X', 0x1E);
  v.set(7, 2, 'Y', 0x1E);
  v.set(7, 3, 'Z', 0x07);
  // 0x1E becomes 93 (bright yellow) on 44 (blue); Z follows directly, so it needs new colours but
  // no move.
  EXPECT_EQ(r.frame(v), "\x1b[7;1H\x1b[93m\x1b[44mXY\x1b[37m\x1b[40mZ");

  // The cursor is placed and shown, then hidden again.
  v.cursor = {2, 3, true};
  EXPECT_EQ(r.frame(v), c.moveTo(2, 3) + c.cnorm);
  EXPECT_EQ(r.frame(v), "");
  v.cursor.visible = false;
  EXPECT_EQ(r.frame(v), c.civis);
}

TEST(TerminalRenderer, KeepsTheTerminalEqualToTheImageThroughManyFrames) {
  TerminalCapabilities c = caps("xterm-256color");
  TerminalRenderer r(c, {});
  // The fixed seed repeats the same frames on every run of a build, so a failure can be
  // reproduced.
  std::mt19937 random(7);
  VideoMemory v;
  Screen s;
  for (int frame = 0; frame < 200; ++frame) {
    int changes = int(random() % 60);
    for (int k = 0; k < changes; ++k) {
      int row = 1 + int(random() % 25);
      // About one change in four goes to column 80, where the cursor's position after the write is
      // the hard part.
      int column = random() % 4 == 0 ? 80 : 1 + int(random() % 80);
      v.set(row, column, std::uint8_t(random()), std::uint8_t(random()));
    }
    v.cursor = {1 + int(random() % 25), 1 + int(random() % 80), random() % 2 == 0};
    // One `Screen` takes all the frames, so a cell left wrong by an earlier frame still shows in a
    // later one.
    s.feed(r.frame(v));
    expectShows(s, v);
    if (v.cursor.visible) {
      EXPECT_TRUE(s.cursorVisible);
      EXPECT_EQ(s.row + 1, v.cursor.row);
      EXPECT_EQ(s.column + 1, v.cursor.column);
    } else {
      EXPECT_FALSE(s.cursorVisible);
    }
    if (HasFailure()) break;
  }
}

TEST(TerminalRenderer, ShowsAttributesAsTheTerminalCan) {
  struct Case {
    const char* term;
    bool mono;
    std::uint8_t attr;
    // In the order foreground, background, bold, blink, reverse; -1 means that no colour was set.
    e2e::Pen look;
  };
  const Case cases[] = {
      // 16 colours: bright foregrounds as colours 8 to 15.
      {"xterm-256color", false, 0x07, {7, 0, false, false, false}},
      {"xterm-256color", false, 0x1F, {15, 4, false, false, false}},
      {"xterm-256color", false, 0x4E, {11, 1, false, false, false}},
      {"xterm-256color", false, 0x36, {3, 6, false, false, false}},
      {"xterm-256color", false, 0xF1, {4, 7, false, true, false}},
      // 8 colours: bright as bold.
      {"screen", false, 0x1F, {7, 4, true, false, false}},
      {"screen", false, 0x0C, {1, 0, true, false, false}},
      // Monochrome, chosen or because the terminal has no colours: a
      // background shows as reverse video, bright as bold, blink as blink.
      {"xterm-256color", true, 0x07, {-1, -1, false, false, false}},
      {"xterm-256color", true, 0x70, {-1, -1, false, false, true}},
      {"xterm-256color", true, 0x4F, {-1, -1, true, false, true}},
      {"vt100", false, 0x0F, {-1, -1, true, false, false}},
      {"vt100", false, 0x87, {-1, -1, false, true, false}},
      {"vt100", false, 0x1E, {-1, -1, true, false, true}},
  };
  for (const Case& k : cases) {
    TerminalCapabilities c = caps(k.term);
    bool mono = k.mono || c.colours < 8;
    TerminalRenderer r(c, {true, mono});
    VideoMemory v;
    // A plain 'w' first, so that the second frame must change from a known pen to the case's
    // attribute.
    v.set(3, 4, 'w', 0x07);
    Screen s;
    s.feed(r.frame(v));
    v.set(3, 4, 'x', k.attr);
    std::string bytes = r.frame(v);
    s.feed(bytes);
    const Cell& got = s.at(3, 4);
    std::string what = std::string(k.term) + (k.mono ? " mono " : " ") + std::to_string(k.attr);
    EXPECT_EQ(got.ch, U'x') << what;
    EXPECT_EQ(got.fg, k.look.fg) << what;
    EXPECT_EQ(got.bg, k.look.bg) << what;
    EXPECT_EQ(got.bold, k.look.bold) << what;
    EXPECT_EQ(got.blink, k.look.blink) << what;
    EXPECT_EQ(got.reverse, k.look.reverse) << what;
  }
}

TEST(TerminalRenderer, TakesOverTheImageAnotherModuleLeft) {
  TerminalCapabilities c = caps("xterm-256color");
  VideoMemory v = sampleScreen();
  TerminalRenderer r(c, {});
  // Tells the renderer that the terminal already shows `v`, so only later differences are sent.
  r.assume(v);
  EXPECT_EQ(r.frame(v), "");  // no clear, no repaint
  v.set(10, 10, 'Q', 0x07);
  // The pen the other process left is not known, so it is set in full.
  EXPECT_EQ(r.frame(v), c.moveTo(10, 10) + c.sgr0 + "\x1b[37m\x1b[40mQ");
  r.invalidate();
  EXPECT_EQ(r.frame(v).rfind(c.sgr0 + c.clear, 0), 0u);
}

TEST(TerminalRenderer, PlainAsciiStandInsOutsideUtf8) {
  const std::pair<std::uint8_t, char> cases[] = {
      {0xC4, '-'}, {0xB3, '|'}, {0xDA, '+'}, {0xD9, '+'}, {0xC5, '+'}, {0xCD, '='},
      {0xBA, '|'}, {0xDB, '#'}, {0xB2, '%'}, {0xB1, ':'}, {0xB0, '.'}, {0x18, '^'},
      {0x19, 'v'}, {0x1A, '>'}, {0x1B, '<'}, {0x82, 'e'}, {'A', 'A'}, {0x00, ' '}};
  for (const auto& [ch, ascii] : cases) {
    std::string out;
    TerminalRenderer::appendGlyph(out, ch, false);
    EXPECT_EQ(out, std::string(1, ascii)) << int(ch);
  }
  // Every code must give exactly one printable byte, or the columns after it would shift.
  for (int ch = 0; ch < 256; ++ch) {
    std::string out;
    TerminalRenderer::appendGlyph(out, std::uint8_t(ch), false);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(out[0] >= 0x20 && out[0] < 0x7F) << ch;
  }
}

TEST(TerminalRenderer, NeverScrollsATerminalWithoutTheDelayedWrap) {
  // ansi wraps at once after the last column: the last cell would scroll a
  // terminal of exactly 25 lines, and it has no way to turn margins off.
  TerminalCapabilities c = caps("ansi");
  // The test means something only for a description with these three properties, so it stops if
  // the installed one differs.
  ASSERT_TRUE(c.autoMargins && !c.eatNewlineGlitch && c.rmam.empty());
  TerminalRenderer r(c, {});
  VideoMemory v;
  r.frame(v);
  v.set(25, 80, 'Z', 0x07);
  // With column 79 changed too, the run would naturally carry on into the last cell.
  v.set(25, 79, 'Y', 0x07);
  EXPECT_EQ(r.frame(v).find('Z'), std::string::npos);
}

TEST(TerminalCapabilities, PaddingIsNotSentAsText) {
  TerminalCapabilities c = caps("vt100");
  // Terminfo marks delays as "$<...>" inside its strings; left in, they would appear on the
  // screen.
  for (const std::string* s : {&c.bold, &c.blink, &c.reverse, &c.sgr0, &c.cup, &c.clear})
    EXPECT_EQ(s->find("$<"), std::string::npos) << *s;
  EXPECT_EQ(c.moveTo(25, 80), "\x1b[25;80H");
}

}  // namespace
