// The steps every data disk initialization shares: the questions, the
// templates of PROGRAM DISK 1, the blank-disk prompt with the marker and
// presence tests, "INITIALIZING" and the writing of whole files.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/session.h"
#include "core/shared_state.h"
#include "formats/asset_records.h"
#include "formats/text_items.h"

namespace modules::diskinit {

// The category title table and the asset/liability template table, from
// PROGRAM DISK 1 or from an old transaction disk.
struct Templates {
  core::BudgetData titles;  // only the titles are used
  formats::AssetTemplate assets;
};

// How writing a disk's file sequence ended: Failed goes back to the
// blank-disk prompt, Restart to the initialization's first question.
enum class Written { Done, Failed, Abandoned, Restart };

// Key line "<Esc> MENU", the question, a key: true for "Y" or "y".
bool askYes(common::Session& s, std::string_view question);
// "INITIALIZING" at row 2, column 34, and the key line cleared.
void showInitializing(common::Session& s);

// Reads from the program drive once PROGRAM DISK 1 is there (xchart.mdl
// opens): `read` returns false on a failure, which brings the disk prompt
// and a new try. False when the user pressed Esc at the prompt.
bool readFromProgramDisk1(common::Session& s, const std::function<bool()>& read);
bool loadTemplates(common::Session& s, Templates& t);
// The titles (`titlesFile`) and alcat.dat of a drive, through the error trap.
bool readTemplates(common::Session& s, char drive, std::string_view titlesFile, Templates& t);
bool loadAssetTemplate(common::Session& s, formats::AssetTemplate& assets);

// The blank-disk prompt until a disk without the marker file is in the data
// drive; the overwrite question when `testFile` is on it; then
// "INITIALIZING". False when the user gave up. Right after a failed write
// (`afterFailedWrite`) the first prompt comes with the key line cleared.
bool blankDiskReady(common::Session& s, std::string_view testFile, std::string_view question,
                    bool afterFailedWrite);

// Replaces a file on the data drive; a failure goes through the error trap.
bool writeDataFile(common::Session& s, std::string_view name, std::string_view bytes);
// Reads a whole text file of the given drive through the error trap.
bool readDriveFile(common::Session& s, char drive, std::string_view name, std::string& bytes);
// An item reader's failure as the machine reports it: the file ended early
// or does not hold what it should.
bool itemsRead(common::Session& s, formats::ItemStatus status);

// The fresh memo pad: a heading line and 10 blank lines of 42 characters.
std::string freshMemo();
// Today's month, day and two-digit year, two digits each.
std::string todayMonthDayYear(const common::Session& s);

}  // namespace modules::diskinit
