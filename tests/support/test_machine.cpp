/*
 * Runs suite modules inside the test process, on a temporary folder of drives, and turns each way
 * a module can leave into an Outcome. Where a real process would be replaced or ended, the
 * launcher and the console throw a small struct, which unwinds the module and is caught in run().
 * Keys are queued with type() and press() before the run, since a wait on an empty queue ends it.
 * The shared state stays in the machine between runs, and a started module's state replaces it,
 * which is how runChain() carries on.
 */
#include "tests/support/test_machine.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/handover.h"
#include "common/popups.h"
#include "common/suite_tables.h"
#include "modules/module_list.h"
#include "platform/cp437.h"

namespace testing_support {

namespace fs = std::filesystem;
namespace kw = platform::keys;

// A wait counts as a show too, so `shows` is the sum of plain draws and key waits.
Key ScriptedConsole::waitKey(const platform::VideoMemory&) {
  ++shows;
  // The hang-up waits for an empty queue, so keys typed before it are still delivered. The caller
  // gets a blank key and has to ask endRequested() to learn that the terminal is gone.
  if (keys.empty() && hangUpSignal != 0) {
    endSignal = hangUpSignal;
    return Key{};
  }
  if (keys.empty()) throw KeysExhausted{};
  Key k = keys.front();
  keys.pop_front();
  return k;
}

// Throwing keeps the test process alive and still never returns to the caller.
void ScriptedConsole::endForSignal(int signal) { throw EndedBySignal{signal}; }

// Reads its own queue, so polling can never use up a key meant for waitKey().
std::optional<Key> ScriptedConsole::pollKey(const platform::VideoMemory&) {
  if (waitingKeys.empty()) return std::nullopt;
  Key k = waitingKeys.front();
  waitingKeys.pop_front();
  return k;
}

platform::DosError RecordingLauncher::startModule(common::Session& s, const std::string& name) {
  // A missing module file is returned to the module as an error, with nothing thrown, so the
  // module goes on running and can report it. removeModule() sets up this case.
  platform::DosError e = s.machine.drives().probe(s.state.programLetter(), name + ".mdl");
  if (e != platform::kOk) return e;
  // The state goes through the same encoding as between real processes.
  common::HandOver h;
  h.state = s.state;
  h.machineFolder = t_.folder.string();
  h.config = t_.config;
  h.video = s.machine.video();
  std::string error;
  common::HandOver back;
  if (!common::decodeHandOver(common::encodeHandOver(h), back, error))
    throw std::runtime_error("hand-over did not survive: " + error);
  // The decoded copy is thrown, not the session's state, so a field lost in the encoding is also
  // lost to the next module.
  throw ModuleStarted{name, back.state};
}

platform::DosError RecordingLauncher::runProgram(common::Session& s, const std::string& fileName) {
  fs::path path;
  platform::DosError e = s.machine.drives().locate(s.state.programLetter(), fileName, path);
  if (e != platform::kOk) return e;
  // The name comes from the path that was located, not from the name asked for.
  throw ProgramRan{path.filename().string()};
}

void RecordingLauncher::exitToSystem(common::Session& s) {
  s.machine.video().clear();
  throw SystemExited{};
}

platform::MachineConfig TestMachine::defaultConfig() {
  platform::MachineConfig c;
  c.display = platform::MachineConfig::Display::Colour;
  c.date = "06-15-2026";
  return c;
}

TestMachine::TestMachine(platform::MachineConfig cfg) : config(std::move(cfg)) {
  common::registerPopUps();
  // mkdtemp writes the real name over the X's in place, so it needs a writable string, which
  // afterwards holds the folder's path.
  std::string tmpl = (fs::temp_directory_path() / "budget-test-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a machine folder");
  folder = tmpl;
  fs::create_directory(folder / "A");
  fs::create_directory(folder / "B");
  // startModule() only asks whether the file is there, so its content is a placeholder. The code
  // that runs is found by name in the module list.
  for (const modules::ModuleEntry& m : modules::allModules())
    std::ofstream(folder / "A" / (std::string(m.traits.name) + ".mdl")) << "module\n";
#ifdef TEMPLATE_DIR
  // With an error code, a template folder that cannot be opened gives no entries instead of an
  // exception.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(TEMPLATE_DIR, ec))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), folder / "A" / entry.path().filename(), ec);
#endif
  machine.emplace(folder, config, console);
  common::fillSuiteTables(state);
  state.noColorMonitor = 0;
  state.programDrive = "A";
  state.dataDrive = "B";
  state.printerDevice = "lpt1:";
  // Taken from the machine, so this must come after the emplace above.
  state.todayDate = machine->todayDate();
  state.lastMenu = 1;
}

TestMachine::~TestMachine() {
  std::error_code ec;
  // Write-protected drives of a test must not stop the clean-up.
  for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
    if (entry.is_directory(ec)) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  // The error code keeps a failed removal from throwing out of the destructor.
  fs::remove_all(folder, ec);
}

TestMachine& TestMachine::type(const std::string& text) {
  // Unsigned, so that characters from 128 up arrive as 128 to 255 and not as negative numbers. For
  // example, "5\r" queues the character 5 and then Enter.
  for (unsigned char c : text) {
    if (c == '\r')
      console.keys.push_back(kw::kEnter);
    else if (c == 27)
      console.keys.push_back(kw::kEsc);
    else if (c == 8)
      console.keys.push_back(kw::kBackspace);
    else
      console.keys.push_back(kw::printable(c));
  }
  return *this;
}

TestMachine& TestMachine::press(Key k, int times) {
  for (int i = 0; i < times; ++i) console.keys.push_back(k);
  return *this;
}

common::Session TestMachine::session(common::ModuleTraits traits) {
  return common::Session(*machine, state, launcher_, traits);
}

Outcome TestMachine::run(const std::string& module) {
  const modules::ModuleEntry* entry = modules::findModule(module);
  if (!entry) throw std::runtime_error("no module " + module);
  Outcome out;
  common::Session s(*machine, state, launcher_, entry->traits);
  try {
    entry->run(s);
    out.kind = Outcome::Kind::Returned;
  } catch (const KeysExhausted&) {
    out.kind = Outcome::Kind::KeysRanOut;
  } catch (ModuleStarted& started) {
    out.kind = Outcome::Kind::StartedModule;
    out.module = started.name;
    // The next run() starts from the state handed over, and the copy into `out` below picks it up
    // as well.
    state = started.state;
  } catch (const ProgramRan& ran) {
    out.kind = Outcome::Kind::RanProgram;
    out.module = ran.name;
  } catch (const SystemExited&) {
    out.kind = Outcome::Kind::ExitedToSystem;
  } catch (const EndedBySignal&) {
    out.kind = Outcome::Kind::EndedBySignal;
    // A later run starts on a terminal that is there again.
    console.hangUpSignal = console.endSignal = 0;
    // The screen is copied before emplace destroys the old machine, then put back, so a test can
    // still read what was shown when the signal came.
    platform::VideoMemory video = machine->video();
    machine.emplace(folder, config, console);
    machine->video() = video;
  }
  out.state = state;
  return out;
}

Outcome TestMachine::runChain(const std::string& module, std::vector<std::string>* started,
                              int maxModules) {
  std::string next = module;
  Outcome out;
  // The limit stops modules that start each other for ever; on reaching it, the last outcome is
  // still StartedModule. A name the module list does not know also ends the chain, and appears in
  // the outcome but not in `started`.
  for (int i = 0; i < maxModules; ++i) {
    if (started) started->push_back(next);
    out = run(next);
    if (out.kind != Outcome::Kind::StartedModule || !modules::findModule(out.module)) break;
    next = out.module;
  }
  return out;
}

// Rows and columns count from 1, and cells past the right edge are left out: on 80 columns,
// text(1, 78, 10) gives three cells. The UTF-8 result can have more bytes than cells.
std::string TestMachine::text(int r, int c, int n) const {
  std::string bytes;
  for (int i = 0; i < n && c + i <= platform::kColumns; ++i) bytes += char(ch(r, c + i));
  return platform::cp437::toUtf8(bytes);
}

std::string TestMachine::row(int r) const { return text(r, 1, platform::kColumns); }

std::string TestMachine::screen() const {
  std::string out;
  for (int r = 1; r <= platform::kRows; ++r) out += row(r) + "\n";
  return out;
}

std::uint8_t TestMachine::attr(int r, int c) const { return machine->video().attribute(r, c); }
std::uint8_t TestMachine::ch(int r, int c) const { return machine->video().character(r, c); }

fs::path TestMachine::drive(char letter) const { return folder / std::string(1, letter); }

// Writes straight to the host folder, while readFile() and exists() go through the machine's
// drives.
void TestMachine::writeFile(char d, const std::string& name, const std::string& bytes) {
  std::ofstream(drive(d) / name, std::ios::binary) << bytes;
}

std::string TestMachine::readFile(char d, const std::string& name) const {
  std::string out;
  if (machine->drives().readFile(d, name, out) != platform::kOk)
    throw std::runtime_error("no file " + name + " on drive " + std::string(1, d));
  return out;
}

bool TestMachine::exists(char d, const std::string& name) const {
  return machine->drives().probe(d, name) == platform::kOk;
}

// A port that was never printed to reads as an empty string.
std::string TestMachine::printed(int port) const {
  std::ifstream in(folder / ("LPT" + std::to_string(port) + ".PRN"), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void TestMachine::removeModule(const std::string& name) {
  std::error_code ec;
  fs::remove(drive('A') / (name + ".mdl"), ec);
}

}  // namespace testing_support
