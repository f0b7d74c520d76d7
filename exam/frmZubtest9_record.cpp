// GetIt: the answer record of one exam question, written from its grid row and its tag.
#include "exam/answer_record.h"
#include "exam/frmZubtest9.h"

namespace exam {

std::string frmZubtest9::GetIt(int& q) {
  GridRowText row;
  std::string tag;
  if (q >= 0 && static_cast<std::size_t>(q) < ExamGrid.size()) {
    for (int s = 0; s < slot::Count; ++s) row[s] = ExamGrid[q][s].Text();
  }
  if (q >= 0 && static_cast<std::size_t>(q) < QTag.size()) tag = QTag[q];
  return BuildAnswerRecord(tag, row);
}

}  // namespace exam
