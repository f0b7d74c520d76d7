/*
 * Reads bank entries from the current resources' string table and maps each question kind to its
 * grid name and tag marker; KindOfMarker finds a kind by trying each TagMarker in turn, so a
 * marker changed there changes both directions.
 */
#include "exam/bank.h"

#include "exam/basic_text.h"
#include "platform/services/services.h"

namespace exam {

std::optional<std::string> BankString(int id) { return platform::CurrentResources().String(id); }

std::string BankText(int id) { return BankString(id).value_or(""); }

QuestionKind KindOfFirstLine(const std::string& firstLine) {
  // A blank line becomes '\0', which is no tag marker, so it too reads as a choice question.
  const std::string trimmed = Trim(firstLine);
  // A choice question's first line is its plain text.
  return KindOfMarker(trimmed.empty() ? '\0' : trimmed.front()).value_or(QuestionKind::MCQ);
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

std::optional<QuestionKind> KindOfMarker(char marker) {
  for (QuestionKind kind : {QuestionKind::Text, QuestionKind::Text2, QuestionKind::MMCQ,
                            QuestionKind::Vars, QuestionKind::MCQ}) {
    // MCQ is tried last, so "@" maps to it; "~", which starts the record of a never-drawn
    // question, maps to nothing.
    if (TagMarker(kind)[0] == marker) return kind;
  }
  return std::nullopt;
}

bool IsTypedKind(QuestionKind kind) {
  return kind == QuestionKind::Text || kind == QuestionKind::Text2 || kind == QuestionKind::Vars;
}

}  // namespace exam
