// machine.ini: optional settings of the machine folder, one `key = value` a
// line, `#` starts a comment.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct PrinterTarget {
  // Pdf: each job becomes the pages of a PDF file (`lpt1 = pdf:FILE.pdf`).
  enum class Kind { DefaultFile, File, Pipe, Offline, Pdf };
  Kind kind = Kind::DefaultFile;
  std::string value;  // the path or the command
};

struct MachineConfig {
  enum class Display { Auto, Colour, Mono };
  Display display = Display::Auto;
  std::array<PrinterTarget, 3> printers{};  // lpt1 to lpt3
  bool sound = true;
  std::optional<std::string> date;  // MM-DD-YYYY
  std::uint8_t model = 0xFF;
};

// Parses the text of machine.ini. On a fault returns one clear line that
// names the line and the problem.
// Lines end with CR LF, LF or a CR alone.
std::optional<std::string> parseMachineIni(const std::string& text,
                                           MachineConfig& out);

// Reads the file `path` (no file: the defaults). False with one clear line
// when it is not a plain file (a folder, a FIFO), cannot be read, or has a
// fault.
bool readMachineIniFile(const std::filesystem::path& path, MachineConfig& out,
                        std::string& error);

}  // namespace platform
