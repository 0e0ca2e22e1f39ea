#include "platform/machine_ini.h"

#include <cctype>
#include <sstream>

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
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
      return line.substr(0, i);
  return line;
}

bool validDate(const std::string& v) {
  if (v.size() != 10 || v[2] != '-' || v[5] != '-') return false;
  for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (!std::isdigit(static_cast<unsigned char>(v[std::size_t(i)]))) return false;
  int month = std::stoi(v.substr(0, 2));
  int day = std::stoi(v.substr(3, 2));
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

}  // namespace

std::optional<std::string> parseMachineIni(const std::string& text, MachineConfig& out) {
  MachineConfig c;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    std::string line = trim(withoutComment(raw));
    if (line.empty()) continue;
    std::string where = "machine.ini line " + std::to_string(number) + ": ";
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
      PrinterTarget& t = c.printers[std::size_t(key[3] - '1')];
      if (v == "offline") {
        t = {PrinterTarget::Kind::Offline, ""};
      } else if (v.rfind("pdf:", 0) == 0) {
        std::string path = trim(value.substr(4));
        if (path.empty()) return where + key + " = pdf: needs a file name, as pdf:print.pdf";
        t = {PrinterTarget::Kind::Pdf, path};
      } else if (!value.empty() && value[0] == '|') {
        std::string command = trim(value.substr(1));
        if (command.empty()) return where + key + " = | needs a command";
        t = {PrinterTarget::Kind::Pipe, command};
      } else if (!value.empty()) {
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
      if (!validDate(value)) return where + "date must be MM-DD-YYYY";
      c.date = value;
    } else if (key == "model") {
      if (v == "ff")
        c.model = 0xFF;
      else if (v == "fe")
        c.model = 0xFE;
      else
        return where + "model must be FF or FE";
    } else {
      return where + "unknown key `" + key + "`";
    }
  }
  out = c;
  return std::nullopt;
}

}  // namespace platform
