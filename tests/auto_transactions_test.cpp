// AUTOTR.DAT's records and the occurrences of a schedule.
#include <gtest/gtest.h>

#include "formats/auto_transactions.h"

namespace {

using formats::AutoEnd;
using formats::AutoKind;
using formats::AutoSchedule;
using formats::Day;

// Joins the days as MMDDYY with one blank between them, so a whole run of dates compares as one
// string and an empty run as "".
std::string text(const std::vector<Day>& days) {
  std::string out;
  for (const Day& d : days) out += (out.empty() ? "" : " ") + formats::sixDigits(d);
  return out;
}

// The day of the month is given apart from the first date because the two may differ: a schedule
// for the 31st can start on February 28. The end keeps its default, which leaves the run bounded
// by the date asked for.
AutoSchedule monthly(Day first, int day) {
  AutoSchedule s;
  s.kind = AutoKind::Monthly;
  s.next = first;
  s.dayOfMonth = day;
  return s;
}

TEST(AutoSchedules, OccurrencesFallOnTheLastDayOfAShortMonthAndComeBackOnTheDay) {
  struct Case {
    const char* what;
    AutoSchedule schedule;
    Day through;
    const char* expected;
  };
  // The schedules below start from a monthly one and change its kind. Weekly and two-week ones
  // step by 7 and 14 days, so their day of the month has no effect on the dates.
  AutoSchedule weekly = monthly({2026, 12, 28}, 28);
  weekly.kind = AutoKind::Weekly;
  AutoSchedule twoWeeks = monthly({2027, 2, 19}, 19);
  twoWeeks.kind = AutoKind::TwoWeeks;
  AutoSchedule quarterly = monthly({2026, 11, 30}, 30);
  quarterly.kind = AutoKind::Quarterly;
  AutoSchedule yearly = monthly({2024, 2, 29}, 29);
  yearly.kind = AutoKind::Yearly;
  AutoSchedule byDate = monthly({2027, 1, 15}, 15);
  byDate.end = AutoEnd::Date;
  // The end date is itself an occurrence and is still included.
  byDate.endDate = {2027, 3, 15};
  AutoSchedule byTimes = monthly({2027, 1, 1}, 1);
  byTimes.end = AutoEnd::Times;
  // Two times are left, so the run stops after February although the date asked for is in
  // December.
  byTimes.timesLeft = 2;
  // Each date is worked out from the schedule's day, not from the date before it. The 31st becomes
  // 022827 in February and goes back to 033127; stepping on from the 28th would give 032827. In
  // the same way February 29 falls on the 28th for three years and returns in 2028.
  const std::vector<Case> cases = {
      {"the 31st through February and April", monthly({2027, 1, 31}, 31), {2027, 5, 31},
       "013127 022827 033127 043027 053127"},
      {"the 31st in a leap year", monthly({2028, 1, 31}, 31), {2028, 3, 31}, "013128 022928 033128"},
      {"the 30th", monthly({2028, 1, 30}, 30), {2028, 3, 30}, "013028 022928 033028"},
      {"the 31st, started on a short month", monthly({2027, 2, 28}, 31), {2027, 4, 30},
       "022827 033127 043027"},
      {"up to a day before the next", monthly({2027, 1, 31}, 31), {2027, 1, 30}, ""},
      {"weekly over the new year", weekly, {2027, 1, 11}, "122826 010427 011127"},
      {"every two weeks over February", twoWeeks, {2027, 3, 20}, "021927 030527 031927"},
      {"quarterly on the 30th", quarterly, {2027, 8, 30}, "113026 022827 053027 083027"},
      {"yearly on February 29", yearly, {2028, 3, 1}, "022924 022825 022826 022827 022928"},
      {"up to its end date", byDate, {2027, 12, 31}, "011527 021527 031527"},
      {"a number of times", byTimes, {2027, 12, 31}, "010127 020127"},
  };
  for (const Case& c : cases) EXPECT_EQ(text(formats::occurrencesThrough(c.schedule, c.through)), c.expected) << c.what;
}

TEST(AutoSchedules, AdvancingMovesTheNextDateAndCountsTheTimesDown) {
  AutoSchedule s = monthly({2027, 1, 31}, 31);
  s.end = AutoEnd::Times;
  s.timesLeft = 3;
  // Two steps from January 31 pass February 28 and reach March 31, and the three times left become
  // one.
  AutoSchedule after = formats::advanced(s, 2);
  EXPECT_EQ(after.next, (Day{2027, 3, 31}));
  EXPECT_EQ(after.timesLeft, 1);
  EXPECT_FALSE(formats::scheduleEnded(after));
  EXPECT_TRUE(formats::scheduleEnded(formats::advanced(after, 1)));
  // With no times left there are no more dates, however far ahead the date asked for is.
  EXPECT_EQ(text(formats::occurrencesThrough(formats::advanced(after, 1), {2030, 1, 1})), "");
}

TEST(AutoSchedules, SchedulesThatCannotOccurAreRefused) {
  AutoSchedule feb30 = monthly({2027, 2, 30}, 30);
  EXPECT_EQ(formats::scheduleProblem(feb30), "THE NEXT DATE DOES NOT EXIST");
  // A schedule with a problem yields no dates at all, so a caller that skips the check posts
  // nothing on a made-up day.
  EXPECT_TRUE(formats::occurrencesThrough(feb30, {2030, 1, 1}).empty());
  // March has a 31st, so a schedule for the 31st cannot stand on March 30. February 28 would pass,
  // being the last day of its month.
  EXPECT_EQ(formats::scheduleProblem(monthly({2027, 3, 30}, 31)),
            "THE NEXT DATE IS NOT ON THE SCHEDULE'S DAY OF THE MONTH");
  EXPECT_EQ(formats::scheduleProblem(monthly({2027, 3, 1}, 32)), "THE DAY OF THE MONTH IS 1 TO 31");
  AutoSchedule endsEarly = monthly({2027, 3, 1}, 1);
  endsEarly.end = AutoEnd::Date;
  endsEarly.endDate = {2027, 2, 1};
  // A new schedule is checked more strictly than a kept one: an end before the next date is a
  // mistake when entered, but the normal state of one that has run out.
  EXPECT_EQ(formats::newScheduleProblem(endsEarly), "THE END DATE IS BEFORE THE FIRST DATE");
  // Once posted past its end, a kept schedule is sound and ended.
  EXPECT_EQ(formats::scheduleProblem(endsEarly), "");
  EXPECT_TRUE(formats::scheduleEnded(endsEarly));
  AutoSchedule never = monthly({2027, 3, 1}, 1);
  // The times left were not set, and a new schedule needs at least one. A stored record may hold
  // 0, which means it has ended.
  never.end = AutoEnd::Times;
  EXPECT_EQ(formats::newScheduleProblem(never), "THE NUMBER OF TIMES IS 1 TO 999");
}

// The splits, 90000 and 5000, add up to the amount of 95000 cents. The date of February 28 with
// the day 31 makes the record keep both.
formats::AutoTransaction rent() {
  formats::AutoTransaction a;
  a.schedule = monthly({2027, 2, 28}, 31);
  a.schedule.end = AutoEnd::Times;
  a.schedule.timesLeft = 12;
  a.accountId = "01";
  a.reference = "RENT";
  a.description = "Rent, Elm Street 4";
  a.amount = 95000;
  a.splits[0] = {90000, "0301"};
  a.splits[1] = {5000, "0305"};
  return a;
}

TEST(AutoRecords, EveryFieldHasItsBytes) {
  const std::string r = formats::encodeAutoRecord(rent());
  ASSERT_EQ(r.size(), 128u);
  // Kind in 1 byte, account in 2, reference in 5, next date in 6, description in 30, amount in 7,
  // day of the month in 2, kind of end in 1 and its value in 6: 60 bytes. The offsets of the
  // damaged records further down follow from these widths.
  EXPECT_EQ(r.substr(0, 60), "M01RENT 022827" "Rent, Elm Street 4            " "  95000" "31" "N" "   012");
  // Six splits of 11 bytes, 7 for the amount and 4 for the code. An unused split is written with
  // the code 0000, which reads back as an empty code.
  EXPECT_EQ(r.substr(60, 66), "  900000301" "   50000305" "    0000000" "    0000000" "    0000000" "    0000000");
  // The next date has two digits for its year, so its century closes the record.
  EXPECT_EQ(r.substr(126), "20");
  formats::AutoSlot back = formats::decodeAutoRecord(r);
  ASSERT_TRUE(back.kept()) << back.problem;
  EXPECT_EQ(formats::encodeAutoRecord(back.entry), r);
  EXPECT_EQ(back.entry.description, "Rent, Elm Street 4");
  EXPECT_EQ(back.entry.schedule.next, (Day{2027, 2, 28}));
  EXPECT_EQ(back.entry.splits[1].code, "0305");
  EXPECT_EQ(back.entry.splits[2].code, "");

  formats::AutoTransaction weekly = rent();
  // The end date is past the turn of the century on purpose. It is stored as 063000 without a
  // century of its own, and must still read back as 2100, after the next date in 2099, and not as
  // 2000.
  weekly.schedule = {AutoKind::TwoWeeks, {2099, 12, 31}, 1, AutoEnd::Date, {2100, 6, 30}, 0};
  const std::string w = formats::encodeAutoRecord(weekly);
  // A two-week schedule leaves the day of the month blank; D says that a date follows.
  EXPECT_EQ(w.substr(51, 9), "  D063000");
  formats::AutoSlot wb = formats::decodeAutoRecord(w);
  ASSERT_TRUE(wb.kept()) << wb.problem;
  EXPECT_EQ(wb.entry.schedule.endDate, (Day{2100, 6, 30}));
}

TEST(AutoRecords, DamagedRecordsAreReportedAndKeptByteForByte) {
  const std::string good = formats::encodeAutoRecord(rent());
  struct Case {
    int at;
    std::string bytes;
    const char* problem;
  };
  // Each case overwrites bytes of a good record at a zero-based offset. Offset 67 is the code of
  // split 1, after its 7-byte amount at 60. The eight bytes put at 60 make that amount 99999,
  // above the 95000 of the transaction, and also change the code's first digit to 9, which is
  // still a valid code. The zero byte is built by length, since the literal alone would be an
  // empty string and damage nothing.
  const std::vector<Case> cases = {
      {0, "X", "THE SCHEDULE'S KIND IS UNKNOWN"},
      {8, "023027", "THE NEXT DATE DOES NOT EXIST"},
      {44, "  9x000", "THE AMOUNT IS NOT A NUMBER OF CENTS"},
      {51, "3 ", "THE DAY OF THE MONTH IS NOT TWO DIGITS"},
      {53, "Z", "THE END IS NEITHER A DATE NOR A NUMBER OF TIMES"},
      {54, "  1000", "THE NUMBER OF TIMES IS NOT 0 TO 999"},
      {67, "03a1", "SPLIT 1 IS NOT AN AMOUNT AND AN INDEX CODE"},
      {60, "  999999", "THE SPLIT IS MORE THAN THE AMOUNT"},
      {126, "  ", "THE NEXT DATE'S CENTURY IS NOT TWO DIGITS"},
      {0, std::string(1, '\0'), "THE SCHEDULE'S KIND IS UNKNOWN"},
  };
  for (const Case& c : cases) {
    std::string r = good;
    r.replace(std::size_t(c.at), c.bytes.size(), c.bytes);
    formats::AutoSlot s = formats::decodeAutoRecord(r);
    EXPECT_TRUE(s.damaged()) << c.problem;
    EXPECT_EQ(s.problem, c.problem);
    // The raw bytes stay with the slot, so that writing the file back does not lose a record that
    // could not be read.
    EXPECT_EQ(s.bytes, r);
  }
}

TEST(AutoRecords, TheFileReadsBlanksAsEmptySlotsAndWritesDamageBack) {
  // 24 slots of 128 bytes, 3072 in all. A slot of blanks is empty, not damaged.
  std::string bytes(24 * 128, ' ');
  const std::string good = formats::encodeAutoRecord(rent());
  bytes.replace(128 * 3, 128, good);
  std::string broken = good;
  broken[0] = '?';
  bytes.replace(128 * 5, 128, broken);
  formats::AutoFile f = formats::decodeAutoFile(bytes);
  EXPECT_EQ(f.problem, "");
  EXPECT_TRUE(f.damaged());
  EXPECT_EQ(f.keptCount(), 1);
  EXPECT_TRUE(f.slots[0].empty());
  EXPECT_TRUE(f.slots[3].kept());
  EXPECT_TRUE(f.slots[5].damaged());
  // The first empty slot is offered, even with kept ones after it.
  EXPECT_EQ(f.freeSlot(), 0);
  // The broken record in slot 5 goes out exactly as it came in.
  EXPECT_EQ(formats::encodeAutoFile(f), bytes);
  // Clearing the slot is what removes the damage; its bytes are then written as blanks.
  f.clear(5);
  f.put(0, rent());
  EXPECT_FALSE(f.damaged());
  EXPECT_EQ(formats::encodeAutoFile(f).substr(0, 128), good);
  EXPECT_EQ(formats::encodeAutoFile(f).substr(5 * 128, 128), std::string(128, ' '));

  // 4 * 128 + 7 is 519 bytes: slots 0 to 3 are whole and are still read, the 7 bytes over make no
  // record, and writing brings the file back to its full length.
  formats::AutoFile shortFile = formats::decodeAutoFile(bytes.substr(0, 4 * 128 + 7));
  EXPECT_EQ(shortFile.problem, "AUTOTR.DAT IS 519 BYTES LONG, NOT 3072");
  EXPECT_TRUE(shortFile.slots[3].kept());
  EXPECT_TRUE(shortFile.slots[4].empty());
  EXPECT_EQ(formats::encodeAutoFile(shortFile).size(), 3072u);
}

}  // namespace
