/*
 * Runs terminal bytes, key texts and UTF-8 strings through the platform's key code and compares
 * the results with expected ones. The decoder tests hand bytes with made-up arrival times to
 * decode(), which feeds everything first and then drains the keys at one chosen moment, so
 * timeouts are tested without waiting. Key lists are compared as the text show() builds, which
 * keeps a failure readable. The later tests give EscapePrefix keys with a time and a screen, and
 * check the code page 437 conversion. Decoder and prefix carry state between calls, so every table
 * row starts a new one.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include "tests/support/key_names.h"

namespace {

using platform::KeyDecoder;
using platform::Key;
namespace kw = platform::keys;
using std::chrono::milliseconds;

// The bytes of one read and when it arrived, in milliseconds after the base time in decode(). A
// row that leaves atMs out arrives at 0.
struct Chunk {
  std::string bytes;
  int atMs = 0;
};

// A row with readAtMs 0 demands its keys at the very moment the bytes arrive, so it also proves
// that the decoder does not wait for a timeout there.
struct Case {
  const char* what;
  std::vector<Chunk> input;
  int readAtMs;  // when the keys are asked for
  std::vector<Key> keys;
};

// No key is taken between the chunks, so the decoder has to see a pause from the arrival times
// alone: with Esc at 0 and "[A" at 40 it must split them even though next() is first called at 41.
std::vector<Key> decode(KeyDecoder& d, const std::vector<Chunk>& input, int readAtMs) {
  const auto t0 = KeyDecoder::Clock::time_point{} + std::chrono::hours(1);
  for (const Chunk& c : input) d.feed(c.bytes, t0 + milliseconds(c.atMs));
  // The loop stops at the first empty answer; a sequence that is still waiting then stays in the
  // decoder and is missing from the result.
  std::vector<Key> out;
  while (std::optional<Key> k = d.next(t0 + milliseconds(readAtMs))) out.push_back(*k);
  return out;
}

std::string show(const std::vector<Key>& keys) {
  std::string s;
  for (Key k : keys) s += platform::keyName(k) + ' ';
  return s;
}

// The parameter is unsigned so that codes above 0x7F, such as 0xC4 for a box line, do not turn
// negative on the way.
Key ch(unsigned char c) { return kw::printable(c); }

TEST(KeyDecoder, TurnsTerminalBytesIntoPcKeys) {
  // Literals are split, as in "\x1b" "1", because a hex escape takes in every hex digit that
  // follows it. The row with a zero byte passes the length 5, since the string would otherwise end
  // at that byte. Pieces of a sequence belong together while they follow closely: F5 sent at 0, 5,
  // 10 and 15 ms is one key. On a timeout Esc and a bare bracket come out as typed keys, but a
  // sequence that already has its digits, "\x1b[15", is dropped without a key.
  const Case cases[] = {
      {"Enter as CR or LF", {{"\r\n"}}, 0, {kw::kEnter, kw::kEnter}},
      {"Backspace as DEL or BS, Tab", {{"\x7f\x08\t"}}, 0, {kw::kBackspace, kw::kBackspace, kw::kTab}},
      {"Shift+Tab", {{"\x1b[Z"}}, 0, {kw::kShiftTab}},
      {"plain text", {{"Ab 1"}}, 0, {ch('A'), ch('b'), ch(' '), ch('1')}},
      {"cursor keys, normal and application mode",
       {{"\x1b[A\x1bOB\x1b[C\x1bOD"}}, 0, {kw::kUp, kw::kDown, kw::kRight, kw::kLeft}},
      {"Home End Ins Del, VT220 style", {{"\x1b[1~\x1b[4~\x1b[2~\x1b[3~"}}, 0,
       {kw::kHome, kw::kEnd, kw::kIns, kw::kDel}},
      {"Home End, xterm and rxvt", {{"\x1b[H\x1bOF\x1b[7~\x1b[8~"}}, 0,
       {kw::kHome, kw::kEnd, kw::kHome, kw::kEnd}},
      {"Page Up and Page Down", {{"\x1b[5~\x1b[6~"}}, 0, {kw::kPageUp, kw::kPageDown}},
      {"F1 F4 F5 F10, xterm", {{"\x1bOP\x1bOS\x1b[15~\x1b[21~"}}, 0,
       {kw::kF1, kw::functionKey(4), kw::functionKey(5), kw::kF10}},
      {"F1 F5, Linux console; F2 rxvt", {{"\x1b[[A\x1b[[E\x1b[12~"}}, 0,
       {kw::kF1, kw::functionKey(5), kw::functionKey(2)}},
      {"keypad Enter and digits in application mode", {{"\x1bOM\x1bOq\x1bOn"}}, 0,
       {kw::kEnter, ch('1'), ch('.')}},
      {"Alt+1, Alt+9, Alt+0 give F1, F9, F10", {{"\x1b" "1\x1b" "9\x1b" "0"}}, 0,
       {kw::kF1, kw::kF9, kw::kF10}},

      {"a lone Esc waits for its timeout", {{"\x1b"}}, 10, {}},
      {"a lone Esc is Esc after the timeout", {{"\x1b"}}, 30, {kw::kEsc}},
      {"Esc then a letter typed after it", {{"\x1bq"}}, 0, {kw::kEsc, ch('q')}},
      {"Esc pressed twice", {{"\x1b\x1b"}}, 30, {kw::kEsc, kw::kEsc}},
      {"a sequence arriving in pieces", {{"\x1b", 0}, {"[", 5}, {"1", 10}, {"5~", 15}}, 16,
       {kw::functionKey(5)}},
      {"Esc, and much later a bracket and a letter", {{"\x1b", 0}, {"[A", 40}}, 41,
       {kw::kEsc, ch('['), ch('A')}},
      {"Esc bracket timing out", {{"\x1b[", 0}}, 200, {kw::kEsc, ch('[')}},

      {"UTF-8 e acute", {{"\xc3\xa9"}}, 0, {ch(0x82)}},
      {"box characters", {{"\xe2\x94\x80\xe2\x94\x82\xe2\x96\x88"}}, 0, {ch(0xC4), ch(0xB3), ch(0xDB)}},
      {"a UTF-8 character split across reads", {{"\xe2", 0}, {"\x94", 1}, {"\x80", 2}}, 2, {ch(0xC4)}},
      {"every code page character can be typed, 224 to 233 too",
       {{"\xce\xb1\xc3\x9f\xce\x98\xce\xa9\xe2\x8c\x82"}}, 0,  // alpha, sharp s, Theta, Omega, house
       {ch(0xE0), ch(0xE1), ch(0xE9), ch(0xEA), ch(0x7F)}},
      {"a character code page 437 lacks is ignored", {{"\xe2\x82\xac" "a"}}, 0, {ch('a')}},
      {"invalid UTF-8 is dropped", {{"\xff\x80\xc3(" "b"}}, 0, {ch('('), ch('b')}},
      {"half a character never arrives", {{"\xc3", 0}}, 200, {}},

      {"other control characters are ignored", {{std::string("\x01\x03\x1f\0x", 5)}}, 0, {ch('x')}},
      {"unknown CSI sequences are dropped whole", {{"\x1b[1;5A\x1b[99;3x" "a"}}, 0, {ch('a')}},
      {"unknown SS3 sequence dropped whole", {{"\x1bOz" "b"}}, 0, {ch('b')}},
      {"a sequence broken by a control byte", {{"\x1b[1\r"}}, 0, {kw::kEnter}},
      {"a sequence cut off never delivers stray text", {{"\x1b[15", 0}}, 200, {}},
      {"an endless sequence is dropped", {{"\x1b[" + std::string(40, '1') + "~z"}}, 0, {ch('z')}},
  };
  for (const Case& c : cases) {
    // Some rows end with an unfinished sequence or half a character, which would run into the next
    // row if the decoder were shared.
    KeyDecoder d;
    std::vector<Key> got = decode(d, c.input, c.readAtMs);
    EXPECT_EQ(show(got), show(c.keys)) << c.what;
  }
}

TEST(Key, EveryKeyComesBackFromItsText) {
  std::vector<Key> all;
  // Zero is left out because it begins the two-byte texts, such as "\0;" for F1. The loop variable
  // hides the helper ch() inside this loop; the checks further down use the helper again.
  for (int ch = 1; ch < 256; ++ch)
    if (ch != '\r' && ch != 0x1b && ch != '\b' && ch != '\t') all.push_back(Key::character(std::uint8_t(ch)));
  // Counting through the enum needs the names from Enter to F10 to have consecutive values. A name
  // added outside that span is not covered here.
  for (int n = int(Key::Name::Enter); n <= int(Key::Name::F10); ++n) all.push_back(Key(Key::Name(n)));
  for (const Key& k : all) {
    // text() and fromText() must be inverses: two keys sharing one text would fail here, as
    // fromText() can give back just one of them.
    EXPECT_EQ(Key::fromText(k.text()), k) << platform::keyName(k);
    EXPECT_FALSE(k.text().empty()) << platform::keyName(k);
  }
  // The explicit length keeps the leading zero byte, which would end a plain C string at once.
  EXPECT_EQ(Key::fromText(std::string("\0;", 2)), kw::kF1);
  // 0xE0 by itself is a character, not the first half of an extended key. A zero with an unknown
  // second byte, or two ordinary characters, gives the empty key.
  EXPECT_EQ(Key::fromText("\xE0"), ch(0xE0));
  EXPECT_TRUE(Key::fromText(std::string("\0z", 2)).none());
  EXPECT_TRUE(Key::fromText("ab").none());
}

TEST(KeyDecoder, EscIsReportedAtItsDeadlineNotLater) {
  KeyDecoder d;
  const auto t0 = KeyDecoder::Clock::now();
  d.feed(0x1b, t0);
  // The check has to stop the test, because the next lines dereference the optional.
  ASSERT_TRUE(d.deadline());
  EXPECT_LE(*d.deadline() - t0, milliseconds(30));
  // Asking one millisecond early must give nothing and must also leave the Esc in place for the
  // next call.
  EXPECT_FALSE(d.next(*d.deadline() - milliseconds(1)));
  // The deadline itself already counts as expired, so a caller that sleeps exactly until then gets
  // its key on the first try.
  EXPECT_EQ(d.next(*d.deadline()), kw::kEsc);
  EXPECT_FALSE(d.deadline());
}

TEST(KeyDecoder, ClearDropsKeysAndHalfSequences) {
  KeyDecoder d;
  const auto t0 = KeyDecoder::Clock::now();
  // Two finished keys and the start of a sequence are pending here. Had clear() kept the start,
  // the "5~" fed next would complete "\x1b[15~" and give F5 instead of two characters.
  d.feed("ab\x1b[1", t0);
  d.clear();
  d.feed("5~", t0);
  EXPECT_EQ(show(decode(d, {}, 0)), show({ch('5'), ch('~')}));
}

TEST(KeyDecoder, TheTerminalsOwnStringsWin) {
  // A terminal whose Ins sends what rxvt's Home does.
  KeyDecoder d({{"\x1b[7~", kw::kIns}, {"\x1b[5z", kw::kF6}});
  // The first sequence is Home by default and the second is unknown, so both show the given list
  // at work. Up is not in that list and still decodes, which shows that the list adds to the
  // built-in sequences and does not replace them.
  EXPECT_EQ(show(decode(d, {{"\x1b[7~\x1b[5z\x1b[A"}}, 0)), show({kw::kIns, kw::kF6, kw::kUp}));
}

TEST(KeyDecoder, DecodesEveryKeyTheTerminalDatabaseLists) {
  for (const char* term : {"xterm-256color", "xterm", "screen", "tmux-256color", "linux", "rxvt-unicode"}) {
    platform::TerminalCapabilities caps;
    std::string error;
    // Which terminals are checked depends on the machine; one without an entry is passed over.
    if (!platform::loadCapabilities(term, -1, caps, error)) continue;  // not installed here
    // A nearly empty list would let the loop below pass without checking much.
    EXPECT_GE(caps.keys.size(), 10u) << term;
    for (const platform::KeySequence& k : caps.keys) {
      // The decoder gets the whole list, not just the sequence under test, so an entry that is
      // hidden by another one or has to wait for more bytes fails at read time 0.
      KeyDecoder d(caps.keys);
      EXPECT_EQ(show(decode(d, {{k.bytes}}, 0)), show({k.key})) << term;
    }
  }
}

}  // namespace

namespace {

using platform::EscapePrefix;

// Esc then a digit by hand: the digit is the F-key only where the Esc left
// the screen as it was, within half a second, with no key between.
TEST(EscapePrefix, ADigitAfterAnEscThatDidNothingIsTheFunctionKey) {
  const auto t0 = EscapePrefix::Clock::time_point{} + std::chrono::hours(1);
  // These screens differ from the plain one by a single cell, by a hidden cursor's column, and by
  // a cursor that is both moved and visible.
  platform::VideoMemory same;
  platform::VideoMemory changed;
  changed.set(2, 3, 'X', 0x07);
  platform::VideoMemory cursorMoved;
  cursorMoved.cursor.column = 5;
  platform::VideoMemory cursorShown = cursorMoved;
  cursorShown.cursor.visible = true;
  // The screen is the one seen when the key is given. The pointer refers to the locals above,
  // which outlive the table.
  struct Step {
    Key key;
    int atMs;
    const platform::VideoMemory* screen;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<Key> given;
  };
  // give() returns one key for each key put in, so both lists of a row have the same length. The
  // time runs from the latest Esc: with Esc at 0 and 100, the 8 at 200 is 100 ms late and becomes
  // F8. A digit uses the Esc up, so a second 7 stays a 7.
  const Case cases[] = {
      {"Esc, 3 at human speed", {{kw::kEsc, 0, &same}, {ch('3'), 300, &same}}, {kw::kEsc, kw::functionKey(3)}},
      {"0 is F10", {{kw::kEsc, 0, &same}, {ch('0'), 100, &same}}, {kw::kEsc, kw::kF10}},
      {"Esc changed the screen", {{kw::kEsc, 0, &same}, {ch('3'), 300, &changed}}, {kw::kEsc, ch('3')}},
      {"or moved the cursor", {{kw::kEsc, 0, &cursorShown}, {ch('3'), 300, &same}}, {kw::kEsc, ch('3')}},
      {"a hidden cursor may go anywhere", {{kw::kEsc, 0, &same}, {ch('3'), 300, &cursorMoved}},
       {kw::kEsc, kw::functionKey(3)}},
      {"too late", {{kw::kEsc, 0, &same}, {ch('3'), 501, &same}}, {kw::kEsc, ch('3')}},
      {"a key between",
       {{kw::kEsc, 0, &same}, {ch('x'), 100, &same}, {ch('3'), 200, &same}},
       {kw::kEsc, ch('x'), ch('3')}},
      {"a digit without an Esc", {{ch('7'), 0, &same}}, {ch('7')}},
      {"once only", {{kw::kEsc, 0, &same}, {ch('7'), 100, &same}, {ch('7'), 200, &same}},
       {kw::kEsc, kw::kF7, ch('7')}},
      {"Esc twice, then a digit",
       {{kw::kEsc, 0, &same}, {kw::kEsc, 100, &same}, {ch('8'), 200, &same}},
       {kw::kEsc, kw::kEsc, kw::kF8}},
  };
  for (const Case& c : cases) {
    EscapePrefix prefix;
    std::vector<Key> given;
    for (const Step& s : c.steps) given.push_back(prefix.give(s.key, t0 + milliseconds(s.atMs), *s.screen));
    EXPECT_EQ(show(given), show(c.given)) << c.what;
  }
}

TEST(EscapePrefix, ADigitOfTheSameReadAsTheEscIsAltAndTheKeysCarryTheirArrival) {
  // Esc and a digit together are Alt+digit, decided by the decoder.
  KeyDecoder d;
  const auto t0 = KeyDecoder::Clock::time_point{} + std::chrono::hours(1);
  d.feed("\x1b" "5", t0);
  // The two bytes came in one read, so the function key is there at once, with no timeout to wait
  // for.
  EXPECT_EQ(d.next(t0), kw::functionKey(5));
  // A lone Esc is given at its timeout but arrived when it was typed.
  d.feed(0x1b, t0 + milliseconds(100));
  EXPECT_EQ(d.next(t0 + milliseconds(130)), kw::kEsc);
  // arrival() belongs to the key that next() gave last. It says 100, when the byte came, and not
  // 130, when the timeout let it out.
  EXPECT_EQ(d.arrival(), t0 + milliseconds(100));
  d.feed('4', t0 + milliseconds(400));
  // A digit 300 ms after the Esc leaves the decoder as a plain character; joining those two is the
  // work of EscapePrefix.
  EXPECT_EQ(d.next(t0 + milliseconds(400)), ch('4'));
  EXPECT_EQ(d.arrival(), t0 + milliseconds(400));
}

}  // namespace

namespace {

// The one UTF-8 decoder, as the diskette window uses it for host names.
TEST(Cp437, FromUtf8MarksWhatItCannotShow) {
  // The number of marks follows the broken bytes: a lead byte without its continuation gives one
  // and the "(" after it survives, "\xc0\xaf" gives one per byte, but the three bytes of a
  // surrogate give one together, as do the two of a character cut short.
  const std::pair<std::string, std::string> cases[] = {
      {"caf\xc3\xa9 2027", "caf\x82 2027"},
      {"\xce\xb1\xce\x98", "\xe0\xe9"},     // alpha, Theta
      {"\xe2\x82\xac", "?"},                // the euro sign: not in the code page
      {"a\xc3(b", "a?(b"},                  // a character broken off; the byte counts
      {"\xc0\xaf", "??"},                   // no lead byte, a stray continuation
      {"\xed\xa0\x80", "?"},                // a surrogate
      {"x\xe2\x94", "x?"},                  // cut short at the end
  };
  for (const auto& [utf8, shown] : cases)
    EXPECT_EQ(platform::cp437::fromUtf8(utf8, '?'), shown) << utf8;
  // isUtf8() judges the form alone: the four-byte character passes although code page 437 has no
  // place for it, and so does the empty string.
  for (const char* good : {"", "plain", "caf\xc3\xa9", "\xf0\x9f\x92\xb6"})
    EXPECT_TRUE(platform::cp437::isUtf8(good)) << good;
  for (const char* bad : {"\xc3(", "\xc0\xaf", "\xed\xa0\x80", "x\xe2\x94", "\xff"})
    EXPECT_FALSE(platform::cp437::isUtf8(bad)) << bad;
  std::size_t at = 1;
  // The alpha takes bytes 1 and 2, so the position moves from 1 to 3, onto the "b".
  EXPECT_EQ(platform::cp437::nextUtf8("a\xce\xb1" "b", at), char32_t(0x3B1));
  EXPECT_EQ(at, 3u);
  // On a broken character the position stays where it was, so a loop over nextUtf8() must step on
  // by itself or it never ends.
  EXPECT_EQ(platform::cp437::nextUtf8("a\xce", at = 1), std::nullopt);
  EXPECT_EQ(at, 1u);
  // Every character of the code page comes back from its UTF-8 form.
  for (int ch = 32; ch < 256; ++ch) {
    std::string utf8;
    platform::cp437::appendUtf8(utf8, platform::cp437::toUnicode(std::uint8_t(ch)));
    // The way runs from the code to Unicode, to UTF-8 and back. A code whose Unicode value mapped
    // back to a different code would show up here.
    EXPECT_EQ(platform::cp437::fromUtf8(utf8, '?'), std::string(1, char(ch))) << ch;
  }
}

}  // namespace
