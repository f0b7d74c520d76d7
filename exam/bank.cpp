#include "exam/bank.h"

#include "exam/basic_text.h"
#include "platform/services/services.h"

namespace exam {

std::optional<std::string> BankString(int id) { return platform::CurrentResources().String(id); }

std::string BankText(int id) { return BankString(id).value_or(""); }

QuestionKind KindOfFirstLine(const std::string& firstLine) {
  const std::string trimmed = Trim(firstLine);
  const char c = trimmed.empty() ? '\0' : trimmed.front();
  switch (c) {
    case '|':
      return QuestionKind::Text;
    case '$':
      return QuestionKind::Text2;
    case '}':
      return QuestionKind::MMCQ;
    case '#':
      return QuestionKind::Vars;
    default:
      return QuestionKind::MCQ;
  }
}

const char* KindName(QuestionKind kind) {
  switch (kind) {
    case QuestionKind::Text:
      return "FlagText";
    case QuestionKind::Text2:
      return "FlagText2";
    case QuestionKind::MMCQ:
      return "FlagMMCQ";
    case QuestionKind::Vars:
      return "FlagVars";
    case QuestionKind::MCQ:
      break;
  }
  return "FlagMCQ";
}

const char* TagMarker(QuestionKind kind) {
  switch (kind) {
    case QuestionKind::Text:
      return "|";
    case QuestionKind::Text2:
      return "$";
    case QuestionKind::MMCQ:
      return "}";
    case QuestionKind::Vars:
      return "#";
    case QuestionKind::MCQ:
      break;
  }
  return "@";
}

bool IsTypedKind(QuestionKind kind) {
  return kind == QuestionKind::Text || kind == QuestionKind::Text2 || kind == QuestionKind::Vars;
}

}  // namespace exam
