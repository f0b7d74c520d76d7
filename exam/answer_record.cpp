/*
 * Writes one grid row as an answer record; the answer slot and the kind name in slot 14 decide
 * which slots follow the tag, and KindOfName reads such a name back.
 */
#include "exam/answer_record.h"

#include "exam/text_values.h"

namespace exam {

std::optional<QuestionKind> KindOfName(std::string_view name) {
  for (auto kind : {QuestionKind::MCQ, QuestionKind::MMCQ, QuestionKind::Text, QuestionKind::Text2,
                    QuestionKind::Vars}) {
    if (name == KindName(kind)) return kind;
  }
  return std::nullopt;
}

std::string BuildAnswerRecord(const std::string& tag, const GridRowText& row) {
  std::string r = tag + "~" + row[6];
  std::string k = row[14];
  // An empty answer slot writes the choice form whatever the kind, and a nonzero pick in slots 8
  // to 12 makes it the check-all form.
  if (row[6].empty()) {
    k = "FlagMCQ";
    for (int s = 8; s <= 12; ++s) {
      if (LeadingNumber(row[s]) != 0) k = "FlagMMCQ";
    }
  }
  auto appendSlots = [&](int last) {
    for (int s = 1; s <= last; ++s) r += Trim(row[s]) + "~";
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
