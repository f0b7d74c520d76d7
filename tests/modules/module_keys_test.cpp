// Each built module's answer key against its bank: a definition for every bank question, a
// letter for every choice question, and for every numeric question, over the whole range of its
// variables, the key's own answer accepted and a value 2 % off rejected.
#include <gtest/gtest.h>

#include <random>

#include "exam/answer_key_table.h"
#include "exam/answer_matching.h"
#include "exam/answer_record.h"
#include "exam/bank.h"
#include "exam/basic_text.h"
#include "exam/number_format.h"
#include "exam/text_values.h"
#include "modules/answer_keys.h"
#include "modules/embedded_resources.h"

namespace {

using exam::KeyEntry;
using exam::KeyVariables;
using exam::QuestionKind;

class ModuleKey : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    bank_ = modules::BankResources(GetParam());
    ASSERT_NE(bank_, nullptr);
    const char* text = modules::AnswerKeyText(GetParam());
    ASSERT_NE(text, nullptr);
    key_ = exam::AnswerKeyTable::Parse(text, &errors_);
    size_ = static_cast<int>(exam::LeadingNumber(Text(exam::kQuestionCountId)));
  }
  std::string Text(int id) const { return bank_->String(id).value_or(""); }
  std::string Line(int k, int offset) const { return Text(exam::EntryId(k, offset)); }
  QuestionKind Kind(int k) const { return exam::KindOfFirstLine(Line(k, 0)); }

  platform::Resources* bank_ = nullptr;
  exam::AnswerKeyTable key_;
  std::vector<std::string> errors_;
  int size_ = 0;
};

// The values each variable of a VarSpec takes, as drawn text ("0", "0.47").
std::vector<std::vector<std::string>> VariableValues(const std::string& varSpec) {
  std::vector<double> fields;
  std::size_t start = 1;  // after the leading comma
  while (start <= varSpec.size()) {
    auto comma = varSpec.find(',', start);
    if (comma == std::string::npos) comma = varSpec.size();
    fields.push_back(exam::LeadingNumber(varSpec.substr(start, comma - start)));
    start = comma + 1;
  }
  std::vector<std::vector<std::string>> out;
  for (std::size_t v = 0; v + 3 < fields.size(); v += 4) {
    const double min = fields[v], max = fields[v + 1], step = fields[v + 2];
    const int decimals = static_cast<int>(fields[v + 3]);
    std::vector<std::string> values;
    const long n = std::lround((max - min) / step);
    for (long i = 0; i <= n; ++i) values.push_back(exam::FormatDecimals(min + i * step, decimals));
    out.push_back(values);
  }
  return out;
}

// Every combination when there are few, else a fixed sample.
std::vector<std::vector<std::string>> Draws(const std::vector<std::vector<std::string>>& vars) {
  std::size_t combinations = 1;
  for (const auto& v : vars) combinations *= v.size();
  std::vector<std::vector<std::string>> out;
  if (combinations <= 5000) {
    for (std::size_t c = 0; c < combinations; ++c) {
      std::vector<std::string> draw;
      std::size_t rest = c;
      for (const auto& v : vars) {
        draw.push_back(v[rest % v.size()]);
        rest /= v.size();
      }
      out.push_back(draw);
    }
    return out;
  }
  std::mt19937 random(23);
  for (int i = 0; i < 5000; ++i) {
    std::vector<std::string> draw;
    for (const auto& v : vars) draw.push_back(v[random() % v.size()]);
    out.push_back(draw);
  }
  return out;
}

// The variables as the marker reads them back from the answer record.
KeyVariables ReadBack(const std::vector<std::string>& draw) {
  KeyVariables v;
  float* slots[] = {&v.A, &v.B, &v.C, &v.D, &v.E};
  for (std::size_t i = 0; i < draw.size() && i < 5; ++i) {
    *slots[i] = static_cast<float>(exam::LeadingNumber(draw[i]));
  }
  return v;
}

bool Accepted(std::string answer, const KeyEntry& entry, bool bcd) {
  exam::WordSlots words;
  bool flag = bcd;
  return exam::CheckNumber(answer, exam::MatchKey{entry, ""}, words, flag);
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
    // Each alternative of the key, typed as it stands, is right; a made-up word is not.
    exam::WordSlots words;
    std::size_t start = 0;
    for (;;) {
      const auto bar = text.find_first_of("|(", start);
      std::string alternative = text.substr(start, bar == std::string::npos ? bar : bar - start);
      if (!alternative.empty() && alternative.back() == ')') alternative.pop_back();
      EXPECT_TRUE(exam::CheckText(alternative, exam::MatchKey{*entry, ""}, words))
          << k << ": " << text;
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    std::string wrong = "marmalade";
    EXPECT_FALSE(exam::CheckText(wrong, exam::MatchKey{*entry, ""}, words)) << k;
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

    for (const auto& draw : Draws(vars)) {
      const auto entry = expression.Evaluate(ReadBack(draw));
      ASSERT_TRUE(entry) << k << " failed to compute";
      const std::string key = exam::KeyText(*entry);
      // What the student types: the key itself, for the BCD key its twelve digits.
      std::string right = key;
      if (expression.UsesBcd()) right = key.substr(key.find('|', key.find('|') + 1) + 1, 12);
      ASSERT_TRUE(Accepted(right, *entry, expression.UsesBcd())) << k << ": " << key;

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
      {23, 2, {1, 0, 1, 1, 0}, "45"},      {22, 12, {3, 50}, "16.667"},  // Rf / R1
      {22, 13, {10, 100, 0.5f}, "-5.000"},                               // -(Rf / R1) Vin
      {22, 17, {2, 30, 40}, "640.0"},                                    // (1 + Rf / R1) Vin, mV
      {22, 23, {0.5f, 1, 1.5f}, "6.0"},    // -(20k / 10k) (V1 + V2 + V3)
      {22, 29, {12, 20}, "4.000"},         // Vsat R1 / (R1 + R2)
      {22, 40, {1, 10}, "15915"},          // 1 / (2 pi 1k 10n), Hz
      {22, 53, {1, 10}, "6497.5"},         // 1 / (2 pi sqrt(6) 1k 10n), Hz
      {22, 56, {10, 10, 10}, "711.8"},     // 1 / (2 pi sqrt(10u 5n)), kHz
      {22, 61, {1, 10, 0.1f}, "685.714"},  // 1.44 / ((1k + 20k) 0.1u), Hz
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

}  // namespace
