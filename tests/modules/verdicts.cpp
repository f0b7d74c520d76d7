/*
 * Runs answers through a module's parsed answer key and bank the way the marker does, then checks
 * the verdicts. Load pairs a module's bank with its parsed key, KeyOf evaluates a question's
 * definition for a row's variables, and Marked chooses the comparison from the bank's question
 * kind. ExpectVerdicts compares each row's mark with its expected verdict. ExpectRejected
 * evaluates a wrong formula over every draw of a question's variables and counts the draws in
 * which the marker accepts it.
 */
#include "tests/modules/verdicts.h"

#include <gtest/gtest.h>

#include <charconv>

#include "exam/answer_key_table.h"
#include "exam/answer_matching.h"
#include "exam/answer_record.h"
#include "exam/bank.h"
#include "exam/basic_text.h"
#include "exam/text_values.h"
#include "modules/answer_keys.h"
#include "modules/embedded_resources.h"
#include "tests/modules/key_draws.h"

namespace modules::keytest {
namespace {

struct Module {
  platform::Resources* Bank;
  exam::AnswerKeyTable Key;

  std::string Line(int k, int offset) const {
    return Bank->String(exam::EntryId(k, offset)).value_or("");
  }
  exam::QuestionKind Kind(int k) const { return exam::KindOfFirstLine(Line(k, 0)); }
};

Module Load(int module) {
  Module m{modules::BankResources(module), {}};
  // Without key text the table stays empty, so Find returns nothing and every key falls back to 0.
  if (const char* text = modules::AnswerKeyText(module)) m.Key = exam::AnswerKeyTable::Parse(text);
  return m;
}

// The key as the marker computes it from the variables: 0 when it cannot be computed.
exam::KeyEntry KeyOf(const Module& m, const Verdict& row) {
  const auto* definition = m.Key.Find(row.Question);
  if (definition && *definition) {
    if (auto value = (*definition)->Evaluate(row.Vars)) return *value;
  }
  // A missing or failing definition still yields an entry, so the row is judged against 0 rather
  // than aborting.
  return std::int64_t{0};
}

// The marker's verdict: the kind's own comparison of the answer with the key.
bool Marked(const Module& m, const Verdict& row) {
  const auto* definition = m.Key.Find(row.Question);
  const exam::KeyEntry entry = KeyOf(m, row);
  const exam::MatchKey key{entry, exam::Trim(m.Line(row.Question, exam::entry::Units)),
                           m.Key.UnitWords(row.Question)};
  exam::WordSlots words;
  std::string answer = row.Answer, second = row.Second;
  switch (m.Kind(row.Question)) {
    case exam::QuestionKind::MCQ:
      // A choice answer must equal the trimmed key text character for character, with no case
      // folding.
      return exam::Trim(exam::KeyText(entry)) == answer;
    case exam::QuestionKind::Text:
      return exam::CheckText(answer, key, words);
    case exam::QuestionKind::Text2:
      return exam::CheckPair(answer, second, key, words);
    case exam::QuestionKind::Vars: {
      // Only BCD keys ask CheckNumber for the exact digits.
      bool exactDigits = definition && *definition && (*definition)->UsesBcd();
      return exam::CheckNumber(answer, key, words, exactDigits);
    }
    // Multi-choice questions, like any kind not listed, are always marked wrong.
    case exam::QuestionKind::MMCQ:
      break;
  }
  return false;
}

}  // namespace

void ExpectVerdicts(int module, const std::vector<Verdict>& rows) {
  const Module m = Load(module);
  ASSERT_NE(m.Bank, nullptr) << "module " << module;
  for (const auto& row : rows) {
    EXPECT_EQ(Marked(m, row), row.Right)
        << "module " << module << ", question " << row.Question << ": \"" << row.Answer << "\""
        << (row.Second.empty() ? "" : " and \"" + row.Second + "\"") << " should be "
        << (row.Right ? "right" : "wrong") << " (key \"" << exam::KeyText(KeyOf(m, row)) << "\")";
  }
}

void ExpectRejected(int module, const std::vector<Misconception>& rows) {
  const Module m = Load(module);
  ASSERT_NE(m.Bank, nullptr) << "module " << module;
  for (const auto& row : rows) {
    SCOPED_TRACE("module " + std::to_string(module) + ", question " + std::to_string(row.Question) +
                 ": " + row.What);
    // Only numeric questions have variables to draw, so a misconception on any other kind is a
    // setup error.
    ASSERT_EQ(m.Kind(row.Question), exam::QuestionKind::Vars);
    const auto wrong = exam::KeyExpression::Parse(row.Value);
    ASSERT_TRUE(wrong) << row.Value;
    const auto vars = VariableValues(exam::Trim(m.Line(row.Question, exam::entry::Vars)));
    int accepted = 0, draws = 0;
    std::string example;
    for (const auto& draw : Draws(vars)) {
      Verdict typed{row.Question, "", kWrong, ReadBack(draw)};
      const auto value = wrong->Evaluate(typed.Vars);
      ASSERT_TRUE(value) << row.Value;
      char text[32];
      // Six significant digits in general form, so 50/3 is typed as 16.6667; a value with no
      // number is typed as 0.
      const auto end = std::to_chars(text, text + sizeof text, exam::KeyNumber(*value).value_or(0),
                                     std::chars_format::general, 6);
      typed.Answer.assign(text, end.ptr);
      ++draws;
      if (Marked(m, typed)) {
        ++accepted;
        if (example.empty()) example = typed.Answer;
      }
    }
    // One accepted draw fails the row, and the first accepted answer is reported as the example.
    EXPECT_EQ(accepted, 0) << "right in " << accepted << " of " << draws << " draws, e.g. "
                           << example;
  }
}

}  // namespace modules::keytest
