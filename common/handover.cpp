/*
 * Turns a HandOver into one self-checking string and back. Encoding serializes the fields into a
 * body, then puts a header with mark, version, body length and CRC-32 before it. Decoding checks
 * that header first and only then parses the body with a Reader that remembers failure. The stream
 * carries no field names, so each write function and its read counterpart must handle the same
 * fields in the same order and widths.
 */
#include "common/handover.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace common {

namespace {

constexpr char kMark[8] = {'B', 'U', 'D', 'G', 'H', 'A', 'N', 'D'};
constexpr std::uint32_t kVersion = 1;
// The 8-byte mark plus three 32-bit numbers (version, body length, checksum): 20 bytes before the
// body.
constexpr std::size_t kHeader = sizeof(kMark) + 12;
// Longest text the Reader accepts, 65536 bytes, so a bad length cannot ask for a huge string.
constexpr std::uint32_t kMaxText = 1 << 16;

// The common reflected CRC-32, one table lookup per byte; the table is built once, on the first
// call.
std::uint32_t crc32(std::string_view bytes) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

class Writer {
 public:
  void u8(std::uint8_t v) { out_.push_back(char(v)); }
  // Low byte first: 0x1234 is stored as 0x34, 0x12. u32 builds on this, so the layout does not
  // depend on the machine's byte order.
  void u16(std::uint16_t v) { u8(v & 0xFF), u8(v >> 8); }
  void u32(std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); }
  void i16(std::int16_t v) { u16(std::uint16_t(v)); }
  // Carries the bit pattern rather than a decimal text, so the amount comes back without rounding.
  void f32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    u32(bits);
  }
  void text(std::string_view s) {
    u32(std::uint32_t(s.size()));
    out_.append(s);
  }
  void raw(const void* p, std::size_t n) { out_.append(static_cast<const char*>(p), n); }
  std::string& bytes() { return out_; }

 private:
  std::string out_;
};

// Reads what Writer wrote. A read past the end clears ok_ for good and yields zero or empty, so
// callers can read all the fields straight through and test ok() once at the end.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}
  bool ok() const { return ok_; }
  bool atEnd() const { return pos_ == in_.size(); }
  std::uint8_t u8() {
    if (pos_ >= in_.size()) {
      ok_ = false;
      return 0;
    }
    return std::uint8_t(in_[pos_++]);
  }
  std::uint16_t u16() {
    // The low byte is fetched in its own statement because C++ does not fix the order in which the
    // operands of | are evaluated.
    std::uint16_t lo = u8();
    return std::uint16_t(lo | (u8() << 8));
  }
  std::uint32_t u32() {
    std::uint32_t lo = u16();
    return lo | (std::uint32_t(u16()) << 16);
  }
  std::int16_t i16() { return std::int16_t(u16()); }
  float f32() {
    std::uint32_t bits = u32();
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
  }
  std::string text() {
    std::uint32_t n = u32();
    // pos_ never passes the end, so the subtraction cannot wrap; comparing n with what remains
    // also avoids an overflowing pos_ + n.
    if (!ok_ || n > kMaxText || n > in_.size() - pos_) {
      ok_ = false;
      return {};
    }
    std::string s(in_.substr(pos_, n));
    pos_ += n;
    return s;
  }
  void raw(void* p, std::size_t n) {
    if (!ok_ || n > in_.size() - pos_) {
      ok_ = false;
      return;
    }
    std::memcpy(p, in_.data() + pos_, n);
    pos_ += n;
  }

 private:
  std::string_view in_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

// Arrays are written without a count, so their sizes are part of the format, as is the order of
// these lines, which readState mirrors.
void writeState(Writer& w, const core::SharedState& s) {
  w.i16(s.lastMenu);
  w.i16(s.lastItem);
  w.i16(s.noColorMonitor);
  w.text(s.programDrive);
  w.text(s.dataDrive);
  w.text(s.todayDate);
  w.text(s.printerDevice);
  for (const core::CalcKey& k : s.calcKeypad) {
    w.text(k.label);
    w.i16(k.rowOffset);
    w.i16(k.columnOffset);
  }
  w.text(s.calcResult);
  w.text(s.calcMemory);
  w.i16(s.calcMemoryDigits);
  w.i16(s.calcMemoryHasPoint);
  w.i16(s.budgetLoaded);
  for (std::int16_t c : s.errorCodes) w.i16(c);
  for (const std::string& m : s.errorMessages) w.text(m);
  w.text(s.errorHint);
  for (const std::string& t : s.budget.titleSlots) w.text(t);
  for (float v : s.budget.budgetAmounts) w.f32(v);
  for (float v : s.budget.actualAmounts) w.f32(v);
  w.text(s.budget.year);
}

void readState(Reader& r, core::SharedState& s) {
  s.lastMenu = r.i16();
  s.lastItem = r.i16();
  s.noColorMonitor = r.i16();
  s.programDrive = r.text();
  s.dataDrive = r.text();
  s.todayDate = r.text();
  s.printerDevice = r.text();
  for (core::CalcKey& k : s.calcKeypad) {
    k.label = r.text();
    k.rowOffset = r.i16();
    k.columnOffset = r.i16();
  }
  s.calcResult = r.text();
  s.calcMemory = r.text();
  s.calcMemoryDigits = r.i16();
  s.calcMemoryHasPoint = r.i16();
  s.budgetLoaded = r.i16();
  for (std::int16_t& c : s.errorCodes) c = r.i16();
  for (std::string& m : s.errorMessages) m = r.text();
  s.errorHint = r.text();
  for (std::string& t : s.budget.titleSlots) t = r.text();
  for (float& v : s.budget.budgetAmounts) v = r.f32();
  for (float& v : s.budget.actualAmounts) v = r.f32();
  s.budget.year = r.text();
}

void writeConfig(Writer& w, const platform::MachineConfig& c) {
  w.u8(std::uint8_t(c.display));
  for (const platform::PrinterTarget& p : c.printers) {
    w.u8(std::uint8_t(p.kind));
    w.text(p.value);
  }
  w.u8(c.sound ? 1 : 0);
  w.u8(c.date ? 1 : 0);
  // Written even without a date, as an empty text, so the reader consumes the same fields either
  // way and the flag alone decides whether a date is set.
  w.text(c.date.value_or(""));
  w.u8(c.model);
}

void readConfig(Reader& r, platform::MachineConfig& c) {
  std::uint8_t display = r.u8();
  // An unknown number becomes 0xFF, which decodeHandOver refuses after the whole body is read;
  // printer kinds are handled the same way.
  if (display > 2) display = 0xFF;
  c.display = platform::MachineConfig::Display(display);
  for (platform::PrinterTarget& p : c.printers) {
    std::uint8_t kind = r.u8();
    if (kind > std::uint8_t(platform::PrinterTarget::Kind::Pdf)) kind = 0xFF;
    p.kind = platform::PrinterTarget::Kind(kind);
    p.value = r.text();
  }
  c.sound = r.u8() != 0;
  bool hasDate = r.u8() != 0;
  std::string date = r.text();
  if (hasDate) c.date = date;
  c.model = r.u8();
}

void writeVideo(Writer& w, const platform::VideoMemory& v) {
  w.raw(v.bytes.data(), v.bytes.size());
  w.i16(std::int16_t(v.cursor.row));
  w.i16(std::int16_t(v.cursor.column));
  w.u8(v.cursor.visible ? 1 : 0);
}

void readVideo(Reader& r, platform::VideoMemory& v) {
  r.raw(v.bytes.data(), v.bytes.size());
  v.cursor.row = r.i16();
  v.cursor.column = r.i16();
  v.cursor.visible = r.u8() != 0;
}

}  // namespace

std::string encodeHandOver(const HandOver& h) {
  Writer body;
  writeState(body, h.state);
  body.text(h.machineFolder);
  writeConfig(body, h.config);
  writeVideo(body, h.video);
  body.u8(h.terminal.active ? 1 : 0);
  // Raw bytes sent as a length-prefixed text, so the kMaxText limit applies to them when read.
  body.text(std::string_view(reinterpret_cast<const char*>(h.terminal.original.data()),
                             h.terminal.original.size()));
  body.u8(h.terminal.shownKnown ? 1 : 0);
  writeVideo(body, h.terminal.shown);

  // The body is finished first because the header holds its size and checksum.
  Writer out;
  out.raw(kMark, sizeof(kMark));
  out.u32(kVersion);
  out.u32(std::uint32_t(body.bytes().size()));
  out.u32(crc32(body.bytes()));
  out.bytes() += body.bytes();
  return std::move(out.bytes());
}

bool decodeHandOver(std::string_view bytes, HandOver& out, std::string& error) {
  // The size test comes first, so the comparison and the header reads stay inside the block.
  if (bytes.size() < kHeader || std::memcmp(bytes.data(), kMark, sizeof(kMark)) != 0) {
    error = "not a hand-over of this suite";
    return false;
  }
  Reader head(bytes.substr(sizeof(kMark), 12));
  std::uint32_t version = head.u32();
  std::uint32_t length = head.u32();
  std::uint32_t sum = head.u32();
  // Tested before length and checksum, so a block with another version number gets its own
  // message.
  if (version != kVersion) {
    error = "hand-over from another version of the suite";
    return false;
  }
  std::string_view body = bytes.substr(kHeader);
  if (body.size() != length || crc32(body) != sum) {
    error = "hand-over is damaged";
    return false;
  }
  // Filled apart from `out`, which stays untouched when the block is refused.
  HandOver h;
  Reader r(body);
  readState(r, h.state);
  h.machineFolder = r.text();
  readConfig(r, h.config);
  readVideo(r, h.video);
  h.terminal.active = r.u8() != 0;
  std::string original = r.text();
  h.terminal.original.assign(original.begin(), original.end());
  h.terminal.shownKnown = r.u8() != 0;
  readVideo(r, h.terminal.shown);
  bool displayValid = std::uint8_t(h.config.display) <= 2;
  bool printersValid = true;
  for (const auto& p : h.config.printers)
    printersValid &= std::uint8_t(p.kind) <= std::uint8_t(platform::PrinterTarget::Kind::Pdf);
  // A matching checksum does not prove the layout: fields that run short clear ok(), and leftover
  // bytes fail atEnd().
  if (!r.ok() || !r.atEnd() || !displayValid || !printersValid) {
    error = "hand-over is damaged";
    return false;
  }
  out = std::move(h);
  return true;
}

}  // namespace common
