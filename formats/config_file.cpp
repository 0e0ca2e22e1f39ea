/*
 * Writes and reads the four settings of cnfg.lx1 and works out defaults from two machine bytes.
 * readConfiguration loads the file, decodeConfiguration splits it at the carriage returns and
 * checks the fields in order, and describeFault words the first fault found. A present but faulty
 * file is an error; the defaults do not replace it.
 */
#include "formats/config_file.h"

#include <string_view>
#include <vector>

#include "core/text.h"
#include "platform/drives.h"

namespace formats {

std::string encodeConfiguration(const Configuration& c) {
  // The first place holds the sign, blank for zero and above, and a blank follows the number: 1
  // gives " 1 ". The decoder trims these blanks.
  std::string out = c.noColorMonitor < 0 ? "-" : " ";
  out += std::to_string(c.noColorMonitor < 0 ? -c.noColorMonitor : c.noColorMonitor);
  out += " \r";
  out += c.programDrive;
  out += '\r';
  out += c.dataDrive;
  out += '\r';
  out += c.printerDevice;
  out += "\r\n";
  return out;
}

namespace {

// The fields are ended by CR: blanks, tabs and line feeds around them are
// not part of them.
std::string_view trim(std::string_view s) { return core::trimmedView(s, " \n\t"); }

// Accepts exactly one letter after trimming: "b" gives 'B', while "B:" and an empty field are
// refused and leave `out` alone.
bool driveLetter(std::string_view field, char& out) {
  field = trim(field);
  if (field.size() != 1) return false;
  // The cast is needed because toupper is undefined for negative char values.
  char c = char(std::toupper(static_cast<unsigned char>(field[0])));
  if (c < 'A' || c > 'D') return false;
  out = c;
  return true;
}

}  // namespace

// Splits all four fields before judging any, so a file with too few is Unreadable even when its
// first field is wrong too. The fields are views into `bytes` and are not kept past the call.
ConfigurationFault decodeConfiguration(const std::string& bytes, Configuration& out) {
  std::vector<std::string_view> fields;
  std::string_view rest(bytes);
  // Stops at four fields, so the line feed after the last carriage return, and whatever follows
  // it, is ignored.
  while (fields.size() < 4) {
    std::size_t cr = rest.find('\r');
    if (cr == std::string_view::npos) {
      // The last field may end the file without its CR LF.
      if (fields.size() == 3 && !trim(rest).empty()) fields.push_back(rest);
      break;
    }
    fields.push_back(rest.substr(0, cr));
    rest.remove_prefix(cr + 1);
  }
  if (fields.size() < 4) return ConfigurationFault::Unreadable;
  // Filled locally so that `out` changes only when every field has passed.
  Configuration c;
  std::string_view colour = trim(fields[0]);
  if (colour == "0" || colour == "+0" || colour == "-0")
    c.noColorMonitor = 0;
  else if (colour == "1" || colour == "+1")
    c.noColorMonitor = 1;
  else
    return ConfigurationFault::BadColour;
  if (!driveLetter(fields[1], c.programDrive)) return ConfigurationFault::BadProgramDrive;
  if (!driveLetter(fields[2], c.dataDrive)) return ConfigurationFault::BadDataDrive;
  std::string printer(trim(fields[3]));
  // "LPT1:" is accepted and stored as "lpt1:"; the colon is required.
  printer = core::lower(printer);
  if (printer != "lpt1:" && printer != "lpt2:" && printer != "lpt3:")
    return ConfigurationFault::BadPrinter;
  c.printerDevice = printer;
  out = c;
  return ConfigurationFault::None;
}

std::string describeFault(ConfigurationFault fault) {
  switch (fault) {
    case ConfigurationFault::None:
      return "";
    case ConfigurationFault::Unreadable:
      return "cnfg.lx1 cannot be read: it does not hold the four settings; run `setup` to write it again";
    case ConfigurationFault::BadColour:
      return "cnfg.lx1: the colour setting must be 0 or 1; run `setup` to correct it";
    case ConfigurationFault::BadProgramDrive:
      return "cnfg.lx1: the program drive must be A, B, C or D; run `setup` to correct it";
    case ConfigurationFault::BadDataDrive:
      return "cnfg.lx1: the data drive must be A, B, C or D; run `setup` to correct it";
    case ConfigurationFault::BadPrinter:
      return "cnfg.lx1: the printer port must be lpt1:, lpt2: or lpt3:; run `setup` to correct it";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

}  // namespace formats

namespace formats {
Configuration defaultConfiguration(unsigned char equipmentByte, unsigned char modelByte) {
  Configuration c;
  c.noColorMonitor = 1;
  c.programDrive = 'A';
  c.printerDevice = "lpt1:";
  c.dataDrive = 'A';
  // The top two bits hold the number of diskette drives less one: 0x40 gives 64 / 64 + 1 = 2
  // drives, hence B.
  if ((equipmentByte & 0xC0) / 64 + 1 > 1) c.dataDrive = 'B';
  // Tested last so that it overrides the choice made from the drive count.
  if (modelByte == 0xFE) c.dataDrive = 'C';
  return c;
}
core::Expected<Configuration> readConfiguration(const std::filesystem::path& machineFolder,
                                                const Configuration& defaults) {
  const std::filesystem::path path = machineFolder / "cnfg.lx1";
  std::error_code ec;
  // With the error code passed, exists does not throw; a path that cannot be examined counts as
  // absent and gives the defaults.
  if (!std::filesystem::exists(path, ec)) return defaults;
  std::string bytes;
  // The result is not tested here: bytes left empty hold no four fields and end as Unreadable
  // below.
  platform::readHostFile(path, bytes, 4096);
  Configuration c = defaults;
  const ConfigurationFault fault = decodeConfiguration(bytes, c);
  if (fault != ConfigurationFault::None) return core::fail(describeFault(fault), 0, "cnfg.lx1");
  return c;
}

}  // namespace formats
