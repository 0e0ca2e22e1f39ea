// Automatic transactions driven with keys: the count due at the start, a
// posting confirmed and not made twice, one added through the screens, a
// damaged AUTOTR.DAT.
#include <gtest/gtest.h>

#include "formats/auto_posting.h"
#include "tests/register_fixture.h"

namespace {

using namespace register_fixture;

// With today at 06/15/26, the rent that starts on 01/31 is due five times, January to May. Its
// June date and the salary of 06/25 lie ahead and must stay out until a later date is typed.
TEST(LedgerAutos, TheStartSaysWhatIsDueAndPostingTwiceInADayAddsNothing) {
  TestMachine t;
  writeDisk(t, {});
  writeAutos(t, {monthlyAuto("RENT", "Rent", 95000, {2026, 1, 31}, 31),
                 monthlyAuto("d", "Salary", 310000, {2026, 6, 25}, 25)});
  fromMainMenu(t);
  // The run ends when the queued keys are used up, which leaves the screen as the user would see
  // it at that point.
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.row(12)), "5 AUTOMATIC TRANSACTIONS ARE DUE: TRANSACTIONS > Post what is due");

  // Today (06/15/26) to start with: the rent of January to May.
  choose(t, 2, 3).enter();
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "POST THESE 5 TRANSACTIONS?(Y/N)");
  EXPECT_EQ(trimmed(t.row(5)), "01/31/26 CH   RENT  Rent                                -950.00  AUTO 1");
  // A schedule for day 31 falls on the last day of a shorter month: the 28th in February, the 30th
  // in April.
  EXPECT_EQ(trimmed(t.row(6)), "02/28/26 CH   RENT  Rent                                -950.00  AUTO 1");
  EXPECT_EQ(trimmed(t.row(8)), "04/30/26 CH   RENT  Rent                                -950.00  AUTO 1");
  // The question is on the screen but unanswered, so the disk must still count no records.
  EXPECT_EQ(t.readFile('B', "TRECORD.CNT"), formats::encodeCount(0, 1, 0));
  choose(t, 2, 3).enter().type("y");
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "5 RECORDS POSTED; THE NEXT DATES MOVED ON");
  formats::TransactionBook book = loadBook(t);
  ASSERT_EQ(book.recordCount(), 5);
  EXPECT_EQ(book.records()[1].date(), "022826");
  EXPECT_EQ(book.records()[4].date(), "053126");
  // Amounts are in cents: 100000 to open with, less five rents of 95000, is -375000.
  EXPECT_EQ(book.balance(1), 100000 - 5 * 95000);
  formats::AutoFile f = formats::decodeAutoFile(t.readFile('B', "AUTOTR.DAT"));
  // The next rent is June 30, while the salary, which was not due, keeps its date.
  EXPECT_EQ(f.slots[0].entry.schedule.next, (formats::Day{2026, 6, 30}));
  EXPECT_EQ(f.slots[1].entry.schedule.next, (formats::Day{2026, 6, 25}));
  // The posting's journal waits for the next start, which finds nothing to do.
  const std::string moved = t.readFile('B', "AUTOTR.DAT");
  ASSERT_EQ(formats::finishPosting(platform::Drives(t.folder), 'B'), platform::kOk);
  EXPECT_EQ(t.readFile('B', "AUTOPOST.DAT"), "");
  // Finishing must keep the moved dates. Going back to the old ones would make the same five rents
  // due again.
  EXPECT_EQ(t.readFile('B', "AUTOTR.DAT"), moved);

  // Again the same day: nothing.
  choose(fromMainMenu(t), 2, 3).enter();
  // The same keys on the same day, now with the schedules moved on, find no date up to today.
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "NOTHING IS DUE UP TO 06/15/26");
  EXPECT_EQ(loadBook(t).recordCount(), 5);

  // Up to a later date typed: the salary and the June rent.
  choose(fromMainMenu(t), 2, 3).press(kw::kHome).type("063026").enter().type("y");
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(loadBook(t).recordCount(), 7);
  // The second posting adds the salary of 06/25 and the rent of 06/30, so 100000 - 570000 + 310000
  // gives -160000.
  EXPECT_EQ(loadBook(t).balance(1), 100000 - 6 * 95000 + 310000);
}

TEST(LedgerAutos, AnInterruptedPostingIsFinishedOrDroppedByTheCount) {
  // Both sides of the kill are played: false stops before the book is saved, true after it.
  for (bool committed : {false, true}) {
    TestMachine t;
    writeDisk(t, {});
    writeAutos(t, {monthlyAuto("RENT", "Rent", 95000, {2026, 5, 31}, 31)});
    platform::Drives drives(t.folder);
    formats::TransactionBook book = loadBook(t);
    formats::AutoFile f = formats::decodeAutoFile(t.readFile('B', "AUTOTR.DAT"));
    // Taken before post() changes the schedules in memory; it is the first half of the journal and
    // the measure for the outcome below.
    const std::string oldAutos = t.readFile('B', "AUTOTR.DAT");
    // post() works on the book and the schedules in memory; the disk stays as it was until the
    // writes below.
    ASSERT_EQ(formats::post(book, f, formats::dueThrough(f, {2026, 6, 15})), "");
    // The journal is written, then the kill: before or after the count.
    std::string journal = oldAutos + formats::encodeAutoFile(f) + std::string("\0\0\1\0", 4);
    t.writeFile('B', "AUTOPOST.DAT", journal);
    if (committed) {
      // save() gives a false value on success.
      ASSERT_FALSE(book.save(drives, 'B'));
    }
    // The journal holds the schedules from before and after the posting. Which of them counts is
    // told by the record count on the disk: once it includes the new record the moved dates apply,
    // otherwise the old ones stay.
    ASSERT_EQ(formats::finishPosting(drives, 'B'), platform::kOk);
    // The posting's journal waits for the next start, which finds nothing to do.
  const std::string moved = t.readFile('B', "AUTOTR.DAT");
  // A second call must change nothing, since the journal has been emptied by the first.
  ASSERT_EQ(formats::finishPosting(platform::Drives(t.folder), 'B'), platform::kOk);
  EXPECT_EQ(t.readFile('B', "AUTOPOST.DAT"), "");
  EXPECT_EQ(t.readFile('B', "AUTOTR.DAT"), moved);
    // Schedules and records have to agree: old dates with no record, or moved dates with one. A
    // mix would post the rent of May twice or lose it.
    EXPECT_EQ(t.readFile('B', "AUTOTR.DAT") == oldAutos, !committed);
    EXPECT_EQ(loadBook(t).recordCount(), committed ? 1 : 0);
  }
}

TEST(LedgerAutos, OneAddedByKeysOnTheLastDayOfTheMonth) {
  TestMachine t;
  writeDisk(t, {});
  // F1, the account (CH), the transaction, then its schedule.
  choose(fromMainMenu(t), 2, 2).f(1).enter();
  // Home puts the cursor at the start of a field that is already filled, so the typing goes over
  // its text.
  t.press(kw::kHome).type("063026").enter().type("RENT").enter().type("Rent").enter().type("950").enter();
  t.enter().enter().type("0201").enter();
  // The schedule is monthly, on day 31, without an end date but limited to 12 times.
  t.press(kw::kHome).type("M").enter().press(kw::kHome).type("31").enter().type("N").enter().type("12").enter();
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.row(6)), "1 MONTHLY 31    06/30/26 CH   Rent                        -950.00 12 TIMES");
  // The first date is June 30, yet the later ones return to the 31st, because the day of the
  // schedule is stored apart from the next date.
  EXPECT_EQ(trimmed(t.row(24)), "COMING: 06/30/26 07/31/26 08/31/26");
  const std::string bytes = t.readFile('B', "AUTOTR.DAT");
  ASSERT_EQ(bytes.size(), 3072u);
  // The record begins with the kind M, the account, the reference in five columns and the next
  // date. A description of 30 columns and the amount in cents, right-aligned in seven, follow,
  // then the day, the N and the count as 012.
  EXPECT_EQ(bytes.substr(0, 60), "MCHRENT 063026Rent                            9500031N   012");
}

TEST(LedgerAutos, SchedulesThatCannotOccurAreRefusedAtTheirField) {
  TestMachine t;
  writeDisk(t, {});
  choose(fromMainMenu(t), 2, 2).f(1).enter();
  t.press(kw::kHome).type("023026").enter().type("RENT").enter().type("Rent").enter().type("950").enter();
  t.enter().enter().type("0201").enter();
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  // All fields of the transaction can be filled in before the date is checked, so the message has
  // to say which one is wrong.
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "THE DATE 02/30/26 DOES NOT EXIST: IT IS THE NEXT DATE DUE");

  TestMachine end;
  writeDisk(end, {});
  choose(fromMainMenu(end), 2, 2).f(1).enter();
  end.press(kw::kHome).type("063026").enter().type("RENT").enter().type("Rent").enter().type("950").enter();
  end.enter().enter().type("0201").enter();
  // D asks for an end date, and May 31 lies before the first date of June 30, so the schedule
  // could never occur.
  end.press(kw::kHome).type("M").enter().press(kw::kHome).type("30").enter().type("D").enter().type("053126").enter();
  ASSERT_EQ(end.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(end.text(2, 3, 77)), "THE END DATE IS BEFORE THE FIRST DATE");
  // A refused schedule leaves the table as it was, 24 records of 128 blanks.
  EXPECT_EQ(end.readFile('B', "AUTOTR.DAT"), std::string(3072, ' '));
}

TEST(LedgerAutos, ADamagedFileIsSaidAndStartedEmptyOnlyOnY) {
  for (const char* answer : {"n", "y"}) {
    TestMachine t;
    writeDisk(t, {});
    std::string damaged = std::string(24 * 128, ' ');
    // The size stays right and the first byte, the schedule's kind, becomes unknown, so the damage
    // is found in record 1 and not in the file's length.
    damaged.replace(0, 5, "?junk");
    t.writeFile('B', "AUTOTR.DAT", damaged);
    fromMainMenu(t);
    ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
    EXPECT_EQ(trimmed(t.row(12)), "AUTOTR.DAT IS DAMAGED: SEE TRANSACTIONS > Automatic Transactions");
    choose(fromMainMenu(t), 2, 2);
    ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
    EXPECT_EQ(trimmed(t.text(2, 3, 77)), "AUTOTR.DAT IS DAMAGED: RECORD 1: THE SCHEDULE'S KIND IS UNKNOWN");
    choose(fromMainMenu(t), 2, 2).enter().type(answer);
    ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
    if (answer[0] == 'n') {
      // Post what is due says what it does with such a file before the
      // problem, which may not fit the prompt line.
      TestMachine post;
      writeDisk(post, {});
      // Here it is the length that is wrong: 300 bytes are two records of 128 and 44 bytes of a
      // third.
      std::string shortened = damaged.substr(0, 300);
      post.writeFile('B', "AUTOTR.DAT", shortened);
      choose(fromMainMenu(post), 2, 3);
      ASSERT_EQ(post.run("ledger").kind, Outcome::Kind::KeysRanOut);
      EXPECT_EQ(trimmed(post.text(2, 3, 78)),
                "AUTOTR.DAT IS DAMAGED: ONLY ITS SOUND RECORDS ARE POSTED (AUTOTR.DAT IS 300...");
    }
    if (answer[0] == 'y') {
      EXPECT_EQ(t.readFile('B', "AUTOTR.DAT"), std::string(3072, ' '));
      // Starting empty first keeps the damaged bytes under another name, so a Y loses nothing.
      EXPECT_EQ(t.readFile('B', "AUTOTR.BAK"), damaged);
    } else {
      EXPECT_EQ(t.readFile('B', "AUTOTR.DAT"), damaged);
      // After N the list still opens, with the damaged record shown in its own line.
      EXPECT_EQ(trimmed(t.row(6)), "1 DAMAGED: THE SCHEDULE'S KIND IS UNKNOWN");
    }
  }
}

}  // namespace
