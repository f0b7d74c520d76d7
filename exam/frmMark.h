// The marker: marks one exam question (the instant check) or the whole exam by the module's
// answer key and prints the results report; its Exit, Esc and close box end the program after
// a confirmation.
//
//   frmMark.cpp          the window, its controls and events, the exit question
//   frmMark_marking.cpp  MarkIt and its readers, SetKey, the matching of typed answers
//   frmMark_report.cpp   ShowReport and its column helpers
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "exam/answer_matching.h"
#include "exam/answer_record.h"
#include "exam/key_entry.h"
#include "exam/key_expression.h"
#include "platform/ui/form.h"

namespace exam {

// A control array of picture boxes with the indexes 0 to count - 1.
template <std::size_t... I>
std::array<ui::PictureBox, sizeof...(I)> PictureBoxArray(ui::Form& form, const char* name,
                                                         std::index_sequence<I...>) {
  return {{ui::PictureBox(form, name, static_cast<int>(I))...}};
}

class frmMark : public ui::Form {
 public:
  frmMark();
  ~frmMark() override;

  // The marking of one exam question by the last run.
  struct Result {
    std::string Record;             // the answer record as GetIt returned it
    std::optional<int> BankNumber;  // empty for a question the run did not mark
    std::string Shown;              // the answer column's text, or the not-done text
    int Mark = 0;                   // 1 right, 0 wrong or not done
    std::optional<int> Row;         // the question's row in the report
    std::string Kind;               // "FlagMCQ" ... "FlagVars"
  };

  // ---- outcome of the last run ----
  int Right = 0;                    // questions marked right
  std::vector<Result> Results;      // by exam question 0 to QSTOASK
  std::vector<KeyEntry> AnswerKey;  // by bank number 0 to BankSize
  int BankSize = 0;
  std::string PercentText;
  // Bank choice number at display position 1 to 5 (index 0 and 6 unused), by exam question.
  std::array<std::array<float, 7>, 31> OptionOrder{};
  // Picks of a check-all question at display positions 1 to 5, by exam question.
  std::array<std::array<std::string, 6>, 31> Picks;

  // ---- working state of the question being marked ----
  KeyVariables Vars;  // A to E
  WordSlots Words;    // Word1 to Word3
  std::string PickedLetters;
  int PickCount = 0;
  bool BinaryKeyFlag = false;

  ui::CommandButton cmdContinue{*this, "cmdContinue"};
  std::array<ui::PictureBox, 30> picWg =
      PictureBoxArray(*this, "picWg", std::make_index_sequence<30>());
  std::array<ui::PictureBox, 30> picRt =
      PictureBoxArray(*this, "picRt", std::make_index_sequence<30>());

  // Marks exam question PassQ, or every question when it is 0; prints the report.
  void MarkIt(int& PassQ);
  void ShowReport();

  // ---- events ----
  void Form_Load();
  void Form_Activate();
  void Form_Click();
  void Form_KeyDown(int& keyCode, int shift);
  void Form_KeyPress(int& keyAscii);
  void cmdContinue_Click();
  void Form_QueryUnload(bool& cancel, ui::UnloadMode mode);

 private:
  // The exit question; true when answered Yes.
  bool ConfirmExit();
  // Unloads the set-up dialog and the exam window, then ends the program.
  void EndProgram();
  void MoveFocus(bool forward);

  // Marking steps for question q_ of bank question bank_.
  void MarkQuestion(int q);
  void SetKey(int bankNumber);
  // What the matching reads for bank_: its key entry, units and the key's unit words.
  MatchKey Match() const;
  bool CheckText(std::string& answer);
  bool CheckNumber(std::string& answer);
  bool CheckPick(std::string& pick);
  bool CheckAllPicked();
  const KeyEntry& EntryOf(int bankNumber) const;
  std::string KeyOf(int bankNumber) const;
  std::string UnitsOf(int bankNumber) const;

  // The report's line of exam question q, with its marks in report row r.
  void PrintReportLine(int q, int k, int r);
  void PlaceMarks(int r, int lineTop, bool right);
  void MoveMarks(int r, int lineTop);

  int q_ = 0, bank_ = 0;
  bool notDone_ = false;
};

// The report's columns: the text trimmed, cut to width characters, trimmed again and filled
// with blanks to width.
std::string FitAnswer(const std::string& text);   // 20 characters
std::string FitCorrect(const std::string& text);  // 26 characters
// The blanks after a question number: two below 10, one otherwise.
std::string RowPad(int questionNumber);

}  // namespace exam
