#include "setup/setup_program.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "common/box.h"
#include "common/keys.h"
#include "common/prompts.h"
#include "formats/config_file.h"
#include "platform/drives.h"

namespace setup {

namespace {

using common::Session;
using formats::Configuration;
namespace key = common::key;

constexpr std::uint8_t kFrameAttribute = 0x0E;
const std::string kCommandKeys =
    "<Esc> RETURN TO DOS  <F1> MODIFY  <F2> STORE CONFIGURATION INFORMATION";
const std::string kStoreError =
    "ERROR WHILE STORING CONFIGURATION INFO - PRESS ANY KEY TO CONTINUE";

// Where each value stands on the panel: the blank before it.
struct Place {
  int row;
  int column;
};
constexpr Place kProgramDrivePlace{13, 65};
constexpr Place kDataDrivePlace{15, 65};
constexpr Place kColourPlace{17, 63};
constexpr Place kPrinterPlace{19, 61};

// cnfg.lx1 lies in the current folder, with no drive letter before it.
std::filesystem::path configurationPath(Session& s) {
  return s.machine.drives().machineFolder() / "cnfg.lx1";
}

// No key of this program is hot.
common::Key readAnswerKey(Session& s) { return s.keyboard.readKeyWord(); }

void drawFrame(Session& s) {
  common::drawFrame(s.screen, 1, 1, 78, 1, kFrameAttribute);
}

// Row 25 here is a reverse bar from column 2, not the modules' key bar.
void paintBottomBar(Session& s) {
  s.screen.setReverseColors();
  s.screen.printAt(25, 2, s.screen.blankLine);
  s.screen.setNormalColors();
}

void showCommandKeys(Session& s, std::string_view text) {
  paintBottomBar(s);
  s.screen.setReverseColors();
  s.screen.printAt(25, 3, text);
  s.screen.setNormalColors();
}

void showBanner(Session& s) {
  s.screen.setNormalColors();
  s.screen.printAt(8, 21, "HOUSEHOLD BUDGET");
  s.screen.printAt(10, 20, "BUDGET AND ACTUAL AMOUNTS, TABLES AND CHARTS");
  s.screen.printAt(23, 3, "This copy belongs to its user.");
}

// A file that cannot be read, or that holds a field out of range, gives
// the defaults; nothing is said about it.
Configuration readConfiguration(Session& s) {
  Configuration c = formats::defaultConfiguration(s.machine.equipmentByte(), s.machine.modelByte());
  // The real file is 15 bytes; anything far larger is not a configuration.
  std::string bytes;
  if (platform::readHostFile(configurationPath(s), bytes, 1024) != platform::kOk) return c;
  Configuration read;
  if (formats::decodeConfiguration(bytes, read) == formats::ConfigurationFault::None) c = read;
  return c;
}

bool storeConfiguration(Session& s, const Configuration& c) {
  return platform::replaceFile(configurationPath(s), formats::encodeConfiguration(c)) ==
         platform::kOk;
}

std::string colourText(const Configuration& c) { return c.noColorMonitor == 0 ? "Yes" : "No "; }

void showValue(Session& s, Place place, std::string_view value) {
  s.screen.locate(place.row, place.column);
  s.screen.print(" ");
  s.screen.print(value);
  s.screen.print(" ");
}

void showPanel(Session& s, const Configuration& c) {
  s.screen.clearWorkArea(4);
  s.screen.setReverseColors();
  const std::string panelRow(60, ' ');
  for (int row = 10; row <= 20; ++row) s.screen.printAt(row, 10, panelRow);
  s.screen.printAt(11, 12, "PROGRAM CONFIGURATION:");
  s.screen.printAt(13, 12, "WHICH DISK DRIVE WILL HOLD THE PROGRAM DISKS? ......");
  s.screen.printAt(15, 12, "WHICH DISK DRIVE WILL HOLD THE DATA DISKS? .........");
  s.screen.printAt(17, 12, "ARE YOU USING A COLOR MONITOR? ...................");
  s.screen.printAt(19, 12, "WHICH PRINTER PORT IS TO BE USED? ..............");
  s.screen.setNormalColors();
  showValue(s, kProgramDrivePlace, std::string(1, c.programDrive));
  showValue(s, kDataDrivePlace, std::string(1, c.dataDrive));
  showValue(s, kColourPlace, colourText(c));
  showValue(s, kPrinterPlace, c.printerDevice);
}

// Asks `question` while the value blinks at its place, until one of
// `answers`, Enter or Esc is typed; returns that key.
common::Key ask(Session& s, std::string_view question, Place place, std::string_view value,
                const char* answers) {
  common::showPrompt(s, question);
  s.screen.color(31, 0);
  showValue(s, place, value);
  s.screen.setNormalColors();
  for (;;) {
    const common::Key k = readAnswerKey(s);
    if (key::isEnter(k) || key::isEsc(k) || key::isOneOf(k, answers)) return k;
  }
}

// False when Esc ended the question.
bool askDrive(Session& s, std::string_view question, Place place, char& drive) {
  const common::Key k = ask(s, question, place, std::string(1, drive), "ABCDabcd");
  if (key::isOneOf(k, "ABCDabcd")) drive = char(std::toupper(k.character()));
  showValue(s, place, std::string(1, drive));
  return !key::isEsc(k);
}

bool askColour(Session& s, Configuration& c) {
  const common::Key k = ask(s, "ARE YOU USING A COLORED MONITOR?(Y/N)", kColourPlace, colourText(c), "YyNn");
  std::string shown = colourText(c);
  if (key::isOneOf(k, "Yy")) {
    c.noColorMonitor = 0;
    shown = "Yes";
  } else if (key::isOneOf(k, "Nn")) {
    c.noColorMonitor = 1;
    shown = "No";
  }
  showValue(s, kColourPlace, shown);
  return !key::isEsc(k);
}

void askPrinter(Session& s, Configuration& c) {
  const common::Key k = ask(s, "WHICH PRINTER PORT IS TO BE USED?(1=lpt1:,2=lpt2:,3=lpt3:)",
                            kPrinterPlace, c.printerDevice, "123");
  if (key::isOneOf(k, "123")) c.printerDevice = std::string("lpt") + key::charOf(k) + ":";
  showValue(s, kPrinterPlace, c.printerDevice);
}

void modify(Session& s, Configuration& c) {
  showCommandKeys(s, common::keyline::kEscape);
  if (!askDrive(s, "WHICH DISK DRIVE WILL HOLD THE PROGRAM DISKS?(A/B/C/D)", kProgramDrivePlace,
                c.programDrive))
    return;
  if (!askDrive(s, "WHICH DISK DRIVE WILL HOLD THE DATA DISKS?(A/B/C/D)", kDataDrivePlace,
                c.dataDrive))
    return;
  if (!askColour(s, c)) return;
  askPrinter(s, c);
}

void reportStoreError(Session& s) {
  showCommandKeys(s, common::keyline::kEscape);
  common::showPrompt(s, kStoreError);
  s.machine.tone(440, 10);
  // Keys typed before the message appeared are not meant for it.
  s.keyboard.flush();
  readAnswerKey(s);
}

}  // namespace

void run(Session& s) {
  s.screen.setNormalColors();
  s.machine.video().clear(0x07);
  s.screen.hideCursor();
  drawFrame(s);
  paintBottomBar(s);
  showBanner(s);
  // The banner stays up a moment before the settings replace it.
  s.machine.show();
  s.machine.pause(1000);
  Configuration c = readConfiguration(s);
  showPanel(s, c);
  s.keyboard.assignSoftKeys();
  // The type-ahead is emptied as the command screen appears (keys typed at
  // the banner, at a question or at the store error are not meant for it);
  // keys typed at the screen count, however fast they come.
  bool appeared = true;
  for (;;) {
    common::showPrompt(s, common::kUseCommandKeys);
    showCommandKeys(s, kCommandKeys);
    if (appeared) s.keyboard.flush();
    const common::Key k = readAnswerKey(s);
    appeared = true;
    if (key::isEsc(k)) s.launcher.exitToSystem(s);
    if (key::isFunction(k, 2)) {
      if (storeConfiguration(s, c)) s.launcher.exitToSystem(s);
      reportStoreError(s);
    } else if (key::isFunction(k, 1)) {
      modify(s, c);
    } else {
      appeared = false;  // any other key: the same screen again
    }
  }
}

}  // namespace setup
