// Module 23 (digital logic and number systems): typical wrong answers and right answers in other
// notations against the module's key, as the marker marks them.
#include <gtest/gtest.h>

#include <charconv>

#include "exam/bank.h"
#include "exam/basic_text.h"
#include "modules/embedded_resources.h"
#include "tests/modules/key_draws.h"
#include "tests/modules/verdicts.h"

namespace modules::keytest {
namespace {

TEST(Verdicts23, TypicalAnswers) {
  ExpectVerdicts(
      23,
      {
          {2, "45", kRight, {1, 0, 1, 1, 0}},
          {2, "101101", kWrong, {1, 0, 1, 1, 0}},  // the bits typed back
          {2, "44", kWrong, {1, 0, 1, 1, 0}},
          // Bit strings, hexadecimal and octal are choices: only the exact digits are right.
          {5, "(c)", kRight},
          {5, "(b)", kWrong},  // the bits in reverse order
          {5, "(e)", kWrong},
          {14, "(b)", kRight},
          {14, "(a)", kWrong},  // the digits swapped
          {14, "(d)", kWrong},  // the decimal value
          {16, "(c)", kRight},
          {16, "(d)", kWrong},
          {21, "(d)", kRight},
          {21, "(b)", kWrong},  // hexadecimal
          {8, "8", kRight},
          {8, "eight", kRight},
          {8, "8 bits", kRight},
          {8, "4", kWrong},
          {8, "16", kWrong},
          {11, "nibble", kRight},
          {11, "Nybbles", kRight},
          {11, "byte", kWrong},
          // Two's complement: the magnitude, which the band can see; the sign is given.
          {12, "19", kRight, {0, 1, 1, 0, 1}},
          {12, "-19", kRight, {0, 1, 1, 0, 1}},
          {12, "18", kWrong, {0, 1, 1, 0, 1}},   // inverted without adding 1
          {12, "237", kWrong, {0, 1, 1, 0, 1}},  // read as unsigned
          {12, "109", kWrong, {0, 1, 1, 0, 1}},  // read as sign and magnitude
          {12, "32", kRight, {0, 0, 0, 0, 0}},
          {12, "31", kWrong, {0, 0, 0, 0, 0}},
          {18, "35", kRight, {2, 3}},
          {18, "23", kWrong, {2, 3}},  // read as decimal
          {20, "12", kRight, {3}},
          {20, "48", kWrong, {3}},  // sixteen bits a digit
          {20, "3", kWrong, {3}},
          // BCD: the twelve bits, with or without the blanks between the groups.
          {22, "100101111000", kRight, {9, 7, 8}},
          {22, "1001 0111 1000", kRight, {9, 7, 8}},
          {22, "1111010010", kWrong, {9, 7, 8}},    // 978 in plain binary
          {22, "1111010011", kWrong, {9, 7, 8}},    // and with its last bit wrong
          {22, "100101111001", kWrong, {9, 7, 8}},  // the last digit's group wrong
          {22, "100001111001", kWrong, {9, 7, 8}},  // the groups in reverse order
          {22, "3D2", kWrong, {9, 7, 8}},           // hexadecimal
          {22, "978", kWrong, {9, 7, 8}},
          {25, "K", kRight, {75}},
          {25, "L", kWrong, {75}},
          {25, "75", kWrong, {75}},
          {27, "ASCII", kRight},
          {27, "ANSI", kWrong},
          {30, "0", kRight, {1, 0}},
          {30, "1", kWrong, {1, 0}},
          {31, "1", kRight, {0, 0, 1}},
          {31, "0", kWrong, {0, 0, 1}},
          {35, "1", kRight, {1, 0}},
          {35, "0", kWrong, {1, 0}},
          {33, "7", kRight, {3}},
          {33, "8", kWrong, {3}},  // all the rows
          {33, "1", kWrong, {3}},
          {40, "NAND", kRight},
          {40, "nand gates", kRight},
          {40, "NAN", kRight},
          {40, "nor gates", kWrong},  // the question names it as the other one
          {40, "AND", kWrong},
          {40, "OR", kWrong},
          {40, "NOT", kWrong},
          {41, "NAND", kRight},
          {41, "AND", kWrong},
          {41, "NOR", kWrong},
          {42, "NOR", kRight},
          {42, "OR", kWrong},
          {42, "XNOR", kWrong},
          {43, "(b)", kRight},
          {43, "(a)", kWrong},
          {49, "De Morgan", kRight},
          {49, "DeMorgan's", kRight},
          {49, "Boole", kWrong},
          {54, "AND", kRight},
          {54, "an AND gate", kRight},
          {54, "XOR", kWrong},
          {54, "OR", kWrong},
          {54, "NAND", kWrong},
          {56, "invalid", kRight},
          {56, "the forbidden state", kRight},
          {56, "not allowed", kRight},
          {56, "race", kRight},
          {56, "set", kWrong},
          {56, "reset", kWrong},
          {56, "hold", kWrong},
          {56, "toggle", kWrong},
          {56, "valid", kWrong},
          {56, "SR latch", kWrong},
          {59, "10", kRight, {160}},
          {59, "10 kHz", kRight, {160}},
          {59, "20", kWrong, {160}},
          {60, "50", kRight, {20}},
          {60, "0.05", kWrong, {20}},  // in microseconds
          {60, "20", kWrong, {20}},
          // The BCD code is right only whole: a group, a part or the groups out of order are wrong.
          {22, "1001", kWrong, {9, 7, 8}},
          {22, "1001 0000 0000", kWrong, {9, 7, 8}},
          {22, "1000 0111 1001", kWrong, {9, 7, 8}},
          {22, "1001 0111", kWrong, {9, 7, 8}},
          {22, "10010111100", kWrong, {9, 7, 8}},    // eleven bits
          {22, "1001011110001", kWrong, {9, 7, 8}},  // thirteen bits
          {22, "0001 0010 0011", kRight, {1, 2, 3}},
          {22, "1 0010 0011", kRight, {1, 2, 3}},
          {22, "100100011", kRight, {1, 2, 3}},
          {22, "0001", kWrong, {1, 2, 3}},
          {22, "1111011", kWrong, {1, 2, 3}},  // 123 in plain binary
          // A unit named only in the question: that unit is right, another prefix is wrong.
          {59, "10 Hz", kWrong, {160}},
          {59, "10 MHz", kWrong, {160}},
          {59, "10 kilohertz", kRight, {160}},
          {60, "50 ns", kRight, {20}},
          {60, "50.000 ns", kRight, {20}},
          {60, "50 nanoseconds", kRight, {20}},
          {60, "50 us", kWrong, {20}},
          {60, "50 ms", kWrong, {20}},
          {60, "50 times", kWrong, {20}},
          {40, "NO", kWrong},
      });
}

// The usual BCD mistakes over every draw: the whole number in plain binary (written in groups of
// four as BCD is, with or without its leading zeros), the digits' groups in the wrong order,
// excess-3 groups, and a part of the code (its first group, its first two groups). The right
// code in both its forms is right in every draw.
TEST(Verdicts23, BcdTakesOnlyTheWholeCodeInEveryDraw) {
  const auto spec = exam::Trim(
      modules::BankResources(23)->String(exam::EntryId(22, exam::entry::Vars)).value_or(""));
  auto group = [](int value) {
    std::string g;
    for (int bit = 3; bit >= 0; --bit) g += (value >> bit & 1) ? '1' : '0';
    return g;
  };
  std::vector<Verdict> rows;
  for (const auto& draw : Draws(VariableValues(spec))) {
    ASSERT_EQ(draw.size(), 3u);
    int digits[3] = {};
    for (std::size_t i = 0; i < 3; ++i)
      std::from_chars(draw[i].data(), draw[i].data() + draw[i].size(), digits[i]);
    const int number = 100 * digits[0] + 10 * digits[1] + digits[2];
    std::string bits;
    for (int bit = 11; bit >= 0; --bit) {
      bits += (number >> bit & 1) ? '1' : '0';
      if (bit % 4 == 0 && bit > 0) bits += ' ';
    }
    const auto vars = ReadBack(draw);
    const std::string a = group(digits[0]), b = group(digits[1]), c = group(digits[2]);
    rows.push_back({22, a + " " + b + " " + c, kRight, vars});
    rows.push_back({22, a + b + c, kRight, vars});
    rows.push_back({22, bits, kWrong, vars});
    rows.push_back({22, bits.substr(bits.find('1')), kWrong, vars});  // leading zeros left out
    if (a != c) rows.push_back({22, c + " " + b + " " + a, kWrong, vars});
    rows.push_back(
        {22, group(digits[0] + 3) + group(digits[1] + 3) + group(digits[2] + 3), kWrong, vars});
    rows.push_back({22, a, kWrong, vars});
    rows.push_back({22, a + " " + b, kWrong, vars});
    rows.push_back({22, a + b, kWrong, vars});
  }
  ExpectVerdicts(23, rows);
}

TEST(Verdicts23, MisconceptionsOverTheWholeRange) {
  ExpectRejected(23, {
                         {6, "2 ^ A", "the number of values, not the largest"},
                         {7, "2 ^ A", "the weight of the bit above the top one"},
                         {7, "2 ^ A - 1", "the largest value"},
                         {12, "31 - (16*A + 8*B + 4*C + 2*D + E)", "inverted without adding 1"},
                         {12, "224 + 16*A + 8*B + 4*C + 2*D + E", "read as unsigned"},
                         {12, "96 + 16*A + 8*B + 4*C + 2*D + E", "read as sign and magnitude"},
                         {18, "10*A + B", "the digits read as decimal"},
                         {9, "(8 + 4*A + 2*B + C) * (4 + 2*D + E)", "the two numbers multiplied"},
                         {20, "16 * A", "sixteen bits a digit"},
                         {33, "2 ^ A", "all the rows"},
                         {33, "A", "one row per input"},
                         {34, "2 * A", "two rows per input"},
                         {34, "2 ^ A - 1", "the largest input number"},
                         {59, "A / 8", "three halvings"},
                         {59, "A / 4", "two halvings"},
                         {60, "1 / A", "the period in microseconds"},
                         {6, "A ^ 2 - 1", "A squared less one"},
                         {33, "A ^ 2 - 1", "A squared less one"},
                         {34, "A ^ 2", "A squared"},
                     });
}

}  // namespace
}  // namespace modules::keytest
