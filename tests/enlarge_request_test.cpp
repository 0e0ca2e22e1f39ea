// The request to enlarge a small terminal fits every size below 80 x 25.
#include <gtest/gtest.h>

#include "platform/enlarge_request.h"

namespace {

using platform::enlargeRequest;
using Lines = std::vector<std::string>;

TEST(EnlargeRequest, FitsEverySizeAndSaysAsMuchAsFits) {
  for (int rows = 1; rows <= 25; ++rows)
    for (int columns = 1; columns <= 80; ++columns) {
      SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
      Lines lines = enlargeRequest(rows, columns);
      ASSERT_FALSE(lines.empty());
      EXPECT_LE(int(lines.size()), rows);
      for (const std::string& line : lines) {
        EXPECT_FALSE(line.empty());
        // The last column stays free, so 40 columns allow 39 characters; a terminal one column
        // wide still gets one.
        EXPECT_LE(int(line.size()), std::max(columns - 1, 1));
      }
      // The size asked for is never broken over two lines.
      if (columns > 7) {
        // The newline between the lines keeps a size split over two of them from matching.
        std::string all;
        for (const std::string& line : lines) all += line + "\n";
        EXPECT_TRUE(all.find("80 x 25") != std::string::npos || all.find("80x25") != std::string::npos)
            << all;
      }
    }
  EXPECT_EQ(enlargeRequest(24, 79), Lines{"Please make the terminal at least 80 x 25"});
  // The whole sentence has 41 characters and 39 fit, so the size, kept in one piece, moves down.
  EXPECT_EQ(enlargeRequest(10, 40), (Lines{"Please make the terminal at least", "80 x 25"}));
  EXPECT_EQ(enlargeRequest(2, 16), (Lines{"Please enlarge", "to 80 x 25"}));
  EXPECT_EQ(enlargeRequest(1, 9), Lines{"80 x 25"});
  // Three characters are too few for either form of the size, and only its start is left.
  EXPECT_EQ(enlargeRequest(1, 4), Lines{"80x"});
}

}  // namespace
