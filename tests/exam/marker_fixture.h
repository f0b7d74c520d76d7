// A small module bank, its key and the three exam forms on the test backend, with helpers that
// put answers into the exam grid as the answer area does.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "exam/answer_key_table.h"
#include "exam/bank.h"
#include "exam/frmMark.h"
#include "exam/frmWelcome.h"
#include "exam/frmZubtest9.h"
#include "platform/test/test_platform.h"

namespace exam::marktest {

class FakeResources : public platform::Resources {
 public:
  std::map<int, std::string> Strings;
  std::map<int, ui::Picture> Bitmaps;
  std::optional<std::string> String(int id) override;
  std::optional<ui::Picture> Bitmap(int id) override;
};

// Bank numbers of the fixture's bank. 1 to 30 are single-answer choice questions.
enum Bank {
  kTextGate = 31,   // "|": key "Exclusive|XOR"
  kBits = 32,       // "#": five bits, key 32A + 16B + 8C + 4D + 2E + 1, units "V"
  kPair = 33,       // "$": key "last|first"
  kCheckAll = 34,   // "}": key "(a)(e)"
  kBcd = 35,        // "#": three digits, key bcd()
  kVolts = 36,      // "|": key 12, units "V"
  kTwice = 37,      // "#": key 2A, units "mA"
  kCharacter = 38,  // "#": key chr(A)
  kBankSize = 38
};

class MarkerTest : public ::testing::Test {
 protected:
  MarkerTest();
  ~MarkerTest() override;

  // An exam of n questions, nothing drawn yet.
  void StartExam(int questions);
  // Draws bank question bank as exam question q with the choices shown in order.
  void Draw(int q, int bank, std::array<int, 5> order = {1, 2, 3, 4, 5},
            const std::string& values = "");
  void Choose(int q, int position);
  void Tick(int q, int position);
  void Type(int q, const std::string& first, const std::string& second = "");
  void Mark(int passQ = 0);
  // The report's printed lines, in order.
  std::vector<std::string> Lines() const;

  platform::test::TestPlatform platform_;
  FakeResources bank_;
  AnswerKeyTable key_;
  frmWelcome welcome_;
  frmZubtest9 exam_;
  frmMark mark_;
};

}  // namespace exam::marktest
