// The F7 calculator: four functions and a power, evaluated left to right in
// single precision, with a memory that travels in the shared state.
#include <cctype>
#include <cmath>
#include <limits>

#include "core/basic_number.h"
#include "common/box.h"
#include "common/keys.h"
#include "common/popups.h"

namespace common {

namespace {

// The frame takes kWidth by kHeight cells with its border, so the inside is two less each way; run
// saves and restores this same rectangle.
constexpr int kTop = 5;
constexpr int kLeft = 15;
constexpr int kWidth = 17;
constexpr int kHeight = 15;
constexpr int kDisplayWidth = 13;

const std::string kError = "* E R R O R *";

// Key numbers of the keypad.
constexpr int kClearEntry = 11;
constexpr int kClearAll = 12;
constexpr int kMemoryStore = 14;
constexpr int kMemoryRecall = 15;
constexpr int kPower = 16;
constexpr int kEquals = 21;
constexpr int kPoint = 22;
constexpr int kChangeSign = 23;

// The results run from kPower up to just before kEquals, the range unlatch redraws. Any character
// not listed counts as minus, so callers pass only the five operators.
int operatorKey(char op) {
  switch (op) {
    case '^': return 16;
    case '/': return 17;
    case '*': return 18;
    case '+': return 19;
    default: return 20;  // '-'
  }
}

// Text over 13 characters loses its end, which also keeps the blank count from going below zero. A
// two-character text comes back behind 11 blanks.
std::string rightAligned(const std::string& text) {
  const std::string cut = text.substr(0, kDisplayWidth);
  return std::string(std::size_t(kDisplayWidth) - cut.size(), ' ') + cut;
}

// Characters from the first digit or point to the end of the 13.
int digitCountOf(const std::string& text) {
  // A leading minus is not counted: in a display ending in -12.5 the 1 stands at index 9, which
  // gives 4.
  for (std::size_t i = 0; i < text.size() && i < std::size_t(kDisplayWidth); ++i)
    if (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')
      return kDisplayWidth - int(i);
  return 0;
}

// A value beyond single precision is held at the largest float with its sign, so that no infinity
// enters compute as an operand.
float valueOf(const std::string& text) {
  const double v = core::basicValue(text);
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
    return std::copysign(std::numeric_limits<float>::max(), float(v));
  return float(v);
}

// Keeps the entry as text in display_ and parses it when an operation needs a number. The first
// operator moves the display to first_ and waits in pending_; the next operator or equals computes
// with the display as second operand.
class Calculator {
 public:
  explicit Calculator(Session& s) : s_(s) {}

  void run() {
    std::string saved;
    // Taken before anything is drawn, because this copy is what goes back to the screen on Esc.
    s_.screen.copyScreenRect(0, saved, kTop, kLeft, kWidth, kHeight);
    drawFrame();
    start();
    // Keys typed before the calculator opened are stale; every key typed
    // at it counts, however fast they come.
    s_.keyboard.flush();
    for (;;) {
      const Key k = s_.keyboard.readKeyPrinting();
      if (key::isEsc(k)) break;
      if (key::isEnter(k)) {
        equals();
        continue;
      }
      if (!key::isOneOf(k, ":;CcEemMrR^/*+-.=1234567890")) continue;
      press(key::charOf(k));
    }
    // The text leaves as it stands, with no waiting operation carried out: 2 + 3 and then Esc
    // hands over the 3. Field editing inserts it on F10.
    s_.state.calcResult = display_;
    s_.screen.copyScreenRect(1, saved, kTop, kLeft, kWidth, kHeight);
    s_.screen.setNormalColors();
  }

 private:
  void drawFrame() {
    s_.screen.color(14, 0);
    drawBox(s_.screen, kTop, kLeft, kWidth - 2, kHeight - 2);
    s_.screen.setNormalColors();
  }

  // The display and the keypad as at opening (also after clear all).
  void start() {
    s_.screen.setAlertColors();
    // The blanks and the 0 fill the 15 columns inside the frame. The 0 lands in column kLeft + 14,
    // where showDisplay puts its last character.
    s_.screen.printAt(kTop + 1, kLeft + 1, std::string(13, ' ') + "0 ");
    for (int n = 1; n <= 23; ++n) drawKey(n, false);
    if (core::basicValue(s_.state.calcMemory) != 0) drawKey(kMemoryStore, true);
    s_.screen.setNormalColors();
    pending_ = '=';
    digitCount_ = 0;
    hasPoint_ = false;
    display_ = std::string(kDisplayWidth, ' ');
  }

  void drawKey(int number, bool lit) {
    const core::CalcKey& k = s_.state.key(number);
    if (lit)
      s_.screen.color(1, 15);
    else
      s_.screen.setKeyLineColors();
    s_.screen.printAt(kTop + k.rowOffset, kLeft + k.columnOffset, k.label);
    s_.screen.setNormalColors();
  }

  void flash(int number) {
    drawKey(number, true);
    s_.machine.tone(525, 0.1);
    drawKey(number, false);
  }

  // Unlike flash this leaves the key lit: an operator until unlatch, the memory key until start
  // redraws the keypad.
  void latch(int number) {
    drawKey(number, true);
    s_.machine.tone(325, 0.5);
  }

  // Redraws every operator and equals, so no caller has to know which one was lit.
  void unlatch() {
    for (int n = kPower; n <= kEquals; ++n) drawKey(n, false);
  }

  void showDisplay() {
    s_.screen.setAlertColors();
    const std::string& d = display_;
    s_.screen.printAt(kTop + 1, kLeft + 2, d.size() > 13 ? d.substr(d.size() - 13) : d);
    s_.screen.setNormalColors();
  }

  void press(char c) {
    // The digits 0 to 9 are keys 1 to 10.
    if (c >= '0' && c <= '9') return digit(c, c - '0' + 1);
    switch (c) {
      case '.': return point();
      case 'M': case 'm': return memoryStore();
      case 'R': case 'r': return memoryRecall();
      case 'C': case 'c': return clearAll();
      case ':': case ';': return changeSign();
      case 'E': case 'e': return clearEntry();
      case '=': return equals();
      // The filter in run leaves only ^ / * + and - for this case, which operatorKey relies on.
      default: return operate(c);
    }
  }

  bool canGrow() const {
    // Once an exponent is shown, a further digit would change the exponent instead of the number,
    // so the entry is closed.
    return digitCount_ < kDisplayWidth && display_.find('E') == std::string::npos;
  }

  void shiftIn(char c) {
    const std::string tail = display_.size() > 12 ? display_.substr(display_.size() - 12) : display_;
    display_ = tail + c;
    ++digitCount_;
  }

  void digit(char c, int number) {
    if (startNew_) {
      flash(number);
      digitCount_ = 1;
      hasPoint_ = false;
      display_ = std::string(12, ' ') + c;
      startNew_ = false;
    } else {
      // The sign is not in digitCount_, so a minus in first place with 12 digits behind it still
      // passes canGrow. Shifting would push the minus out and make the value positive.
      if (!canGrow() || (!display_.empty() && display_[0] == '-')) return;
      flash(number);
      shiftIn(c);
    }
    showDisplay();
  }

  void point() {
    if (startNew_) {
      flash(kPoint);
      digitCount_ = 1;
      display_ = std::string(12, ' ') + ".";
      hasPoint_ = true;
      startNew_ = false;
    } else {
      if (hasPoint_ || !canGrow()) return;
      flash(kPoint);
      shiftIn('.');
      hasPoint_ = true;
    }
    showDisplay();
  }

  void memoryStore() {
    latch(kMemoryStore);
    core::SharedState& st = s_.state;
    st.calcMemory = display_;
    st.calcMemoryDigits = std::int16_t(digitCount_);
    st.calcMemoryHasPoint = std::int16_t(hasPoint_ ? 1 : 0);
    // A blank display, as clearEntry leaves it, is stored as a visible 0, so that a recall doesn't
    // show an empty field.
    if (core::basicValue(st.calcMemory) == 0) st.calcMemory = std::string(12, ' ') + "0";
  }

  void memoryRecall() {
    flash(kMemoryRecall);
    // startNew_ stays as it was: after an operator the recalled value serves as second operand,
    // and a digit typed next replaces it.
    display_ = s_.state.calcMemory;
    digitCount_ = s_.state.calcMemoryDigits;
    hasPoint_ = s_.state.calcMemoryHasPoint != 0;
    showDisplay();
  }

  void clearAll() {
    flash(kClearAll);
    // The memory must be zero before start runs, as start lights the memory key again for any
    // other value.
    s_.state.calcMemory = std::string(12, ' ') + "0";
    s_.state.calcMemoryDigits = 0;
    s_.state.calcMemoryHasPoint = 0;
    start();
  }

  void changeSign() {
    flash(kChangeSign);
    display_ = rightAligned(core::basicNumber(-valueOf(display_)));
    digitCount_ = digitCountOf(display_);
    showDisplay();
  }

  // Drops only the entry; pending_ and first_ stay. 5 + 3, clear entry, 4 and equals gives 9.
  void clearEntry() {
    flash(kClearEntry);
    display_ = std::string(12, ' ');
    s_.screen.setAlertColors();
    s_.screen.printAt(kTop + 1, kLeft + 2, std::string(12, ' ') + "0 ");
    s_.screen.setNormalColors();
    digitCount_ = 0;
    hasPoint_ = false;
  }

  void operate(char op) {
    // With nothing waiting, the display becomes the first operand and no arithmetic is done yet.
    if (pending_ == '=') {
      latch(operatorKey(op));
      pending_ = op;
      first_ = valueOf(display_);
      startNew_ = true;
      digitCount_ = 0;
      hasPoint_ = false;
      return;
    }
    unlatch();
    latch(operatorKey(op));
    // Must run while pending_ still holds the earlier operator. This makes the order left to
    // right: 2 + 3 * 4 shows 5 at the second operator and 20 at equals.
    takeResult();
    pending_ = op;
  }

  void equals() {
    if (pending_ == '=') return;
    unlatch();
    latch(kEquals);
    takeResult();
    pending_ = '=';
    unlatch();
  }

  // The pending operation on the first operand and the display.
  void takeResult() {
    // The operand is read before the result overwrites display_. The result then becomes first_
    // for a chained operator; after an error that is 0.
    second_ = valueOf(display_);
    display_ = compute();
    showDisplay();
    first_ = value_;
    startNew_ = true;
    digitCount_ = digitCountOf(display_);
    hasPoint_ = display_.find('.') != std::string::npos;
  }

  std::string compute() {
    value_ = 0;
    // The sum is tested in double precision, and this case returns the error text without going
    // through the trap.
    if (pending_ == '+' && double(first_) + double(second_) >= 1e30) return kError;
    platform::DosError failure = platform::kOk;
    float result = 0;
    switch (pending_) {
      case '+': result = first_ + second_; break;
      case '-': result = first_ - second_; break;
      case '*': result = first_ * second_; break;
      case '/':
        // Caught beforehand, since the float division would give an infinity and be reported as
        // overflow below. Zero to a negative power is caught for the same reason.
        if (second_ == 0) failure = platform::kDivisionByZero;
        else result = first_ / second_;
        break;
      default:  // '^'
        if (first_ == 0 && second_ < 0) failure = platform::kDivisionByZero;
        else result = std::pow(first_, second_);
        break;
    }
    // A root of a negative number is an illegal function call, which the
    // error table does not list.
    if (failure == platform::kOk && std::isnan(result)) failure = platform::kIllegalFunctionCall;
    if (failure == platform::kOk && std::isinf(result)) failure = platform::kOverflow;
    if (!s_.trap.check(failure)) return kError;
    value_ = result;
    return rightAligned(core::basicNumber(result));
  }

  Session& s_;
  std::string display_;
  // An equals sign here means that no operation waits.
  char pending_ = '=';
  float first_ = 0;
  float second_ = 0;
  float value_ = 0;
  int digitCount_ = 0;
  bool hasPoint_ = false;
  // When set, the next digit or point replaces the display instead of extending it.
  bool startNew_ = false;
};

}  // namespace

void openCalculator(Session& s) { Calculator(s).run(); }

}  // namespace common
