/*
 * Lays out a print job as pages of fixed size and draws such pages as a PDF. paginate is pure text
 * work and needs no library. writePdf loads Cairo and Pango on first use, measures the font to get
 * the width of a cell, then walks each line, giving runs of text to Pango and box, block and shade
 * characters to Painter on the same grid. Cairo sends its output through writeToFd to the caller's
 * descriptor, which stays open, and a failed write shows in the surface status read at the end.
 */
#include "platform/pdf_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>
#include <pango/pangocairo.h>
#include <unistd.h>

#include <cerrno>

#include "platform/cp437.h"

namespace platform::pdf {

std::vector<Page> paginate(std::string_view bytes) {
  std::vector<Page> pages;
  int line = 0, column = 0;
  bool open = false;  // the current page holds something or was asked for
  auto page = [&]() -> Page& {
    if (!open) {
      Page blank;
      blank.fill(std::string(kColumns, ' '));
      pages.push_back(blank);
      open = true;
    }
    return pages.back();
  };
  auto newLine = [&] {
    if (++line == kLines) {
      line = 0;
      open = false;
    }
  };
  for (char c : bytes) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u == '\r') {
      // Only the column moves, so later characters replace earlier ones: `AB`, CR, `C` leaves
      // `CB`.
      column = 0;
    } else if (u == '\n') {
      // Asks for the page first so that blank lines count as output. The column is kept: `AB`, LF,
      // `C` puts the C in column 2 of the next line, counted from 0.
      page();
      newLine();
    } else if (u == '\f') {
      page();
      line = 0;
      column = 0;
      open = false;
    } else if (u == '\t') {
      column = std::min(kColumns, (column / 8 + 1) * 8);
    } else if (u >= 32 && u != 127) {
      // The wrap waits for the next printable character, so a line of exactly 80 followed by CR LF
      // leaves no extra blank line.
      if (column == kColumns) {
        column = 0;
        newLine();
      }
      page()[std::size_t(line)][std::size_t(column++)] = c;
    }
  }
  return pages;
}

namespace {

// Cairo and Pango are loaded when a PDF job ends: linked into every module
// they would add several milliseconds to each module change.
struct Library {
#define PDF_FUNCTIONS(F)                                                                        \
  F(cairo_pdf_surface_create_for_stream) F(cairo_create) F(cairo_destroy) F(cairo_surface_destroy) \
  F(cairo_surface_finish) F(cairo_surface_status) F(cairo_status) F(cairo_show_page)            \
  F(cairo_set_source_rgb) F(cairo_rectangle) F(cairo_fill) F(cairo_move_to) F(cairo_line_to)    \
  F(cairo_stroke) F(cairo_set_line_width) F(cairo_set_line_cap) F(cairo_paint)                  \
  F(pango_cairo_create_layout) F(pango_layout_set_font_description) F(pango_layout_set_text)   \
  F(pango_cairo_show_layout) F(pango_layout_get_size) F(pango_font_description_from_string)     \
  F(pango_font_description_free) F(pango_font_description_set_absolute_size) F(g_object_unref)
#define PDF_POINTER(name) decltype(&::name) name = nullptr;
  PDF_FUNCTIONS(PDF_POINTER)
  bool loaded = false;
  std::string error;

  Library() {
    // dlsym on this handle also searches the libraries it depends on, which is how the Cairo and
    // GObject names are found. The handle is never closed, so the pointers hold for the life of
    // the process.
    void* h = ::dlopen("libpangocairo-1.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!h) {
      error = "cannot load Pango and Cairo (libpangocairo-1.0-0)";
      return;
    }
#define PDF_LOAD(name)                                                  \
  name = reinterpret_cast<decltype(&::name)>(::dlsym(h, #name));        \
  if (!name) {                                                          \
    error = "Pango and Cairo lack " #name;                              \
    return;                                                             \
  }
    PDF_FUNCTIONS(PDF_LOAD)
    loaded = true;
  }
};

const Library& library() {
  // Built once, at the first call; a failed load is remembered and not tried again.
  static const Library lib;
  return lib;
}

cairo_status_t writeToFd(void* closure, const unsigned char* data, unsigned int length) {
  const int fd = *static_cast<int*>(closure);
  while (length > 0) {
    // write may take fewer bytes than asked, so the loop goes on from where it stopped. An error
    // returned from here stays on the surface, where writePdf finds it.
    ssize_t n = ::write(fd, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return CAIRO_STATUS_WRITE_ERROR;
    data += n;
    length -= unsigned(n);
  }
  return CAIRO_STATUS_SUCCESS;
}

// US letter at 6 lines and about 12 characters an inch, centred.
constexpr double kPageWidth = 612, kPageHeight = 792;
constexpr double kMarginY = 18;
// (792 - 36) / 66 is about 11.45 points a line.
constexpr double kPitch = (kPageHeight - 2 * kMarginY) / kLines;
constexpr char kFont[] = "DejaVu Sans Mono";
constexpr double kFontSize = 10.5;  // points

// Box-drawing characters 179 to 218: the weight (0 none, 1 single, 2
// double) of the arm to the left, right, up and down.
struct Arms {
  int left, right, up, down;
};
constexpr Arms kBox[40] = {
    {0, 0, 1, 1}, {1, 0, 1, 1}, {2, 0, 1, 1}, {1, 0, 2, 2}, {1, 0, 0, 2}, {2, 0, 0, 1},  // 179-184
    {2, 0, 2, 2}, {0, 0, 2, 2}, {2, 0, 0, 2}, {2, 0, 2, 0}, {1, 0, 2, 0}, {2, 0, 1, 0},  // 185-190
    {1, 0, 0, 1}, {0, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 1, 0, 0},  // 191-196
    {1, 1, 1, 1}, {0, 2, 1, 1}, {0, 1, 2, 2}, {0, 2, 2, 0}, {0, 2, 0, 2}, {2, 2, 2, 0},  // 197-202
    {2, 2, 0, 2}, {0, 2, 2, 2}, {2, 2, 0, 0}, {2, 2, 2, 2}, {2, 2, 1, 0}, {1, 1, 2, 0},  // 203-208
    {2, 2, 0, 1}, {1, 1, 0, 2}, {0, 1, 2, 0}, {0, 2, 1, 0}, {0, 2, 0, 1}, {0, 1, 0, 2},  // 209-214
    {1, 1, 2, 2}, {2, 2, 1, 1}, {1, 0, 1, 0}, {0, 1, 0, 1},                              // 215-218
};

bool drawnAsShape(unsigned char c) { return c >= 176 && c <= 223; }

class Painter {
 public:
  Painter(const Library& lib, cairo_t* cr, double cellWidth, double left)
      : f_(lib), cr_(cr), w_(cellWidth), left_(left) {}

  void shape(unsigned char c, int line, int column) {
    const double x = left_ + column * w_, y = kMarginY + line * kPitch;
    if (c >= 176 && c <= 178) {
      // Shades as grey.
      const double grey = 1.0 - 0.25 * (c - 175);
      // Code 176 gives 0.75, 177 gives 0.5 and 178 gives 0.25. Black is set again afterwards
      // because text and the other shapes rely on it as the current colour.
      f_.cairo_set_source_rgb(cr_, grey, grey, grey);
      f_.cairo_rectangle(cr_, x, y, w_, kPitch);
      f_.cairo_fill(cr_);
      f_.cairo_set_source_rgb(cr_, 0, 0, 0);
      return;
    }
    if (c >= 219) {
      double rx = x, ry = y, rw = w_, rh = kPitch;
      if (c == 220) ry += kPitch / 2, rh /= 2;  // lower half
      if (c == 221) rw /= 2;                    // left half
      if (c == 222) rx += w_ / 2, rw /= 2;      // right half
      if (c == 223) rh /= 2;                    // upper half
      f_.cairo_rectangle(cr_, rx, ry, rw, rh);
      f_.cairo_fill(cr_);
      return;
    }
    box(kBox[c - 179], x, y);
  }

 private:
  void segment(double x1, double y1, double x2, double y2) {
    f_.cairo_move_to(cr_, x1, y1);
    f_.cairo_line_to(cr_, x2, y2);
  }

  // The arms of a box character, single or double, meeting in the cell's
  // centre; double lines leave a gap for the arms they meet.
  void box(const Arms& a, double x, double y) {
    // g is how far each line of a double arm lies from the centre.
    const double cx = x + w_ / 2, cy = y + kPitch / 2, g = w_ / 6, r = x + w_, b = y + kPitch;
    const bool doubleAcross = a.left == 2 || a.right == 2, doubleUpright = a.up == 2 || a.down == 2;
    f_.cairo_set_line_width(cr_, w_ / 10);
    // Square caps run half a line width past each end, which fills the corner where two arms end
    // at one point.
    f_.cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
    // Horizontal arms: `dir` -1 to the left edge, +1 to the right edge.
    for (int dir : {-1, 1}) {
      const int weight = dir < 0 ? a.left : a.right, other = dir < 0 ? a.right : a.left;
      const double edge = dir < 0 ? x : r;
      if (weight == 1) {
        // A single arm reaches the far line of a double upright one that
        // does not go on, else the centre.
        double to = cx;
        if (doubleUpright && other == 0) to = cx - dir * g;
        segment(edge, cy, to, cy);
      } else if (weight == 2) {
        // Each of the two lines ends by what it meets. For 201, whose arms go right and down, the
        // upper line has no arm above it and runs on to cx - g, the outer corner; the lower one
        // meets the arm down and stops at cx + g, the inner corner. The upright lines end at the
        // matching cy - g and cy + g.
        for (int side : {-1, 1}) {
          const int armHere = side < 0 ? a.up : a.down, armThere = side < 0 ? a.down : a.up;
          double to = cx;
          if (armHere == 2) to = cx + dir * g;
          else if (armThere == 2 && other != 2) to = cx - dir * g;
          segment(edge, cy + side * g, to, cy + side * g);
        }
      }
    }
    for (int dir : {-1, 1}) {
      const int weight = dir < 0 ? a.up : a.down, other = dir < 0 ? a.down : a.up;
      const double edge = dir < 0 ? y : b;
      if (weight == 1) {
        double to = cy;
        if (doubleAcross && other == 0) to = cy - dir * g;
        // Overrides the line above when the double line runs right through the cell: the up arm of
        // 207 stops at the nearer line, cy - g, while the down arm of 184, with a double arm on
        // the left alone, goes on to the farther one.
        if (doubleAcross && other == 0 && a.left == 2 && a.right == 2) to = cy + dir * g;
        segment(cx, edge, cx, to);
      } else if (weight == 2) {
        for (int side : {-1, 1}) {
          const int armHere = side < 0 ? a.left : a.right, armThere = side < 0 ? a.right : a.left;
          double to = cy;
          if (armHere == 2) to = cy + dir * g;
          else if (armThere == 2 && other != 2) to = cy - dir * g;
          segment(cx + side * g, edge, cx + side * g, to);
        }
      }
    }
    f_.cairo_stroke(cr_);
  }

  const Library& f_;
  cairo_t* cr_;
  double w_, left_;
};

}  // namespace

bool writePdf(const std::vector<Page>& pages, int fd, std::string& error) {
  const Library& f = library();
  if (!f.loaded) {
    error = f.error;
    return false;
  }
  // Cairo holds this address and may call writeToFd until the surface is finished, so the variable
  // has to live at least that long.
  int target = fd;
  cairo_surface_t* surface =
      f.cairo_pdf_surface_create_for_stream(writeToFd, &target, kPageWidth, kPageHeight);
  cairo_t* cr = f.cairo_create(surface);
  PangoLayout* layout = f.pango_cairo_create_layout(cr);
  PangoFontDescription* font = f.pango_font_description_from_string(kFont);
  // In points, the PDF's units (a size in "points" would assume 96 dpi).
  f.pango_font_description_set_absolute_size(font, kFontSize * PANGO_SCALE);
  f.pango_layout_set_font_description(layout, font);
  f.pango_font_description_free(font);

  // The grid follows the font: a cell is as wide as its characters.
  const std::string probe(kColumns, '0');
  f.pango_layout_set_text(layout, probe.c_str(), int(probe.size()));
  int width = 0, height = 0;
  f.pango_layout_get_size(layout, &width, &height);
  const double cellWidth = double(width) / PANGO_SCALE / kColumns;
  const double left = (kPageWidth - cellWidth * kColumns) / 2;
  // Centres the text in its line; negative, and so a shift upwards, when the font's line is taller
  // than kPitch.
  const double raise = (kPitch - double(height) / PANGO_SCALE) / 2;
  Painter painter(f, cr, cellWidth, left);

  for (const Page& page : pages) {
    f.cairo_set_source_rgb(cr, 1, 1, 1);
    f.cairo_paint(cr);
    f.cairo_set_source_rgb(cr, 0, 0, 0);
    for (int line = 0; line < kLines; ++line) {
      const std::string& text = page[std::size_t(line)];
      int column = 0;
      while (column < kColumns) {
        const unsigned char c = static_cast<unsigned char>(text[std::size_t(column)]);
        if (drawnAsShape(c)) {
          painter.shape(c, line, column++);
          continue;
        }
        // A run of characters up to the next shape, blanks at its end left out.
        int end = column;
        std::string run;
        while (end < kColumns && !drawnAsShape(static_cast<unsigned char>(text[std::size_t(end)])))
          cp437::appendUtf8(run, cp437::toUnicode(static_cast<unsigned char>(text[std::size_t(end++)])));
        const std::size_t last = run.find_last_not_of(' ');
        if (last != std::string::npos) {
          run.resize(last + 1);
          f.pango_layout_set_text(layout, run.c_str(), int(run.size()));
          // Each run is placed from its own grid column, so text after a shape lines up with it
          // whatever the width of the runs before.
          f.cairo_move_to(cr, left + column * cellWidth, kMarginY + line * kPitch + raise);
          f.pango_cairo_show_layout(cr, layout);
        }
        column = end;
      }
    }
    f.cairo_show_page(cr);
  }
  f.g_object_unref(layout);
  f.cairo_destroy(cr);
  // Finishing writes what is left of the PDF, so the status has to be read after it and before the
  // surface is destroyed.
  f.cairo_surface_finish(surface);
  const cairo_status_t status = f.cairo_surface_status(surface);
  f.cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = "the PDF could not be written";
    return false;
  }
  return true;
}

}  // namespace platform::pdf
