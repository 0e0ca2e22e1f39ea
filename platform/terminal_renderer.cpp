/*
 * Builds the bytes that take the terminal from the image recorded in shown_ to a new one; the
 * caller writes them. frame() compares the two cell by cell, turns a changed cell's attribute into
 * a pen and its character into text, and settles the cursor last. The pen, cursor place and cursor
 * visibility carry over between frames, so the returned strings must reach the terminal complete
 * and in order. After other output to the terminal, invalidate() must come before the next
 * frame().
 */
#include "platform/terminal_renderer.h"

#include <cstring>

#include "platform/cp437.h"

namespace platform {

namespace {

// The PC's colour order (black, blue, green, cyan, red, magenta, brown,
// light grey) in the terminal's ANSI order.
constexpr int kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Stand-ins for a terminal that cannot show Unicode: box lines as + - | =,
// blocks and shades as # % : ., arrows as ^ v < >, letters without accents.
constexpr char kAsciiLow[] = " @@****ooooo****><|!PS_|^v><L-^v";
constexpr char kAsciiHigh[] =
    "CueaaaaceeeiiiAA"   // 128
    "EaAooouuyOUcLYPf"   // 144
    "aiounNao?--24!<>"   // 160
    ".:%|++++++|+++++"   // 176
    "++++-++++++++=++"   // 192
    "+++++++++++#####"   // 208
    "aBGpSsutFTOd8fen"   // 224
    "=+><()/~o..vn2# ";  // 240
static_assert(sizeof kAsciiLow == 33 && sizeof kAsciiHigh == 129);

}  // namespace

// caps_ is a reference, so the capabilities must outlive the renderer.
TerminalRenderer::TerminalRenderer(const TerminalCapabilities& caps, RenderOptions options)
    : caps_(caps), options_(options) {
  // Where rmam exists the last cell can be written, because RealTerminal turns the margins off on
  // entry.
  skipLastCell_ = caps.autoMargins && !caps.eatNewlineGlitch && caps.rmam.empty();
}

void TerminalRenderer::appendGlyph(std::string& out, std::uint8_t ch, bool unicode) {
  if (unicode) {
    cp437::appendUtf8(out, cp437::toUnicode(ch));
  } else if (ch < 32) {
    out += kAsciiLow[ch];
  } else if (ch < 127) {
    out += char(ch);
  } else if (ch == 127) {
    out += '^';
  } else {
    // Code 196, for example, takes index 68, a '-'.
    out += kAsciiHigh[ch - 128];
  }
}

// Attribute 0x1F has foreground 15 and background 1. With 16 colours that gives ANSI 15 on 4; with
// fewer, 7 in bold on 4.
TerminalRenderer::Pen TerminalRenderer::penFor(std::uint8_t attribute) const {
  int fg = attribute & 0x0F;
  int bg = (attribute >> 4) & 0x07;
  Pen p;
  p.blink = (attribute & 0x80) != 0;
  if (options_.mono) {
    p.reverse = bg != 0;
    p.bold = fg >= 8;
    return p;
  }
  if (fg >= 8 && caps_.colours >= 16) {
    p.fg = 8 + kAnsiOf[fg - 8];
  } else {
    p.fg = kAnsiOf[fg & 7];
    p.bold = fg >= 8;
  }
  p.bg = kAnsiOf[bg];
  return p;
}

void TerminalRenderer::setPen(std::string& out, const Pen& want) {
  if (penKnown_ && pen_ == want) return;
  // Bold, blink and reverse are turned off only by resetting everything.
  bool reset = !penKnown_ || (pen_.bold && !want.bold) || (pen_.blink && !want.blink) ||
               (pen_.reverse && !want.reverse);
  if (reset) {
    out += caps_.sgr0;
    // sgr0 drops the colours too, so the pen goes back to -1 and both colours are sent again
    // below.
    pen_ = Pen{};
    penKnown_ = true;
  }
  if (want.bold && !pen_.bold) out += caps_.bold;
  if (want.blink && !pen_.blink) out += caps_.blink;
  if (want.reverse && !pen_.reverse) out += caps_.reverse;
  if (want.fg >= 0 && want.fg != pen_.fg) out += caps_.foreground(want.fg);
  if (want.bg >= 0 && want.bg != pen_.bg) out += caps_.background(want.bg);
  pen_ = want;
}

void TerminalRenderer::moveTo(std::string& out, int row, int column) {
  // Rows and columns count from 1, so an unknown place, held as 0, never matches and forces a
  // move.
  if (cursorRow_ == row && cursorColumn_ == column) return;
  out += caps_.moveTo(row, column);
  cursorRow_ = row;
  cursorColumn_ = column;
}

std::string TerminalRenderer::frame(const VideoMemory& video) {
  std::string out;
  bool all = !known_;
  if (all) {
    out += caps_.sgr0;
    out += caps_.clear;
    penKnown_ = false;
    cursorRow_ = cursorColumn_ = 0;
    cursorVisibleKnown_ = false;
  }
  if (all || std::memcmp(video.bytes.data(), shown_.bytes.data(), video.bytes.size()) != 0) {
    for (int r = 1; r <= kRows; ++r) {
      for (int c = 1; c <= kColumns; ++c) {
        int at = VideoMemory::offset(r, c);
        std::uint8_t ch = video.bytes[at];
        std::uint8_t attr = video.bytes[at + 1];
        if (!all && ch == shown_.bytes[at] && attr == shown_.bytes[at + 1]) continue;
        // Recorded before the skip below, so an unsent last cell does not count as a change in
        // every later frame.
        shown_.bytes[at] = ch;
        shown_.bytes[at + 1] = attr;
        if (skipLastCell_ && r == kRows && c == kColumns) continue;
        moveTo(out, r, c);
        setPen(out, penFor(attr));
        appendGlyph(out, ch, options_.unicode);
        // At the right margin the cursor's place depends on the terminal.
        if (c < kColumns) {
          // The glyph moved the cursor one column on, so a run of changed cells needs a single
          // move.
          cursorColumn_ = c + 1;
        } else {
          cursorRow_ = cursorColumn_ = 0;
        }
      }
    }
  }
  const Cursor& want = video.cursor;
  // Done after the cells, since drawing them moves the cursor.
  if (want.visible && VideoMemory::inside(want.row, want.column)) {
    moveTo(out, want.row, want.column);
    if (!cursorVisibleKnown_ || !cursorVisible_) out += caps_.cnorm;
    cursorVisible_ = true;
  } else {
    if (!cursorVisibleKnown_ || cursorVisible_) out += caps_.civis;
    cursorVisible_ = false;
  }
  cursorVisibleKnown_ = true;
  shown_.cursor = want;
  known_ = true;
  return out;
}

void TerminalRenderer::assume(const VideoMemory& shown) {
  shown_ = shown;
  known_ = true;
  // The previous process left the pen and the cursor wherever it left them.
  penKnown_ = false;
  cursorRow_ = cursorColumn_ = 0;
  cursorVisibleKnown_ = true;
  // frame() leaves a visible cursor at its recorded place, so its position can be taken from the
  // image; a hidden one may be anywhere.
  cursorVisible_ = shown.cursor.visible && VideoMemory::inside(shown.cursor.row, shown.cursor.column);
  if (cursorVisible_) {
    cursorRow_ = shown.cursor.row;
    cursorColumn_ = shown.cursor.column;
  }
}

// shown_ keeps its old bytes; frame() ignores them while known_ is false and overwrites them all.
void TerminalRenderer::invalidate() { known_ = false; }

}  // namespace platform
