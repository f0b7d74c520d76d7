// The course files' 8-bit code page against the forms' UTF-8.
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(CodePage, ConvertsEachWayAndLeavesEightBitTextAsItIs) {
  struct Case {
    std::string Utf8;
    std::string CodePage;
  };
  const Case cases[] = {
      {"plain ascii", "plain ascii"},
      {"\u00e9t\u00e9 \u00b5F",
       "\xE9t\xE9 \xB5"
       "F"},
      {"\u20ac \u2013 \u2019 \u0160\u0161 \u0178", "\x80 \x96 \x92 \x8A\x9A \x9F"},
      {"\u00ff\u00a0", "\xFF\xA0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToCodePage(c.Utf8, '?'), c.CodePage) << c.Utf8;
    EXPECT_EQ(FromCodePage(c.CodePage), c.Utf8) << c.Utf8;
  }
  // Text that is not well-formed UTF-8 is the code page's already: a lone accented byte, a
  // sequence cut short, an overlong slash, an encoded surrogate.
  for (std::string eight : {"caf\xE9", "\xC3", "\xC0\xAF", "\xED\xA0\x80"}) {
    EXPECT_FALSE(IsUtf8(eight));
    EXPECT_EQ(ToCodePage(eight, '?'), eight);
  }
  // A character the code page lacks: a question mark in a file, NUL (which matches nothing in a
  // course text) in a search.
  EXPECT_EQ(ToCodePage("\u03a9x\U0001F600", kMissingInFile), "?x?");
  EXPECT_EQ(ToCodePage("\u03a9x\U0001F600", kMissingInSearch), std::string("\0x\0", 3));
}

TEST(CodePage, UpperCaseFoldsTheCodePagesOwnLetters) {
  const std::string lower = "az\xE0\xE9\xFE\x9A\x9C\x9E\xFF";
  const std::string upper = "AZ\xC0\xC9\xDE\x8A\x8C\x8E\x9F";
  for (std::size_t i = 0; i < lower.size(); ++i) {
    EXPECT_EQ(UpperCodePage(lower[i]), upper[i]) << i;
    EXPECT_EQ(UpperCodePage(upper[i]), upper[i]) << i;
  }
  // The division sign, micro sign and sharp s have no upper case in the code page.
  for (char c : std::string("\xF7\xB5\xDF"
                            "1 "))
    EXPECT_EQ(UpperCodePage(c), c);
}

}  // namespace
}  // namespace platform
