// The LOANS menu: a liability's loan terms, and the loan's payment
// schedule, paged, with the payoff date, the total interest and what the
// extra payment saves.
#pragma once

#include <optional>
#include <string>

#include "common/session.h"
#include "core/loan_schedule.h"

namespace modules::worth {

void loanTerms(common::Session& s);
void paymentSchedule(common::Session& s);

// "4", "4.5", "4.125" as thousandths of a percent; nothing for anything
// else or above 99.999.
std::optional<int> readRate(const std::string& text);
// 4125 as "4.125"
std::string rateText(int rateMilli);

}  // namespace modules::worth
