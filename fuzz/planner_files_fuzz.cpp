// The planner's five files as the planner reads them: any bytes either
// read as plans or name a fault, never crash; what reads is written back
// and reads again the same, and every plan whose figures pass the checks
// works out without a figure that is not a number.
//
// Input: a first byte 0 splices the rest into a new disk's files (a file
// index, a 2-byte offset, then the bytes); any other first byte splits the
// rest into the five files at "\n@@\n".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/plan.h"
#include "formats/planner_files.h"

namespace {

bool hasNotANumber(const std::string& t) {
  return t.find("nan") != std::string::npos || t.find("inf") != std::string::npos;
}

void workOut(const core::Plan& p) {
  const core::Day today{2026, 6, 15};
  if (core::checkPlan(p, today)) return;
  const core::PlanAnswer a = core::answerPlan(p, today);
  for (const std::string& l : core::summaryLines(p, a, today))
    if (hasNotANumber(l)) __builtin_trap();
  for (const std::string& l : core::tableLines(a))
    if (hasNotANumber(l)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view in(reinterpret_cast<const char*>(data) + 1, size - 1);
  formats::PlannerBytes b = formats::emptyPlannerBytes();
  std::string* files[] = {&b.list, &b.headers, &b.figures, &b.items, &b.text};
  if (data[0] == 0) {
    if (in.size() < 3) return 0;
    std::string& f = *files[std::uint8_t(in[0]) % 5];
    const std::size_t at = (std::uint8_t(in[1]) | std::size_t(std::uint8_t(in[2])) << 8) % (f.size() + 1);
    f.replace(at, std::min(in.size() - 3, f.size() - at), in.substr(3));
  } else {
    std::string_view rest = in;
    for (int k = 0; k < 5; ++k) {
      const std::size_t cut = rest.find("\n@@\n");
      *files[k] = std::string(rest.substr(0, cut));
      rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 4);
    }
  }
  formats::PlannerBook book;
  if (formats::decodePlanner(b, book)) {
    if (!book.plans.empty()) __builtin_trap();
    return 0;
  }
  for (const formats::StoredPlan& sp : book.plans) workOut(sp.plan);
  formats::PlannerBook again;
  if (formats::decodePlanner(formats::encodePlanner(book), again) || again.plans.size() != book.plans.size())
    __builtin_trap();
  for (std::size_t i = 0; i < book.plans.size(); ++i)
    if (again.plans[i].record != book.plans[i].record || again.plans[i].plan.name != book.plans[i].plan.name)
      __builtin_trap();
  return 0;
}
