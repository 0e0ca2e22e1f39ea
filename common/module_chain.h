// Going on from this module: "PLEASE STAND BY...." and the start of the
// next module, the program-disk prompt and retry after a failed start, and
// the end of the suite.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace common {

class Session;

class ModuleChain {
 public:
  explicit ModuleChain(Session& s) : s_(s) {}

  // Clears the soft keys, "PLEASE STAND BY....", then starts the module.
  // Returns only when the start failed (the trap has had the failure).
  void startModule(const std::string& name);
  // Starts `name` with the program-disk prompt and retry: the first attempt
  // at once, then after each failure the disk prompt for `diskName` in the
  // program drive with `keyLine`. `before` runs before every attempt (it
  // sets the hand-over values and may probe the disk: returning false counts
  // as a failed attempt). Returns false when Esc abandoned it.
  bool startWithRetry(const std::string& name, std::string_view diskName,
                      std::string_view keyLine, const std::function<bool()>& before);
  [[noreturn]] void exitToSystem();

 private:
  Session& s_;
};

}  // namespace common
