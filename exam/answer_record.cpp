#include "exam/answer_record.h"

#include "exam/text_values.h"

namespace exam {

const char* KindName(QuestionKind kind) {
  switch (kind) {
    case QuestionKind::MMCQ:
      return "FlagMMCQ";
    case QuestionKind::Text:
      return "FlagText";
    case QuestionKind::Text2:
      return "FlagText2";
    case QuestionKind::Vars:
      return "FlagVars";
    case QuestionKind::MCQ:
      break;
  }
  return "FlagMCQ";
}

std::optional<QuestionKind> KindOfName(std::string_view name) {
  for (auto kind : {QuestionKind::MCQ, QuestionKind::MMCQ, QuestionKind::Text, QuestionKind::Text2,
                    QuestionKind::Vars}) {
    if (name == KindName(kind)) return kind;
  }
  return std::nullopt;
}

QuestionKind KindOfFirstLine(std::string_view line) {
  const std::string t = TrimBlanks(line);
  if (t.empty()) return QuestionKind::MCQ;
  switch (t[0]) {
    case '#':
      return QuestionKind::Vars;
    case '|':
      return QuestionKind::Text;
    case '$':
      return QuestionKind::Text2;
    case '}':
      return QuestionKind::MMCQ;
    default:
      return QuestionKind::MCQ;
  }
}

std::string BuildAnswerRecord(const std::string& tag, const GridRowText& row) {
  std::string r = tag + "~" + row[6];
  std::string k = row[14];
  if (row[6].empty()) {
    k = "FlagMCQ";
    for (int s = 8; s <= 12; ++s) {
      if (LeadingNumber(row[s]) != 0) k = "FlagMMCQ";
    }
  }
  auto appendSlots = [&](int last) {
    for (int s = 1; s <= last; ++s) r += TrimBlanks(row[s]) + "~";
    r.pop_back();
  };
  if (k == "FlagText2") {
    r += "~" + row[13];
  } else if (k == "FlagMMCQ") {
    appendSlots(12);
  } else if (k == "FlagMCQ") {
    r += "~";
    appendSlots(7);
  }
  return r + "~" + row[0];
}

}  // namespace exam
