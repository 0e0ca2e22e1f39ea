#include "platform/terminal.h"

#include "platform/enlarge_request.h"

#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <signal.h>
#include <strings.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/key_decoder.h"
#include "platform/terminal_renderer.h"
#include "platform/terminfo.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// What the signal handlers use, prepared beforehand: they may call only
// async-signal-safe functions.
struct SignalShared {
  volatile sig_atomic_t active = 0;  // the terminal is in the suite's state
  volatile sig_atomic_t resized = 0;
  volatile sig_atomic_t continued = 0;
  volatile sig_atomic_t endSignal = 0;  // a hang-up or SIGTERM asked to end
  int wakeRead = -1;  // a pipe that wakes the key wait on a signal
  int wakeWrite = -1;
  termios original{};
  char restore[512] = {};
  std::size_t restoreLength = 0;
};
SignalShared g;

void writeUnchecked(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return;
    p += w;
    n -= std::size_t(w);
  }
}

// The terminal as it was before the suite, from within a signal handler.
void giveBack() {
  if (!g.active) return;
  writeUnchecked(STDOUT_FILENO, g.restore, g.restoreLength);
  ::tcsetattr(STDIN_FILENO, TCSANOW, &g.original);
}

void wakeKeyWait() {
  if (g.wakeWrite >= 0) {
    char b = 1;
    if (::write(g.wakeWrite, &b, 1) < 0) {
      // the pipe is full: a wake-up is pending anyway
    }
  }
}

// A hang-up, SIGTERM or SIGINT: the module ends at its next key wait, after
// saving what leaving its screen would save. A second one ends it at once
// (files are replaced atomically, so that loses no file).
void onEnd(int signal) {
  int saved = errno;
  if (g.endSignal != 0) {
    // A hang-up reaches the process more than once (from the terminal, then
    // again when its shell ends), and a shutdown's SIGTERM may follow it:
    // the saves under way finish. Only a second interrupt ends at once.
    if (signal != SIGINT) {
      errno = saved;
      return;
    }
    giveBack();
    ::_exit(128 + signal);
  }
  g.endSignal = signal;
  wakeKeyWait();
  errno = saved;
}

// A crash still gives the terminal back before the signal does its work.
void onCrash(int signal) {
  giveBack();
  ::raise(signal);  // the handler was reset: the signal ends the process as usual
}

void onStop(int) {
  int saved = errno;
  giveBack();
  ::raise(SIGSTOP);
  errno = saved;
}

void onWake(int signal) {
  int saved = errno;
  if (signal == SIGWINCH)
    g.resized = 1;
  else
    g.continued = 1;
  wakeKeyWait();
  errno = saved;
}

void makeWakePipe() {
  if (g.wakeRead >= 0) return;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  // Kept clear of descriptor 3, which carries the hand-over at a module change.
  int r = ::fcntl(fds[0], F_DUPFD_CLOEXEC, 10);
  int w = ::fcntl(fds[1], F_DUPFD_CLOEXEC, 10);
  ::close(fds[0]);
  ::close(fds[1]);
  if (r < 0 || w < 0) {
    if (r >= 0) ::close(r);
    if (w >= 0) ::close(w);
    return;
  }
  g.wakeRead = r;
  g.wakeWrite = w;
}

void installHandlers() {
  struct Handler {
    int signal;
    void (*handler)(int);
    bool once;  // a crash: the signal goes on to end the process
  };
  const Handler handlers[] = {
      {SIGHUP, onEnd, false},      {SIGTERM, onEnd, false},       {SIGINT, onEnd, false},
      {SIGTSTP, onStop, false},    {SIGWINCH, onWake, false},     {SIGCONT, onWake, false},
      {SIGABRT, onCrash, true},    {SIGSEGV, onCrash, true},      {SIGBUS, onCrash, true},
      {SIGFPE, onCrash, true},     {SIGILL, onCrash, true},
  };
  for (const Handler& h : handlers) {
    struct sigaction sa{};
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = h.handler;
    sa.sa_flags = h.once ? int(SA_RESETHAND) : SA_RESTART;
    ::sigaction(h.signal, &sa, nullptr);
  }
}

// Whether the terminal takes UTF-8. With no locale set at all the C locale
// says ASCII, but the terminals of today are UTF-8; a locale chosen with
// another character set gets the ASCII stand-ins.
bool utf8Locale() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
  };
  if (!set("LC_ALL") && !set("LC_CTYPE") && !set("LANG")) return true;
  locale_t loc = ::newlocale(LC_CTYPE_MASK, "", locale_t(nullptr));
  if (loc == locale_t(nullptr)) return false;
  const char* codeset = ::nl_langinfo_l(CODESET, loc);
  bool utf8 = codeset && (::strcasecmp(codeset, "UTF-8") == 0 || ::strcasecmp(codeset, "utf8") == 0);
  ::freelocale(loc);
  return utf8;
}

// A terminal state people can type a command in.
termios saneFrom(termios t) {
  t.c_lflag |= ECHO | ECHOE | ECHOK | ICANON | ISIG | IEXTEN;
  t.c_iflag |= ICRNL | BRKINT;
  t.c_iflag &= ~(INLCR | IGNCR);
  t.c_oflag |= OPOST | ONLCR;
  return t;
}

class RealTerminal final : public TerminalConsole {
 public:
  RealTerminal(TerminalCapabilities caps, const MachineConfig& config, bool unicode,
               const termios& original)
      : caps_(std::move(caps)),
        renderer_(caps_, RenderOptions{unicode, config.display == MachineConfig::Display::Mono ||
                                                    caps_.colours < 8}),
        decoder_(caps_.keys),
        sound_(config.sound),
        original_(original),
        raw_(original) {
    ::cfmakeraw(&raw_);
    raw_.c_cc[VMIN] = 1;
    raw_.c_cc[VTIME] = 0;
    // Auto margins would scroll the screen when the last cell is written.
    useRmam_ = caps_.autoMargins && !caps_.eatNewlineGlitch && !caps_.rmam.empty();
  }
  ~RealTerminal() override {
    if (active_) restore(false);
  }

  void takeOver(const TerminalSession& session) {
    makeWakePipe();
    g.original = original_;
    std::string restoreBytes = leaveSequence();
    g.restoreLength = std::min(restoreBytes.size(), sizeof g.restore);
    std::memcpy(g.restore, restoreBytes.data(), g.restoreLength);
    installHandlers();
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw_);
    active_ = true;
    g.active = 1;
    if (!session.active) {
      send(enterSequence());
      renderer_.invalidate();
    } else if (session.shownKnown) {
      renderer_.assume(session.shown);
    } else {
      renderer_.invalidate();
    }
  }

  void show(const VideoMemory& video) override {
    // pause() has no image of its own: it shows the last one.
    lastVideo_ = &video;
    noteSignals();
    if (!active_ || !largeEnough()) return;
    send(renderer_.frame(video));
  }

  Key waitKey(const VideoMemory& video) override {
    for (;;) {
      if (g.endSignal) return Key{};
      show(video);
      if (g.endSignal) return Key{};
      if (!tooSmall_)
        if (std::optional<Key> k = decoder_.next(Clock::now()))
          return prefix_.give(*k, decoder_.arrival(), video);
      int timeout = -1;
      if (std::optional<Clock::time_point> d = decoder_.deadline()) {
        auto wait = std::chrono::ceil<std::chrono::milliseconds>(*d - Clock::now()).count();
        timeout = int(std::max<decltype(wait)>(wait, 0));
      }
      readInput(timeout);
    }
  }

  std::optional<Key> pollKey(const VideoMemory& video) override {
    show(video);
    while (readInput(0)) {
    }
    if (tooSmall_) return std::nullopt;
    std::optional<Key> k = decoder_.next(Clock::now());
    if (k) k = prefix_.give(*k, decoder_.arrival(), video);
    return k;
  }

  void flushTypeAhead() override {
    ::tcflush(STDIN_FILENO, TCIFLUSH);
    decoder_.clear();
    prefix_.clear();
  }

  void tone(int, double) override {
    if (sound_) send(caps_.bel.empty() ? std::string("\a") : caps_.bel);
  }

  void pause(int milliseconds) override {
    if (lastVideo_) show(*lastVideo_);
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }

  int colours() const override { return caps_.colours; }

  int endRequested() const override { return g.endSignal; }

  [[noreturn]] void endForSignal(int signal) override {
    // A terminal that still exists gets its state back; one that stopped
    // reading must not keep the process from ending.
    ::alarm(2);
    if (active_ && !gone_) {
      std::string out = caps_.sgr0 + caps_.clear + leaveSequence();
      writeUnchecked(STDOUT_FILENO, out.data(), out.size());
      ::tcsetattr(STDIN_FILENO, TCSANOW, &original_);
    }
    active_ = false;
    g.active = 0;
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    ::_exit(128 + signal);
  }

  TerminalSession handOver() override {
    TerminalSession s;
    s.active = active_;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&original_);
    s.original.assign(bytes, bytes + sizeof original_);
    s.shownKnown = active_ && renderer_.known() && !tooSmall_;
    if (s.shownKnown) s.shown = renderer_.shown();
    return s;
  }

  void restore(bool clearScreen) override {
    if (!active_) return;
    std::string out;
    if (clearScreen) out += caps_.sgr0 + caps_.clear;
    out += leaveSequence();
    send(out);
    ::tcsetattr(STDIN_FILENO, TCSADRAIN, &original_);
    active_ = false;
    g.active = 0;
  }

  void resume() override {
    if (active_) return;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw_);
    active_ = true;
    g.active = 1;
    send(enterSequence());
    VideoMemory image = renderer_.shown();
    renderer_.invalidate();
    show(lastVideo_ ? *lastVideo_ : image);
  }

 private:
  std::string enterSequence() const {
    return caps_.smcup + caps_.smkx + (useRmam_ ? caps_.rmam : std::string());
  }
  std::string leaveSequence() const {
    return caps_.sgr0 + caps_.cnorm + caps_.rmkx + (useRmam_ ? caps_.smam : std::string()) +
           caps_.rmcup;
  }

  // Resizes and a return from a stop: the terminal may show anything now.
  void noteSignals() {
    if (g.continued) {
      g.continued = 0;
      if (active_) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &raw_);
        send(enterSequence());
        renderer_.invalidate();
      }
    }
    if (g.resized) {
      g.resized = 0;
      renderer_.invalidate();
    }
  }

  // Shows the request to enlarge a terminal below 80 x 25; false while so.
  bool largeEnough() {
    winsize ws{};
    bool fits = ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 ||
                ws.ws_col == 0 || (ws.ws_row >= kRows && ws.ws_col >= kColumns);
    if (fits) {
      if (tooSmall_) renderer_.invalidate();
      tooSmall_ = false;
      return true;
    }
    if (!tooSmall_ || ws.ws_row != smallRows_ || ws.ws_col != smallColumns_) {
      std::string text = caps_.sgr0 + caps_.clear;
      std::vector<std::string> lines = enlargeRequest(ws.ws_row, ws.ws_col);
      for (std::size_t i = 0; i < lines.size(); ++i) text += caps_.moveTo(int(i) + 1, 1) + lines[i];
      send(text);
      renderer_.invalidate();
      decoder_.clear();
      smallRows_ = ws.ws_row;
      smallColumns_ = ws.ws_col;
    }
    tooSmall_ = true;
    return false;
  }

  // Waits up to `timeout` ms (-1: no limit) for input or a signal; true
  // when bytes were read.
  bool readInput(int timeout) {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {g.wakeRead, POLLIN, 0}};
    int n = ::poll(fds, g.wakeRead >= 0 ? 2 : 1, timeout);
    if (n <= 0) return false;
    if (g.wakeRead >= 0 && (fds[1].revents & POLLIN)) {
      char drain[64];
      while (::read(g.wakeRead, drain, sizeof drain) > 0) {
      }
    }
    if (fds[0].revents & POLLNVAL) {
      terminalGone();
      return false;
    }
    if (!(fds[0].revents & (POLLIN | POLLHUP | POLLERR))) return false;
    char buffer[512];
    ssize_t r = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (r < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    if (r <= 0) {  // end of input or EIO: the terminal was closed
      terminalGone();
      return false;
    }
    // Keys typed while the terminal is too small are dropped.
    if (!tooSmall_) decoder_.feed(std::string_view(buffer, std::size_t(r)), Clock::now());
    return true;
  }

  // The terminal was closed: as a hang-up, and nothing more is sent to it.
  void terminalGone() {
    gone_ = true;
    if (g.endSignal == 0) g.endSignal = SIGHUP;
  }

  // One write per frame.
  void send(const std::string& bytes) {
    if (gone_) return;
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
      ssize_t w = ::write(STDOUT_FILENO, p, left);
      if (w < 0 && errno == EINTR) continue;
      if (w < 0 && errno == EAGAIN) {
        if (g.endSignal) return;
        pollfd out{STDOUT_FILENO, POLLOUT, 0};
        ::poll(&out, 1, 100);
        continue;
      }
      if (w <= 0) {
        terminalGone();
        return;
      }
      p += w;
      left -= std::size_t(w);
    }
  }

  TerminalCapabilities caps_;
  TerminalRenderer renderer_;
  KeyDecoder decoder_;
  EscapePrefix prefix_;
  bool sound_;
  termios original_;
  termios raw_;
  bool useRmam_ = false;
  bool active_ = false;
  bool gone_ = false;
  bool tooSmall_ = false;
  unsigned short smallRows_ = 0;
  unsigned short smallColumns_ = 0;
  const VideoMemory* lastVideo_ = nullptr;
};

}  // namespace

TerminalConsole::~TerminalConsole() = default;

std::unique_ptr<TerminalConsole> TerminalConsole::open(const MachineConfig& config,
                                                       const TerminalSession& session,
                                                       std::string& error) {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    error = "standard input and output must be a terminal";
    return nullptr;
  }
  termios current{};
  if (::tcgetattr(STDIN_FILENO, &current) != 0) {
    error = std::string("cannot read the terminal's settings: ") + std::strerror(errno);
    return nullptr;
  }
  const char* term = std::getenv("TERM");
  TerminalCapabilities caps;
  if (!loadCapabilities(term ? term : "", STDOUT_FILENO, caps, error)) return nullptr;
  if (caps.cup.empty()) {
    error = "the terminal type " + caps.name + " cannot place the cursor";
    return nullptr;
  }
  termios original = current;
  if (session.active) {
    if (session.original.size() == sizeof original)
      std::memcpy(&original, session.original.data(), sizeof original);
    else
      original = saneFrom(current);
  }
  auto console = std::make_unique<RealTerminal>(std::move(caps), config, utf8Locale(), original);
  console->takeOver(session);
  return console;
}

void resetTerminalForMessage() {
  if (!::isatty(STDIN_FILENO)) return;
  termios t{};
  if (::tcgetattr(STDIN_FILENO, &t) != 0) return;
  // A terminal in canonical mode was not left in the suite's state.
  if (t.c_lflag & ICANON) return;
  termios sane = saneFrom(t);
  ::tcsetattr(STDIN_FILENO, TCSANOW, &sane);
  if (!::isatty(STDOUT_FILENO)) return;
  const char* term = std::getenv("TERM");
  TerminalCapabilities caps;
  std::string error;
  if (!loadCapabilities(term ? term : "", STDOUT_FILENO, caps, error)) return;
  std::string out = caps.rmcup + caps.cnorm + caps.sgr0 + caps.rmkx;
  writeUnchecked(STDOUT_FILENO, out.data(), out.size());
}

}  // namespace platform
