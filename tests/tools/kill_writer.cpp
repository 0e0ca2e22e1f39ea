// Rewrites files on drive B of a machine folder over and over, as the
// suite's saves do, alternating two whole contents; the kill test stops it
// with SIGKILL at random moments. `one` rewrites acval.dat alone; `pair`
// saves acval.dat and year.dat together as the transfer does; `once` makes
// one save of each and ends.
#include <cstdio>
#include <string>

#include "platform/drives.h"

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[2] : "";
  if (mode != "one" && mode != "pair" && mode != "once") {
    std::fprintf(stderr, "usage: kill_writer MACHINE-FOLDER one|pair|once\n");
    return 2;
  }
  platform::Drives drives(argv[1]);
  std::string amounts[2];
  for (int i = 0; i < 1680; ++i) {
    amounts[0] += "0\r\n";
    amounts[1] += "123456.78\r\n";
  }
  const std::string years[2] = {"\"2025\"\r\n", "\"2026\"\r\n"};
  for (long n = 0;; ++n) {
    const std::size_t i = std::size_t(n % 2);
    platform::DosError e = mode == "one"
                               ? drives.writeFile('B', "acval.dat", amounts[i])
                               : drives.writeFiles('B', {{"acval.dat", amounts[i]}, {"year.dat", years[i]}});
    if (e != platform::kOk) return 1;
    if (mode == "once") return 0;
  }
}
