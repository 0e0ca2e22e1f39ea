// The net worth over time: the months the disk keeps, as a table (month,
// assets, liabilities, net worth, change from the month before) and as a
// column chart of the last twelve months in the style of the X-charts.
#pragma once

#include "common/session.h"
#include "formats/asset_liability_disk.h"

namespace modules::worth {

void historyTable(common::Session& s);
void historyChart(common::Session& s);

}  // namespace modules::worth
