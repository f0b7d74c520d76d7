// Each built module's answer key against its bank: a definition for every bank question, a
// letter for every choice question, the usual answers to typed questions, and for every numeric
// question, over the whole range of its variables, the key's own answer and the exact value rounded
// to three digits accepted and a value 2 % off rejected.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "exam/answer_key_table.h"
#include "exam/answer_matching.h"
#include "exam/answer_record.h"
#include "exam/bank.h"
#include "exam/basic_text.h"
#include "exam/number_format.h"
#include "exam/text_values.h"
#include "exam/variables.h"
#include "modules/answer_keys.h"
#include "modules/embedded_resources.h"
#include "tests/modules/key_draws.h"

namespace {

using exam::KeyEntry;
using exam::KeyVariables;
using exam::QuestionKind;
using modules::keytest::Draws;
using modules::keytest::ReadBack;
using modules::keytest::VariableValues;

class ModuleKey : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    bank_ = modules::BankResources(GetParam());
    ASSERT_NE(bank_, nullptr);
    text_ = modules::AnswerKeyText(GetParam());
    ASSERT_NE(text_, nullptr);
    key_ = exam::AnswerKeyTable::Parse(text_, &errors_);
    size_ = static_cast<int>(exam::LeadingNumber(Text(exam::kQuestionCountId)));
  }
  std::string Text(int id) const { return bank_->String(id).value_or(""); }
  std::string Line(int k, int offset) const { return Text(exam::EntryId(k, offset)); }
  QuestionKind Kind(int k) const { return exam::KindOfFirstLine(Line(k, 0)); }

  // The value inside the definition "k: fmt(value, mask)", unrounded; nullopt for a definition
  // of another form.
  std::optional<exam::KeyExpression> UnformattedValue(int k) const {
    const std::string text = text_;
    const std::string head = "\n" + std::to_string(k) + ": fmt(";
    const auto start = text.find(head);
    if (start == std::string::npos) return std::nullopt;
    const auto from = start + head.size();
    const auto end = text.rfind(", \"", text.find('\n', from));
    if (end == std::string::npos || end < from) return std::nullopt;
    return exam::KeyExpression::Parse(text.substr(from, end - from));
  }

  platform::Resources* bank_ = nullptr;
  const char* text_ = nullptr;
  exam::AnswerKeyTable key_;
  std::vector<std::string> errors_;
  int size_ = 0;
};

bool Accepted(std::string answer, const KeyEntry& entry, bool bcd) {
  exam::WordSlots words;
  bool flag = bcd;
  return exam::CheckNumber(answer, exam::MatchKey{entry, ""}, words, flag);
}

// A value as a student who rounds to three significant digits types it.
std::string ThreeDigits(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", value);
  return text;
}

TEST_P(ModuleKey, DefinesEveryBankQuestion) {
  EXPECT_GE(size_, 30);
  EXPECT_TRUE(errors_.empty()) << errors_.front();
  for (int k = 1; k <= size_; ++k) {
    ASSERT_NE(key_.Find(k), nullptr) << "no definition for bank question " << k;
    EXPECT_TRUE(key_.Find(k)->has_value()) << k;
  }
}

TEST_P(ModuleKey, ChoiceAndWordQuestions) {
  for (int k = 1; k <= size_; ++k) {
    const auto* definition = key_.Find(k);
    if (!definition || !*definition || Kind(k) == QuestionKind::Vars) continue;
    const auto entry = (*definition)->Evaluate({});
    ASSERT_TRUE(entry) << k;
    const std::string text = exam::KeyText(*entry);
    if (Kind(k) == QuestionKind::MCQ) {
      EXPECT_FALSE(exam::LetterToNum(text).empty()) << k << ": " << text;
      continue;
    }
    // Each alternative of the key (of its half, for a two-answer key), typed as it stands with
    // a phrase's words joined by hyphens, is right; a made-up word is not.
    exam::WordSlots words;
    std::size_t halfStart = 0;
    for (;;) {
      const auto semicolon = text.find(';', halfStart);
      const std::string half = text.substr(
          halfStart, semicolon == std::string::npos ? semicolon : semicolon - halfStart);
      const exam::KeyEntry halfEntry{half};
      std::size_t start = 0;
      for (;;) {
        const auto bar = half.find_first_of("|(", start);
        std::string alternative = half.substr(start, bar == std::string::npos ? bar : bar - start);
        if (!alternative.empty() && alternative.back() == ')') alternative.pop_back();
        std::replace(alternative.begin(), alternative.end(), '_', '-');
        EXPECT_TRUE(exam::CheckText(alternative, exam::MatchKey{halfEntry, ""}, words))
            << k << ": " << text;
        if (bar == std::string::npos) break;
        start = bar + 1;
      }
      if (semicolon == std::string::npos) break;
      halfStart = semicolon + 1;
    }
    std::string wrong = "marmalade";
    EXPECT_FALSE(exam::CheckText(wrong, exam::MatchKey{*entry, ""}, words)) << k;
    EXPECT_EQ(text.find(';') != std::string::npos, Kind(k) == QuestionKind::Text2)
        << k << ": a two-answer key, and only such a key, is in two halves";
  }
}

TEST_P(ModuleKey, NumericQuestionsOverTheirWholeRange) {
  for (int k = 1; k <= size_; ++k) {
    if (Kind(k) != QuestionKind::Vars) continue;
    const auto* definition = key_.Find(k);
    ASSERT_TRUE(definition && *definition) << k;
    const auto& expression = **definition;
    const auto vars = VariableValues(exam::Trim(Line(k, exam::entry::Vars)));
    std::array<std::string, 6> lines;
    for (int l = 0; l < 6; ++l) lines[l] = Line(k, l);
    ASSERT_EQ(exam::ReferenceCount(lines, QuestionKind::Vars), static_cast<int>(vars.size()))
        << "bank question " << k << " references each variable once";

    const auto unformatted = UnformattedValue(k);
    for (const auto& draw : Draws(vars)) {
      const KeyVariables read = ReadBack(draw);
      const auto entry = expression.Evaluate(read);
      ASSERT_TRUE(entry) << k << " failed to compute";
      const std::string key = exam::KeyText(*entry);
      // What the student types: the key itself, for the BCD key its twelve digits.
      std::string right = key;
      if (expression.UsesBcd()) right = key.substr(key.find('|', key.find('|') + 1) + 1, 12);
      ASSERT_TRUE(Accepted(right, *entry, expression.UsesBcd())) << k << ": " << key;

      // The key is rounded finely enough that the exact value, rounded to three digits as a
      // student would, is right too.
      if (unformatted) {
        const auto exact = unformatted->Evaluate(read);
        ASSERT_TRUE(exact) << k;
        const auto value = exam::KeyNumber(*exact);
        ASSERT_TRUE(value) << k;
        EXPECT_TRUE(Accepted(ThreeDigits(*value), *entry, false))
            << k << ": key " << key << " rejects " << ThreeDigits(*value);
      }

      std::string wrong;
      if (const auto value = exam::NumberOf(right)) {
        wrong = *value == 0 ? "1" : exam::NumberText(*value * 1.02);
      } else {
        wrong = right;
        char& last = wrong.back();  // another digit or letter in the same place
        last = last == '9' ? '0' : last == 'Z' ? 'A' : static_cast<char>(last + 1);
      }
      EXPECT_FALSE(Accepted(wrong, *entry, expression.UsesBcd()))
          << k << ": key " << key << " accepted " << wrong;
    }
  }
}

// Every numeric question takes its value followed by the unit it asks for (the bank's units or
// the key's unit words), with or without a blank; the same value with another prefix of that
// unit, another unit or a stray word is wrong.
TEST_P(ModuleKey, NumbersWithTheirUnit) {
  static const char* const kBases[] = {"Hz", "V", "A", "ohm", "s", "W"};
  static const char* const kPrefixes[] = {"", "k", "M", "m", "u", "n"};
  for (int k = 1; k <= size_; ++k) {
    if (Kind(k) != QuestionKind::Vars) continue;
    const auto* definition = key_.Find(k);
    ASSERT_TRUE(definition && *definition) << k;
    if ((*definition)->UsesBcd()) continue;
    const auto draws = Draws(VariableValues(exam::Trim(Line(k, exam::entry::Vars))));
    ASSERT_FALSE(draws.empty()) << k;
    const auto entry = (*definition)->Evaluate(ReadBack(draws.front()));
    ASSERT_TRUE(entry) << k;
    const std::string value = exam::KeyText(*entry);
    if (!exam::NumberOf(value)) continue;
    const std::string units = exam::Trim(Line(k, exam::entry::Units));
    const std::string words = key_.UnitWords(k);
    const std::string unit = !units.empty() ? units : words.substr(0, words.find('|'));
    auto marked = [&](const std::string& typed) {
      std::string answer = typed;
      exam::WordSlots slots;
      bool flag = false;
      return exam::CheckNumber(answer, exam::MatchKey{*entry, units, words}, slots, flag);
    };
    SCOPED_TRACE("bank question " + std::to_string(k) + ", key " + value + " " + unit);
    EXPECT_FALSE(marked(value + " marmalade"));
    if (unit.empty()) continue;
    EXPECT_TRUE(marked(value + " " + unit));
    EXPECT_TRUE(marked(value + unit));
    EXPECT_EQ(marked(value + " times"), exam::SameText(unit, "times"));
    for (const char* base : kBases) {
      bool ofBase = false;
      for (const char* prefix : kPrefixes) ofBase = ofBase || unit == std::string(prefix) + base;
      if (!ofBase) continue;
      for (const char* prefix : kPrefixes) {
        const std::string other = std::string(prefix) + base;
        if (other == unit) continue;
        EXPECT_FALSE(marked(value + " " + other)) << other;
        EXPECT_FALSE(marked(value + other)) << other;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BuiltModules, ModuleKey, ::testing::ValuesIn(modules::BuiltModules()),
                         [](const auto& info) { return "Module" + std::to_string(info.param); });

// Keys worked out by hand for chosen values of the variables.
struct WorkedKey {
  int Module, Question;
  KeyVariables Vars;
  const char* Key;
};

TEST(ModuleKeys, WorkedValues) {
  const WorkedKey cases[] = {
      {23, 2, {1, 0, 1, 1, 0}, "45"},
      {22, 12, {3, 50}, "16.667"},         // Rf / R1
      {22, 13, {10, 100, 0.5f}, "5.000"},  // the magnitude of -(Rf / R1) Vin
      {22, 17, {2, 30, 40}, "640.0"},      // (1 + Rf / R1) Vin, mV
      {22, 23, {0.5f, 1, 1.5f}, "6.0"},    // -(20k / 10k) (V1 + V2 + V3)
      {22, 29, {12, 20}, "4.000"},         // Vsat R1 / (R1 + R2)
      {22, 40, {1, 10}, "15915"},          // 1 / (2 pi 1k 10n), Hz
      {22, 53, {1, 10}, "6497.5"},         // 1 / (2 pi sqrt(6) 1k 10n), Hz
      {22, 56, {10, 10, 10}, "711.8"},     // 1 / (2 pi sqrt(10u 5n)), kHz
      {22, 61, {1, 10, 0.1f}, "685.714"},  // 1.44 / ((1k + 20k) 0.1u), Hz
      {24, 93, {3000}, "12"},              // 2 ^ 11 < 3000 <= 2 ^ 12 locations
      {24, 96, {16}, "64"},                // 2 ^ 16 locations, in K
      {20, 24, {12, 2.2f}, "5.136"},       // (12 V - 0.7 V) / 2.2k, mA
      {20, 56, {200, 2000}, "0.833"},      // 200 mA / (120 Hz 2000u), V
      {20, 66, {20, 150, 2}, "68.12"},     // (20 - 9.1) / 150 - 9.1 / 2k, mA
      {20, 74, {9, 2, 20}, "350.0"},       // (9 V - 2 V) / 20 mA, ohms
      {21, 25, {12, 47, 10}, "2.105"},     // 12 V 10k / (47k + 10k)
      {21, 36, {4.7f, 2}, "376.00"},       // 4.7k / (25 mV / 2 mA)
      {21, 53, {500, 5}, "40.0"},          // 20 log(500 mV / 5 mV), dB
      {21, 54, {2, 20}, "20.00"},          // 10 log(2 W / 20 mW), dB
      {21, 63, {10, 1, 4}, "5.625"},       // 10 mA (1 - 1 / 4)^2
  };
  for (const auto& c : cases) {
    const auto key = exam::AnswerKeyTable::Parse(modules::AnswerKeyText(c.Module));
    const auto* definition = key.Find(c.Question);
    ASSERT_TRUE(definition && *definition) << c.Module << "-" << c.Question;
    const auto entry = (*definition)->Evaluate(c.Vars);
    ASSERT_TRUE(entry) << c.Module << "-" << c.Question;
    EXPECT_EQ(exam::KeyText(*entry), c.Key) << "module " << c.Module << ", question " << c.Question;
  }
}

// Typed answers a student is likely to give, right and wrong, for the keys of typed questions.
struct TypedCase {
  int Module, BankNumber;
  std::vector<std::string> Right, Wrong;
};

TEST(ModuleKeys, UsualTypedAnswers) {
  const TypedCase cases[] = {
      {20, 7, {"intrinsic", "Intrinsic semiconductor"}, {"extrinsic", "N-type"}},
      {20, 8, {"doping", "Doped"}, {"diffusion"}},
      {20, 13, {"depletion", "depletion layer", "the depletion region"}, {"barrier"}},
      {20, 14, {"forward", "Forward biased"}, {"reverse"}},
      {20, 22, {"cathode", "the cathode", "cathodes"}, {"anode"}},
      {20, 23, {"anode", "The anode"}, {"cathode"}},
      {20,
       55,
       {"capacitor", "a capacitor", "filter capacitor", "capacitors"},
       {"inductor", "resistor"}},
      {20, 64, {"zener", "a zener diode", "Zener"}, {"LED", "varactor"}},
      {21, 5, {"collector", "the collector"}, {"emitter", "base"}},
      {21, 6, {"base", "The base"}, {"emitter", "collector"}},
      {21, 7, {"NPN", "npn transistor"}, {"PNP"}},
      {21, 13, {"beta", "hFE", "Beta"}, {"alpha"}},
      {21, 24, {"Q", "Q point", "quiescent"}, {"operating", "S"}},
      {21, 34, {"180", "180 degrees"}, {"90", "0", "360"}},
      {21, 45, {"follower", "emitter follower", "followers"}, {"amplifier"}},
      {21, 62, {"gate", "the gate"}, {"drain", "source"}},
      {21, 69, {"saturation", "saturated", "saturation region"}, {"cutoff", "active"}},
      {21, 70, {"cutoff", "cut-off", "cut off"}, {"saturation", "active"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("module " + std::to_string(c.Module) + ", question " +
                 std::to_string(c.BankNumber));
    platform::Resources* bank = modules::BankResources(c.Module);
    ASSERT_NE(bank, nullptr);
    ASSERT_EQ(exam::KindOfFirstLine(bank->String(exam::EntryId(c.BankNumber, 0)).value_or("")),
              QuestionKind::Text);
    const auto key = exam::AnswerKeyTable::Parse(modules::AnswerKeyText(c.Module));
    const auto* definition = key.Find(c.BankNumber);
    ASSERT_TRUE(definition && *definition);
    const auto entry = (*definition)->Evaluate({});
    ASSERT_TRUE(entry);
    const std::string units =
        exam::Trim(bank->String(exam::EntryId(c.BankNumber, exam::entry::Units)).value_or(""));
    for (const auto& answer : c.Right) {
      exam::WordSlots words;
      std::string typed = answer;
      EXPECT_TRUE(exam::CheckText(typed, exam::MatchKey{*entry, units}, words)) << answer;
    }
    for (const auto& answer : c.Wrong) {
      exam::WordSlots words;
      std::string typed = answer;
      EXPECT_FALSE(exam::CheckText(typed, exam::MatchKey{*entry, units}, words)) << answer;
    }
  }
}

}  // namespace
