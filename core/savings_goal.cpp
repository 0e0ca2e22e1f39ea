#include "core/savings_goal.h"

#include <cmath>

namespace core {

double monthlyRate(double yearlyPercent) { return yearlyPercent / 1200.0; }

double roundCents(double amount) { return std::round(amount * 100.0) / 100.0; }

double savingsContribution(double goal, double saved, double i, int months) {
  if (months < 1) return 0;
  double c = 0;
  if (i == 0) {
    c = (goal - saved) / months;
  } else {
    const double growth = std::pow(1 + i, months);
    c = (goal - saved * growth) * i / (growth - 1);
  }
  return c > 0 ? c : 0;
}

double futureValue(double saved, double contribution, double i, int months) {
  if (i == 0) return saved + contribution * months;
  const double growth = std::pow(1 + i, months);
  return saved * growth + contribution * (growth - 1) / i;
}

std::optional<int> monthsToGoal(double goal, double saved, double contribution, double i, int limit) {
  // Month by month, in cents: the closed form's logarithm is undefined for
  // the cases users reach (a falling balance, a negative return).
  double balance = saved;
  // Reached when short of the goal by less than half a cent.
  const double reached = goal - 0.005;
  if (balance >= reached) return 0;
  for (int m = 1; m <= limit; ++m) {
    balance = balance * (1 + i) + contribution;
    if (balance >= reached) return m;
  }
  return std::nullopt;
}

}  // namespace core
