// Text metrics of the mapped fonts and the printer's failure, as a program sees them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "child_process.h"

namespace e2e {
namespace {

// Both fields start at -1, so a name the program never printed reads as -1 here, and looking it up
// with sizes[...] inserts such a default rather than 0.
struct Size {
  int Width = -1, Height = -1;
};

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ChildProcess app({E2E_APP, "services"});
    // The program must exit with status 0 within 20000 ms before any of its lines are parsed.
    ASSERT_EQ(app.WaitExit(20000), 0);
    for (const auto& line : app.Lines()) {
      std::istringstream in(line);
      std::string what;
      Size s;
      if (in >> what >> s.Width >> s.Height) sizes[what] = s;
      // An rfind at position 0 tests for the prefix, and a later print line replaces an earlier
      // one.
      if (line.rfind("print ", 0) == 0) print = line;
    }
  }
  std::map<std::string, Size> sizes;
  std::string print;
};

TEST_F(ServicesTest, SymbolLettersMeasureAsTheirUnicodeSymbols) {
  EXPECT_GT(sizes["symbol-W"].Width, 0);
  EXPECT_EQ(sizes["symbol-W"].Width, sizes["serif-omega"].Width);
}

TEST_F(ServicesTest, RaisedAndLoweredCharactersAreNarrowerOnTheMainLine) {
  EXPECT_LT(sizes["raised-3"].Width, sizes["serif-3"].Width);
  EXPECT_LT(sizes["lowered-3"].Width, sizes["serif-3"].Width);
  EXPECT_EQ(sizes["raised-3"].Height, sizes["serif-3"].Height);
  EXPECT_EQ(sizes["lowered-3"].Height, sizes["serif-3"].Height);
  EXPECT_EQ(sizes["serif-empty"].Width, 0);
  // At 15 twips to a pixel, a height of 16 pixels arrives as 240.
  EXPECT_EQ(sizes["serif-3"].Height % 15, 0);  // whole pixels in twips
}

TEST_F(ServicesTest, PrintingWithoutADefaultPrinterFailsWithADescription) {
  if (Shell("lpstat -d 2>/dev/null | grep -q 'system default destination:'") == 0) {
    GTEST_SKIP() << "this machine has a default printer";
  }
  EXPECT_EQ(print.rfind("print 0 ", 0), 0u) << print;
  // At least eleven characters must follow "print 0 ", so a bare failure code does not pass.
  EXPECT_GT(print.size(), std::string("print 0 ").size() + 10) << print;
}

}  // namespace
}  // namespace e2e
