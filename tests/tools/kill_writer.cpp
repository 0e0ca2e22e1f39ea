// Rewrites acval.dat on drive B of a machine folder over and over, as the
// suite's saves do, alternating two whole contents; the kill test stops it
// with SIGKILL at random moments.
#include <cstdio>
#include <string>

#include "platform/drives.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kill_writer MACHINE-FOLDER\n");
    return 2;
  }
  platform::Drives drives(argv[1]);
  std::string contents[2];
  for (int i = 0; i < 1680; ++i) {
    contents[0] += "0\r\n";
    contents[1] += "123456.78\r\n";
  }
  for (long n = 0;; ++n)
    if (drives.writeFile('B', "acval.dat", contents[n % 2]) != platform::kOk) return 1;
}
