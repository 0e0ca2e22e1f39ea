/*
 * Turns the text of the settings file into a MachineConfig. readMachineIniFile accepts nothing but
 * a regular file, reads it whole up to a size limit and hands the text to parseMachineIni, which
 * cuts it into lines, drops comments and blanks, and matches each key against a fixed set.
 * Settings collect in a local config that is copied to the caller's `out` once the last line has
 * passed, so a failure leaves `out` as it was.
 */
#include "platform/machine_ini.h"

#include <chrono>
#include <cctype>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace platform {

namespace {

std::string trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  std::size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A comment starts at a '#' that begins the line or follows a blank.
std::string withoutComment(const std::string& line) {
  // A '#' inside a word stays: `out#2.prn` is kept whole, while `out #2.prn` loses everything from
  // the '#' on.
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
      return line.substr(0, i);
  return line;
}

// A day of the calendar as MM-DD-YYYY: 02-30-2026 is not one.
bool validDate(const std::string& v) {
  if (v.size() != 10 || v[2] != '-' || v[5] != '-') return false;
  // With the length, both dashes and the digits proved, the stoi calls below cannot throw.
  for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (!std::isdigit(static_cast<unsigned char>(v[std::size_t(i)]))) return false;
  int month = std::stoi(v.substr(0, 2));
  int day = std::stoi(v.substr(3, 2));
  int year = std::stoi(v.substr(6, 4));
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31) return false;
  namespace ch = std::chrono;
  // ok() knows month lengths and leap years: 02-29-2024 passes, 02-29-2026 does not.
  return ch::year_month_day{ch::year{year}, ch::month{unsigned(month)}, ch::day{unsigned(day)}}.ok();
}

// Text from the file as it may go into a message: no control characters
// reach the terminal.
std::string shown(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    // Bytes from 128 up pass through, so UTF-8 text stays readable. An escape byte, 27, becomes
    // \x1B: 27 >> 4 is 1 and 27 & 15 is 11, the digit B.
    if (c < 32 || c == 127) {
      static const char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += char(c);
    }
  }
  return out;
}

// The lines of the text: CR LF, LF and a CR alone each end one.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      // CR LF is one line end; taking it as two would double the line numbers in messages.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

std::optional<std::string> parseMachineIni(const std::string& text, MachineConfig& out) {
  // Starts from the defaults, so a key the text leaves out gets its default, not what `out` held
  // before.
  MachineConfig c;
  std::string body = text;
  if (body.compare(0, 3, "\xEF\xBB\xBF") == 0) body.erase(0, 3);  // an editor's UTF-8 mark
  int number = 0;
  for (const std::string& raw : splitLines(body)) {
    ++number;
    std::string line = trim(withoutComment(raw));
    if (line.empty()) continue;
    std::string where = "machine.ini line " + std::to_string(number) + ": ";
    // The first '=' divides key from value, so a command may hold more of them: `lpt1 = | lp -o
    // a=b` gives the value `| lp -o a=b`.
    std::size_t eq = line.find('=');
    if (eq == std::string::npos) return where + "expected `key = value`";
    std::string key = lower(trim(line.substr(0, eq)));
    std::string value = trim(line.substr(eq + 1));
    std::string v = lower(value);
    if (key == "display") {
      if (v == "auto")
        c.display = MachineConfig::Display::Auto;
      else if (v == "colour" || v == "color")
        c.display = MachineConfig::Display::Colour;
      else if (v == "mono")
        c.display = MachineConfig::Display::Mono;
      else
        return where + "display must be auto, colour or mono";
    } else if (key == "lpt1" || key == "lpt2" || key == "lpt3") {
      // The key test above admits the digits 1 to 3 alone, so the index is 0 to 2: lpt2 gives '2'
      // - '1' = 1. A later line for the same port replaces an earlier one.
      PrinterTarget& t = c.printers[std::size_t(key[3] - '1')];
      if (v == "offline") {
        t = {PrinterTarget::Kind::Offline, ""};
      } else if (v.rfind("pdf:", 0) == 0) {
        // Cut from `value`, not `v`, to keep the case of the file name; both have the same length,
        // so 4 skips the prefix in either.
        std::string path = trim(value.substr(4));
        if (path.empty()) return where + key + " = pdf: needs a file name, as pdf:print.pdf";
        t = {PrinterTarget::Kind::Pdf, path};
      } else if (!value.empty() && value[0] == '|') {
        std::string command = trim(value.substr(1));
        if (command.empty()) return where + key + " = | needs a command";
        t = {PrinterTarget::Kind::Pipe, command};
      } else if (!value.empty()) {
        // Reached once the special forms are ruled out, so a file called offline has to be given
        // with a path, as ./offline.
        t = {PrinterTarget::Kind::File, value};
      } else {
        return where + key + " needs a file, `| command`, pdf:FILE.pdf or offline";
      }
    } else if (key == "sound") {
      if (v == "on")
        c.sound = true;
      else if (v == "off")
        c.sound = false;
      else
        return where + "sound must be on or off";
    } else if (key == "date") {
      if (!validDate(value)) return where + "date must be a day of the calendar as MM-DD-YYYY";
      c.date = value;
    } else if (key == "model") {
      if (v == "ff")
        c.model = 0xFF;
      else if (v == "fe")
        c.model = 0xFE;
      else
        return where + "model must be FF or FE";
    } else {
      return where + "unknown key `" + shown(key) + "`";
    }
  }
  out = c;
  return std::nullopt;
}

bool readMachineIniFile(const std::filesystem::path& path, MachineConfig& out,
                        std::string& error) {
  constexpr std::size_t kLargest = 64 * 1024;
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;  // none: the defaults
    error = "machine.ini cannot be read: " + std::string(std::strerror(errno));
    return false;
  }
  // Opened without blocking: a FIFO or a device at the name is refused.
  if (!S_ISREG(st.st_mode)) {
    error = S_ISDIR(st.st_mode) ? "machine.ini is a folder, not a file"
                                : "machine.ini is not a plain file";
    return false;
  }
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // Checked again on the open descriptor, since the name may have come to mean something else
  // after the stat. When fstat succeeds but the type is wrong, errno says nothing about it, hence
  // EINVAL.
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "machine.ini cannot be read: " + std::string(std::strerror(fd < 0 ? errno : EINVAL));
    if (fd >= 0) ::close(fd);
    return false;
  }
  std::string text;
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "machine.ini cannot be read: " + std::string(std::strerror(errno));
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    text.append(buffer, std::size_t(n));
    // Tested after each append, so exactly 65536 bytes pass and the text never grows more than one
    // buffer beyond the limit.
    if (text.size() > kLargest) {
      error = "machine.ini is larger than 64 KB: not a settings file";
      ::close(fd);
      return false;
    }
  }
  ::close(fd);
  if (std::optional<std::string> fault = parseMachineIni(text, out)) {
    error = *fault;
    return false;
  }
  return true;
}

}  // namespace platform
