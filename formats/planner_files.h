// The financial planner's files on the budget data disk: ws.inf, ws.dat,
// gi.dat, ii.dat and plan (their layouts: docs/file-formats.md, "The
// financial planner's files"). Which figure of gi.dat is which depends on
// the kind (core/plan.h).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/plan.h"

namespace formats {

constexpr int kPlanRecords = 50;
constexpr int kPlanHeaderLength = 105;   // ws.dat
constexpr int kPlanFiguresLength = 363;  // gi.dat
constexpr int kPlanItemsLength = 200;    // ii.dat
constexpr int kPlanLinesTotal = 1200;    // plan
constexpr int kFigureWidth = 15;
constexpr int kDebtLength = 33;
inline constexpr const char* kPlanListFile = "ws.inf";
inline constexpr const char* kPlanHeaderFile = "ws.dat";
inline constexpr const char* kPlanFiguresFile = "gi.dat";
inline constexpr const char* kPlanItemsFile = "ii.dat";
inline constexpr const char* kPlanTextFile = "plan";

// The line of a free record in `plan`.
std::string freePlanLine();

struct StoredPlan {
  int record = 0;  // 1 to 50
  core::Plan plan;
};

struct PlannerBook {
  std::vector<StoredPlan> plans;  // in the list's order
  // ws.inf and ws.dat as read (or last written): a save checks that the
  // disk still holds them, so that plans are never written over another
  // disk's. Empty for a book that no disk holds yet.
  std::string diskMark;
  // The lowest record number no plan uses; 0 when all 50 are used.
  int freeRecord() const;
};

struct PlannerBytes {
  std::string list, headers, figures, items, text;
};

// A file of the five and where its bytes are kept.
struct PlannerFile {
  const char* name;
  std::string* bytes;
};
// The five files in the order they are read: ws.inf, ws.dat, gi.dat,
// ii.dat, plan.
std::array<PlannerFile, 5> plannerFiles(PlannerBytes& bytes);

// The five files' bytes as a new disk holds them.
PlannerBytes emptyPlannerBytes();

// Reads the five files; on a fault returns one line that names the file
// and what is wrong with it, and leaves `out` empty. A listed record of
// blanks is left out (a deletion whose save was cut short).
std::optional<std::string> decodePlanner(const PlannerBytes& bytes, PlannerBook& out);
PlannerBytes encodePlanner(const PlannerBook& book);
// The mark of files' bytes (see PlannerBook::diskMark).
std::string diskMarkOf(const PlannerBytes& bytes);

}  // namespace formats
