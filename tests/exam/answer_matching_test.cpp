// Typed and numeric answers against their keys.
#include "exam/answer_matching.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace exam {
namespace {

struct TextCase {
  KeyEntry Key;
  std::string Units;
  std::string Answer;
  bool Right;
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << "key \"" << KeyText(c.Key) << "\" answer \"" << c.Answer << "\"";
}

class CheckTextTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(CheckTextTable, MatchesAsTheRulesSay) {
  const auto& c = GetParam();
  std::string answer = c.Answer;
  WordSlots words;
  EXPECT_EQ(CheckText(answer, MatchKey{c.Key, c.Units}, words), c.Right)
      << "key \"" << KeyText(c.Key) << "\" answer \"" << c.Answer << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CheckTextTable,
    ::testing::Values(
        // Trailing edge separator dropped, the rest cut into alternatives.
        TextCase{"NOT(inverter)", "", "not", true},
        TextCase{"NOT(inverter)", "", "an inverter", true},
        TextCase{"NOT(inverter)", "", "NOT gate", true},
        TextCase{"NOT(inverter)", "", "inverters", true},
        TextCase{"NOT(inverter)", "", "NOR", false},
        // Number in words and digits.
        TextCase{"eight(8)", "", "8", true}, TextCase{"eight(8)", "", "Eight.", true},
        TextCase{"eight(8)", "", "nine", false}, TextCase{"Exclusive|XOR", "", "xor", true},
        TextCase{"Exclusive|XOR", "", "exclusive or", true},
        TextCase{"Exclusive|XOR", "", "XNOR", false},
        // Article, one extra and one missing character at the end.
        TextCase{"AND", "", "The AND gate", true}, TextCase{"AND", "", "ands", true},
        TextCase{"AND", "", "AN", true}, TextCase{"AND", "", "A", false},
        TextCase{"AND", "", "andes", false},
        // Empty answers and keys.
        TextCase{"AND", "", "", false}, TextCase{KeyEntry{}, "", "anything", false},
        TextCase{"zzz", "", "", true},  // the filler stands for the empty answer
        // Units after a value: test 3 on the whole answer, or the first word.
        TextCase{std::int64_t{12}, "V", "12V", true}, TextCase{std::int64_t{12}, "V", "12 V", true},
        TextCase{std::int64_t{12}, "V", "13V", false},
        TextCase{std::int64_t{12}, "", "12V", true},  // one character extra
        TextCase{std::int64_t{12}, "", "12mV", false},
        TextCase{"negative", "feedback", "negativefeedback", true},
        TextCase{"negative", "feedback", "negative feedback", true},
        TextCase{"negative", "", "negativefeedback", false},
        // A whole number key compares its decimal text.
        TextCase{std::int64_t{255}, "", "255", true},
        TextCase{std::int64_t{255}, "", "2550", false},
        TextCase{std::int64_t{255}, "", "256", false},
        // Second and third words, articles before them.
        TextCase{"bus|buses|busses", "", "data bus", true},
        TextCase{"bus|buses|busses", "", "the data, the bus", true},
        TextCase{"bus|buses|busses", "", "a wide data bus", true},
        TextCase{"bus|buses|busses", "", "one two three bus", false},
        // Punctuation becomes blanks; an edge separator at the front goes.
        TextCase{"flip-flop", "", "flip/flop", true},
        // Edge separators go only to find the cuts: a key without a cut keeps them.
        TextCase{"(latch)", "", "latch", false}, TextCase{"flip-flop", "", "flop", true},
        // Two separators side by side leave an empty alternative, which matches nothing.
        TextCase{"a||b", "", "zz", false}, TextCase{"x||y", "", "y", true},
        // Without a cutting separator after the edges went, the key stays whole.
        TextCase{"8)", "", "8", true}, TextCase{"8)", "", "8)", true},
        TextCase{"AND", "", "and", true}, TextCase{"and", "", "AND.", true},
        // Characters, not bytes: a letter outside ASCII is one character, in either case.
        TextCase{std::int64_t{180}, "", "180\u00B0", true},
        TextCase{std::int64_t{180}, "", "180x", true}, TextCase{std::int64_t{180}, "", "18", false},
        TextCase{"\u03B2", "", "\u0392", true},        // beta against its capital
        TextCase{"10k\u03A9", "", "10k", true},        // one character missing
        TextCase{"10k\u03A9", "", "10k\u03C9", true},  // a small omega
        TextCase{"10k\u03A9", "", "10k\u03A9\u03A9", true},
        TextCase{"10k\u03A9", "", "10k\u03A9\u03A9\u03A9", false},
        TextCase{"r\u00E9sistance", "", "R\u00C9SISTANCES", true},
        // A number with a digit more or less is another number; a word of any length keeps
        // both letter slips, so a key must not hold a short word that a wrong answer extends.
        TextCase{"180", "", "18", false}, TextCase{"180", "", "1800", false},
        TextCase{"180", "", "180 degrees", true}, TextCase{"tri|3", "", "30", false},
        TextCase{"dB|decibel", "", "dBm", true}, TextCase{"dB|decibel", "", "decibels", true},
        TextCase{"NAND|NOR", "", "NO", true}, TextCase{"NAND|NOR", "", "NORs", true},
        TextCase{"NAND|NOR", "", "NAN", true}, TextCase{"latch", "", "latc", true},
        // "_" makes a phrase, matched against the whole answer only.
        TextCase{"SP|stack_pointer", "", "the stack pointer", true},
        TextCase{"SP|stack_pointer", "", "stack", false},
        TextCase{"SP|stack_pointer", "", "stack pointers", true},
        TextCase{"SP|stack_pointer", "", "stack pointer register", true},
        TextCase{"SP|stack_pointer", "", "the pointer to the stack", false},
        TextCase{"SP|stack_pointer", "", "stack, pointer", true},
        TextCase{"SP|stack_pointer", "", "pointer stack", false},
        // The answer run together: an abbreviation typed with points, a word split in two.
        TextCase{"SP|stack_pointer", "", "S.P.", true},
        TextCase{"nonvolatile", "", "non volatile", true}, TextCase{"DRAM", "", "D-RAM", true},
        TextCase{"DRAM", "", "SRAM", false}, TextCase{"DMA|D_M_A", "", "D.M.A.", true},
        TextCase{"ADC|A_D", "", "A/D", true},
        TextCase{"ADC|A_D_converter", "", "A-D converter", true},
        TextCase{"NPN|N_P_N", "", "N-P-N", true}, TextCase{"NPN|N_P_N", "", "P-N-P", false},
        TextCase{std::int64_t{12}, "\u03A9", "12\u03C9", true},  // units ignoring case
        TextCase{std::int64_t{12}, "\u00B0C", "12\u00B0C", true}));

TEST(CheckText, NormalisesTheAnswerAndFillsTheWordSlots) {
  const KeyEntry key = std::string("bus");
  std::string answer = "The wide, data bus";
  WordSlots words;
  EXPECT_TRUE(CheckText(answer, MatchKey{key, ""}, words)) << "the third word";
  EXPECT_EQ(answer, "WIDE  DATA BUS");
  EXPECT_EQ(words.Word1, "WIDE");
  EXPECT_EQ(words.Word2, "DATA");
  EXPECT_EQ(words.Word3, "BUS");

  answer = "bus";
  EXPECT_TRUE(CheckText(answer, MatchKey{key, ""}, words));
  EXPECT_EQ(words.Word1, "Noneflag1") << "one word keeps the filler in every slot";
  EXPECT_EQ(words.Word2, "Noneflag1");
  EXPECT_EQ(words.Word3, "Noneflag1");

  answer = "data, ";
  EXPECT_FALSE(CheckText(answer, MatchKey{key, ""}, words));
  EXPECT_EQ(words.Word1, "DATA");
  EXPECT_EQ(words.Word2, "zzz") << "an empty second word";
  EXPECT_EQ(words.Word3, "Noneflag1");
}

TEST(CheckText, PairAnswersAreMatchedEachOnItsOwn) {
  const KeyEntry key = std::string("last|first");
  for (auto [first, second] : {std::pair{"first", "last"}, {"last", "first"}, {"last", "last"}}) {
    std::string a = second, b = first;
    WordSlots words;
    EXPECT_TRUE(CheckText(a, MatchKey{key, ""}, words) && CheckText(b, MatchKey{key, ""}, words));
  }
  // The second answer matched is matched on its own words only.
  std::string right = "first one", wrong = "middle";
  WordSlots words;
  EXPECT_TRUE(CheckText(right, MatchKey{key, ""}, words));
  EXPECT_FALSE(CheckText(wrong, MatchKey{key, ""}, words));
}

// A key in two halves: the two boxes must answer the two different halves, in either order.
TEST(CheckPair, BothHalvesAreNeeded) {
  struct Case {
    const char *First, *Second;
    bool Right;
  };
  const KeyEntry key = std::string("eight|8;both|bidirectional");
  const Case cases[] = {
      {"8", "both", true},
      {"both", "8", true},
      {"eight lines", "both directions", true},
      {"bidirectional", "eight", true},
      {"8", "8", false},        // one half typed twice
      {"both", "both", false},  // the other half typed twice
      {"8", "eight", false},    // two forms of the same half
      {"both", "bidirectional", false},
      {"8", "", false},
      {"8", "one", false},
      {"16", "both", false},
  };
  for (const auto& c : cases) {
    std::string first = c.First, second = c.Second;
    WordSlots words;
    EXPECT_EQ(CheckPair(first, second, MatchKey{key, ""}, words), c.Right)
        << c.First << " / " << c.Second;
  }
  // A half whose phrase starts with a word of the other half: a box holding the phrase answers
  // the half it matches as a whole, and a box holding both answers does not answer two halves.
  const KeyEntry overlap = std::string("interrupt;ISR|handler|interrupt_handler");
  const Case overlapping[] = {
      {"interrupt", "interrupt handler", true},          {"interrupt handler", "interrupts", true},
      {"interrupt handler", "interrupt handler", false}, {"ISR", "interrupt handler", false},
      {"interrupt ISR", "interrupt ISR", false},         {"interrupt ISR", "ISR", true},
  };
  for (const auto& c : overlapping) {
    std::string first = c.First, second = c.Second;
    WordSlots words;
    EXPECT_EQ(CheckPair(first, second, MatchKey{overlap, ""}, words), c.Right)
        << c.First << " / " << c.Second;
  }
  // Without halves, each answer is matched against every alternative.
  const KeyEntry whole = std::string("last|first");
  std::string first = "last", second = "first";
  WordSlots words;
  EXPECT_TRUE(CheckPair(first, second, MatchKey{whole, ""}, words));
}

struct NumberCase {
  KeyEntry Key;
  std::string Units;
  std::string Answer;
  bool Right;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << "key \"" << KeyText(c.Key) << "\" answer \"" << c.Answer << "\"";
}

class CheckNumberTable : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CheckNumberTable, MatchesWithinTheBand) {
  const auto& c = GetParam();
  std::string answer = c.Answer;
  WordSlots words;
  bool binary = false;
  EXPECT_EQ(CheckNumber(answer, MatchKey{c.Key, c.Units}, words, binary), c.Right)
      << "key \"" << KeyText(c.Key) << "\" answer \"" << c.Answer << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CheckNumberTable,
    ::testing::Values(
        // One per cent of the answer, both ends included, signs ignored.
        NumberCase{"12.5", "", "12.4", true}, NumberCase{"12.5", "", "12.3", false},
        NumberCase{"12.5", "", "-12.5", true}, NumberCase{"-12.5", "", "12.5", true},
        NumberCase{"12.5", "V", "12.5 V", true}, NumberCase{"12.5", "V", "12.5V", true},
        NumberCase{"12.5", "v", "12.5 V", true}, NumberCase{"12.5", "mA", "12.5 V", false},
        NumberCase{"12.5", "", "1.25E1", true}, NumberCase{"12.5", "", "125e-1", true},
        // The band is one per cent of the answer, not of the key.
        NumberCase{"100", "", "101", true}, NumberCase{"100", "", "99", false},
        NumberCase{"100", "", "99.01", true}, NumberCase{"100", "", "101.0101", true},
        NumberCase{"100", "", "101.1", false},
        // Exponent guard.
        NumberCase{"1", "", "1E301", false}, NumberCase{"2E300", "", "2E300", true},
        NumberCase{"1", "", "1E300", false},
        // Zero and keys that are not numbers.
        NumberCase{"0", "", "0", true}, NumberCase{"0.001", "", "0", false},
        NumberCase{KeyEntry{}, "", "0", true}, NumberCase{KeyEntry{}, "", "1", false},
        NumberCase{std::int64_t{45}, "", "45", true}, NumberCase{"FF", "", "255", false},
        // Answers that are not numbers go to the text match.
        NumberCase{"FF", "", "ff", true}, NumberCase{"A", "", "a", true},
        NumberCase{"12.5", "", "twelve", false}, NumberCase{"12.5", "", "", false},
        NumberCase{"12.5", "", "12.5.1", false}, NumberCase{"12.5", "", "1,2", false},
        // A bit string key compares as a decimal number: the last digit is within the band.
        NumberCase{"10110011", "", "10110010", true}, NumberCase{"10110011", "", "11110011", false},
        // Units outside ASCII are cut off by characters.
        NumberCase{"12.5", "\u03A9", "12.5 \u03A9", true},
        NumberCase{"12.5", "k\u03A9", "12.5k\u03C9", true},
        NumberCase{"180", "\u00B0", "180\u00B0", true}, NumberCase{"180", "", "180\u00B0", true},
        // A number followed by its unit, spelled as the question or its usual spelling; another
        // prefix or another unit is wrong.
        NumberCase{"25", "ohm", "25 \u03A9", true}, NumberCase{"25", "ohm", "25 ohms", true},
        NumberCase{"3.478", "%", "3.478 percent", true}, NumberCase{"3.478", "%", "3.478%", true},
        NumberCase{"32.6", "dB", "32.57 decibels", true},
        NumberCase{"31.62", "", "31.62 times", true}, NumberCase{"1989", "Hz", "1989 Hz", true},
        NumberCase{"1989", "Hz", "1989 kHz", false}, NumberCase{"1989", "Hz", "1989kHz", false},
        NumberCase{"1989", "Hz", "1989 MHz", false}, NumberCase{"5.136", "mA", "5.136 A", false},
        NumberCase{"5.136", "mA", "5.136 uA", false}, NumberCase{"5.136", "mA", "5.136 MA", false},
        NumberCase{"5.136", "mA", "5.136 ma", true}, NumberCase{"640", "mV", "640 MV", false},
        NumberCase{"5", "MHz", "5 mhz", false}, NumberCase{"5", "MHz", "5 Mhz", true},
        NumberCase{"5", "kHz", "5 KHZ", true}, NumberCase{"5", "mA", "5 MILLIAMPS", true},
        NumberCase{"64", "K", "64 M", false}, NumberCase{"64", "K", "64 K locations", true},
        NumberCase{"12.5", "", "12.5 V", false}, NumberCase{"12.5", "", "12.5 volts", false},
        NumberCase{"12.5", ":1", "12.5:1", true}, NumberCase{"12.5", ":1", "12.5 : 1", true},
        NumberCase{"12.5", ":1", "12.5:2", false}, NumberCase{"3.5", "%", "3.5 per cent", true},
        NumberCase{"12.5", "V/ms", "12.5 V/ms", true}));

// The key's unit words stand for a unit that the question names only in its text.
TEST(CheckNumber, UnitWordsOfTheKey) {
  const KeyEntry key = std::string("50.000");
  struct Case {
    const char* Answer;
    bool Right;
  };
  for (const auto& c : {Case{"50", true}, Case{"50 ns", true}, Case{"50.000 ns", true},
                        Case{"50 nanoseconds", true}, Case{"50 us", false}, Case{"50 ms", false},
                        Case{"50 times", false}, Case{"50 s", false}}) {
    std::string answer = c.Answer;
    WordSlots words;
    bool binary = false;
    EXPECT_EQ(CheckNumber(answer, MatchKey{key, "", "ns|nanosecond|nanoseconds"}, words, binary),
              c.Right)
        << c.Answer;
  }
}

// With the flag the answer must be one whole form of the code; a part of it is wrong.
TEST(CheckNumber, BinaryKeyFlagTakesOnlyTheWholeCodeAndIsCleared) {
  const KeyEntry key = std::string("0010 0101 1001|1001011001|001001011001|10 0101 1001");
  struct Case {
    const char* Answer;
    bool Right;
  };
  const Case cases[] = {
      {"1001011001", true},
      {"001001011001", true},
      {"10 0101 1001", true},
      {"0010 0101 1001", true},
      {"010 0101 1001", true},   // some of the leading zeros
      {"0010-0101-1001", true},  // punctuation between the groups
      {" 0010  0101 1001 ", true},
      {"001001011000", false},    // within one per cent as a number, but other digits
      {"0010", false},            // the first group alone
      {"0010 0000 0000", false},  // the first group and nothing
      {"0010 1111 1111", false},
      {"1001 0101 0010", false},  // the groups in reverse order
      {"0010 0101", false},
      {"00100101100", false},  // one bit short
      {"0010010110011", false},
      {"0010 0101 1001 0000", false},
      {"", false},
  };
  for (const auto& c : cases) {
    WordSlots words;
    bool binary = true;
    std::string answer = c.Answer;
    EXPECT_EQ(CheckNumber(answer, MatchKey{key, ""}, words, binary), c.Right) << c.Answer;
    EXPECT_FALSE(binary) << c.Answer;
  }
  // Without the flag the same answer is compared as a number.
  WordSlots words;
  bool binary = false;
  std::string answer = "001001011000";
  const KeyEntry number = std::string("001001011001");
  EXPECT_TRUE(CheckNumber(answer, MatchKey{number, ""}, words, binary));
}

}  // namespace
}  // namespace exam
