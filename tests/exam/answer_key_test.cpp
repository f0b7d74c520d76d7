// Key definitions: masks, every kind of definition, failures giving 0, the key table text.
#include <gtest/gtest.h>

#include <cstdint>

#include "exam/answer_key_table.h"
#include "exam/format_mask.h"
#include "exam/key_expression.h"

namespace exam {
namespace {

// One row of the mask table: the value, the mask and the exact text expected.
struct MaskCase {
  double Value;
  const char* Mask;
  const char* Text;
};

TEST(FormatWithMask, WritesTheMasksInUse) {
  // Halves round away from zero (2.5 gives 3, -2.5 gives -3), -0.4 gives "0" with no minus sign,
  // and 999.9996 carries into a new digit.
  const MaskCase cases[] = {
      {45, "###0", "45"},
      {0, "###0", "0"},
      {0.4, "###0", "0"},
      {0.5, "###0", "1"},
      {2.5, "###0", "3"},
      {-2.5, "###0", "-3"},
      {12345.6, "###0", "12346"},
      {-0.4, "###0", "0"},
      {19.96, "###0.0", "20.0"},
      {7.25, "###0.0", "7.3"},
      {0.05, "###0.0", "0.1"},
      {-12.34, "###0.0", "-12.3"},
      {1.0005, "###0.000", "1.001"},
      {2.675, "0.000", "2.675"},
      {0.0004, "0.000", "0.000"},
      {1234.5678, "0.000", "1234.568"},
      {999.9996, "###0.000", "1000.000"},
      {1e-9, "###0.0", "0.0"},
      {3.14159, "0.00", "3.14"},
      {9.5, "0", "10"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatWithMask(c.Value, c.Mask).value_or("<none>"), c.Text)
        << c.Value << " with " << c.Mask;
  }
}

TEST(FormatWithMask, RejectsOtherMasksAndValues) {
  for (const char* mask : {"", "#,##0", "0.0.0", "0#", "x"}) {
    EXPECT_FALSE(FormatWithMask(1, mask)) << mask;
  }
  // Infinity times zero is NaN, which no mask accepts.
  EXPECT_FALSE(FormatWithMask(1.0 / 0.0 * 0.0, "###0"));
}

// A parse failure is recorded as a test failure and gives nullopt. Otherwise the evaluation's own
// optional is returned, which is empty when the computation fails.
std::optional<KeyEntry> Eval(const char* text, KeyVariables v = {}) {
  std::string error;
  const auto e = KeyExpression::Parse(text, &error);
  EXPECT_TRUE(e) << text << ": " << error;
  if (!e) return std::nullopt;
  return e->Evaluate(v);
}

TEST(KeyExpression, EveryKindOfDefinition) {
  // With A=1, B=0, C=1, D=1, E=0, the sum 32+8+4+1 is 45, and 192+45 is 237, which hex writes as
  // ED.
  const KeyVariables bits{1, 0, 1, 1, 0};
  struct Case {
    const char* Definition;
    KeyVariables Vars;
    KeyEntry Entry;
  } const cases[] = {
      {"\"(c)\"", {}, std::string("(c)")},
      {"\"Exclusive|XOR\"", {}, std::string("Exclusive|XOR")},
      {"\"eight(8)\"", {}, std::string("eight(8)")},
      {"255", {}, std::int64_t{255}},
      {"fmt(32*A + 16*B + 8*C + 4*D + 2*E + 1, \"###0\")", bits, std::string("45")},
      {"hex(192 + 32*A + 16*B + 8*C + 4*D + 2*E + 1)", bits, std::string("ED")},
      {"hex(0)", {}, std::string("0")},
      {"\"1\" & (A\\64) mod 2 & (A\\32) mod 2 & (A\\16) mod 2 & (A\\8) mod 2 & (A\\4) mod 2 & "
       "(A\\2) mod 2 & A mod 2",
       {200},
       std::string("11001000")},
      {"1 - ((B or A) and D and C)", {1, 0, 1, 1}, std::int64_t{0}},
      {"1 - ((B or A) and D and C)", {0, 0, 1, 1}, std::int64_t{1}},
      {"1 - ((B or A) and D and C)", {0, 1, 0, 1}, std::int64_t{1}},
      {"chr(A)", {65}, std::string("A")},
      {"fmt(20 * log(A / B) / log(10), \"###0.0\")", {100, 10}, std::string("20.0")},
      {"fmt(sqrt(A), \"0.000\")", {2}, std::string("1.414")},
      {"int(A / 3)", {10}, std::int64_t{3}},
      {"int(-A / 3)", {10}, std::int64_t{-4}},
      {"whole(2.5) & whole(3.5) & whole(-2.5)", {}, std::string("24-2")},
      {"2^3 + 2^-1", {}, std::string("8.5")},
      {"-2^2", {}, std::int64_t{-4}},
      {"A * 1000", {0.47f}, std::string("469.999998807907")},
      {"\"say \"\"hi\"\"\"", {}, std::string("say \"hi\"")},
      {"bcd()", {2, 5, 9}, std::string("0010 0101 1001|1001011001|001001011001|10 0101 1001")},
      {"bcd()", {1, 1, 1}, std::string("0001 0001 0001|100010001|000100010001|1 0001 0001")},
  };
  for (const auto& c : cases) {
    const auto entry = Eval(c.Definition, c.Vars);
    // ASSERT stops the loop at the first case that fails to evaluate, before it is dereferenced.
    ASSERT_TRUE(entry) << c.Definition;
    EXPECT_EQ(*entry, c.Entry) << c.Definition << " gave \"" << KeyText(*entry) << "\"";
  }
}

TEST(KeyExpression, ComputationsThatFail) {
  // Each of these parses but fails when computed: division or mod by zero, a log or square root
  // out of range, chr outside 0 to 255, mixing text with +, an unknown mask, and overflow.
  for (const char* failing :
       {"1/A", "log(A)", "log(-1)", "sqrt(-1)", "A \\ 0", "A mod 0", "chr(256)", "chr(-1)",
        "whole(3E9)", "\"x\" + 1", "fmt(1, \"#,##0\")", "10^400", "(-8)^(1/3)"}) {
    EXPECT_EQ(Eval(failing), std::nullopt) << failing;
  }
}

TEST(KeyExpression, BcdIsNotedForTheMatcher) {
  // Parse's result is dereferenced directly, so these two texts must parse.
  EXPECT_TRUE(KeyExpression::Parse("bcd()")->UsesBcd());
  EXPECT_FALSE(KeyExpression::Parse("hex(A)")->UsesBcd());
}

TEST(KeyExpression, RejectsWhatIsNotADefinition) {
  for (const char* bad : {"", "1 +", "F", "foo(1)", "fmt(1)", "\"open", "(1", "1 2", "bcd(1)",
                          "system(\"ls\")", "A;B"}) {
    std::string error;
    EXPECT_FALSE(KeyExpression::Parse(bad, &error)) << bad;
    // Each rejection must also leave a reason in the error text.
    EXPECT_FALSE(error.empty()) << bad;
  }
}

// A corrupt key nested without end is refused with a reason, never exhausts the stack, and its
// line is kept as a definition that fails (so its entry is 0); real nesting still parses.
TEST(KeyExpression, BoundsTheNesting) {
  auto repeated = [](const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
  };
  struct Case {
    std::string Text;
    bool Parses;
  };
  // Forty levels of parentheses or signs and 150 chained additions parse. A depth of 100000 fails,
  // whether it comes from brackets, signs, calls, powers or a chain of binary operators, and the
  // error text must contain "nested".
  const Case cases[] = {
      {repeated("(", 40) + "A" + repeated(")", 40), true},
      {repeated("-", 40) + "1", true},
      {"1" + repeated(" + 1", 150), true},
      {repeated("(", 100000) + "1" + repeated(")", 100000), false},
      {repeated("(", 100000), false},
      {repeated("-", 100000) + "1", false},
      {repeated("+", 100000) + "1", false},
      {repeated("int(", 100000) + "1" + repeated(")", 100000), false},
      {repeated("2^", 100000) + "2", false},
      {"1" + repeated(" + 1", 100000), false},
      {"1" + repeated(" & 1", 100000), false},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto parsed = KeyExpression::Parse(c.Text, &error);
    // Only the first 40 characters are printed, so the failure message stays short.
    EXPECT_EQ(parsed.has_value(), c.Parses) << c.Text.substr(0, 40) << ": " << error;
    if (!c.Parses) {
      EXPECT_NE(error.find("nested"), std::string::npos) << error;
    }
  }
  const auto table = AnswerKeyTable::Parse("7: " + repeated("(", 100000) + "1");
  ASSERT_NE(table.Find(7), nullptr);
  EXPECT_FALSE(table.Find(7)->has_value());
}

TEST(AnswerKeyTable, ReadsDefinitionsAndReportsBadLines) {
  std::vector<std::string> errors;
  // CRLF endings, comment lines and blank lines are accepted. "  2 : 3" fails because of the blank
  // before the colon, and "x: 5" has no number. "3: 1 +" is reported but kept, and the second "1:"
  // is refused.
  const auto table = AnswerKeyTable::Parse(
      "# module key\r\n"
      "1: \"(a)\"\r\n"
      "\r\n"
      "  2 : 3\n"
      "3: 1 +\n"
      "x: 5\n"
      "1: \"(b)\"\n"
      "75: \"beyond the bank\"",
      &errors);
  EXPECT_EQ(table.Numbers(), (std::vector<int>{1, 3, 75}));
  ASSERT_EQ(errors.size(), 4u);
  // rfind with position 0 tests only whether the message begins with the given line prefix.
  EXPECT_EQ(errors[0].rfind("line 4:", 0), 0u) << "\"2 :\" is not a bank number and \":\"";
  EXPECT_EQ(errors[1].rfind("line 5:", 0), 0u);
  EXPECT_EQ(errors[2].rfind("line 6:", 0), 0u);
  EXPECT_EQ(errors[3], "line 7: bank number 1 is defined twice");
  // The first definition of a number wins over the duplicate.
  EXPECT_EQ(table.Find(1)->value().Evaluate({}), KeyEntry{std::string("(a)")});
  ASSERT_NE(table.Find(3), nullptr);
  EXPECT_FALSE(table.Find(3)->has_value()) << "kept, so its entry becomes 0";
  EXPECT_EQ(table.Find(2), nullptr);
  EXPECT_EQ(table.Find(75)->value().Evaluate({}), KeyEntry{std::string("beyond the bank")});
}

// A units line gives a question's unit words beside its definition; a line that is not a text,
// or a second one, is reported.
TEST(AnswerKeyTable, ReadsUnitsLines) {
  std::vector<std::string> errors;
  // "61 units: 5" is not a text, the second "60 units" is refused and the first one kept, and "62
  // units" lacks its colon.
  const auto table = AnswerKeyTable::Parse(
      "60: fmt(1000 / A, \"###0.000\")\n"
      "60 units: \"ns|nanoseconds\"\n"
      "61 units: 5\n"
      "60 units: \"us\"\n"
      "62 units \"ms\"\n",
      &errors);
  EXPECT_EQ(table.UnitWords(60), "ns|nanoseconds");
  EXPECT_EQ(table.UnitWords(61), "");
  EXPECT_EQ(table.UnitWords(7), "");
  // A units line alone adds no definition to the table.
  EXPECT_FALSE(table.Defines(61)) << "a units line defines no key";
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0].rfind("line 3:", 0), 0u);
  EXPECT_EQ(errors[1], "line 4: bank number 60 has two units lines");
  EXPECT_EQ(errors[2].rfind("line 5:", 0), 0u);
}

}  // namespace
}  // namespace exam
