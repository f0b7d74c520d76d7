/*
 * Builds the marker fixture: a 38-question module bank in FakeResources and a key parsed into an
 * AnswerKeyTable, both installed globally by the constructor and removed by the destructor in
 * reverse order. StartExam must come first because it sizes the exam grid. Draw then places a bank
 * question in a row with its display order, kind and tag, and Choose, Tick and Type write answers
 * into the slots the answer area fills. Mark runs frmMark::MarkIt over that grid, and Lines reads
 * back the report it drew.
 */
#include "marker_fixture.h"

#include <gtest/gtest.h>

namespace exam::marktest {

// Returns a copy of the stored string, or nullopt for an id that was never set.
std::optional<std::string> FakeResources::String(int id) {
  const auto it = Strings.find(id);
  if (it == Strings.end()) return std::nullopt;
  return it->second;
}

std::optional<ui::Picture> FakeResources::Bitmap(int id) {
  const auto it = Bitmaps.find(id);
  if (it == Bitmaps.end()) return std::nullopt;
  return it->second;
}

namespace {

// Offsets 0 to 18 are all set to a blank first, so every offset exists even where the lines don't
// reach it. The section is "23-" plus k % 16 + 1; for example, k = 31 gives "23-16".
void AddQuestion(FakeResources& r, int k, std::vector<std::string> lines, bool choices,
                 const std::string& units) {
  for (int offset = 0; offset < 19; ++offset) r.Strings[EntryId(k, offset)] = " ";
  for (std::size_t l = 0; l < lines.size(); ++l) {
    r.Strings[EntryId(k, static_cast<int>(l))] = lines[l];
  }
  if (choices) {
    for (int c = 1; c <= 5; ++c) r.Strings[ChoiceId(k, c)] = "  choice " + std::to_string(c);
  }
  r.Strings[EntryId(k, entry::Units)] = units;
  r.Strings[EntryId(k, entry::Section)] = "23-" + std::to_string(k % 16 + 1);
}

// Bank question 1 keys "(c)" while 2 to 30 key "(a)", so a test can tell a display position apart
// from a bank letter.
std::string KeyText() {
  std::string text = "# the fixture's key\n1: \"(c)\"\n";
  for (int k = 2; k <= 30; ++k) text += std::to_string(k) + ": \"(a)\"\n";
  text += "31: \"Exclusive|XOR|exclusive_or\"\n";
  // With bits A to E set to 1, 0, 1, 1, 0, this gives 32 + 8 + 4 + 1 = 45.
  text += "32: fmt(32*A + 16*B + 8*C + 4*D + 2*E + 1, \"###0\")\n";
  text += "33: \"last;first\"\n";
  text += "34: \"(a)(e)\"\n";
  text += "35: bcd()\n";
  text += "36: 12\n";
  text += "37: fmt(2*A, \"###0\")\n";
  text += "38: chr(A)\n";
  return text;
}

}  // namespace

MarkerTest::MarkerTest() : key_(AnswerKeyTable::Parse(KeyText())) {
  bank_.Strings[kModuleNumberId] = "23";
  bank_.Strings[kQuestionCountId] = std::to_string(kBankSize);
  for (int k = 1; k <= 30; ++k)
    AddQuestion(bank_, k, {"  What is " + std::to_string(k)}, true, " ");
  AddQuestion(bank_, kTextGate, {"  |Name the gate"}, false, " ");
  AddQuestion(bank_, kBits, {"  #Bits 0 0 #1 #2 #3", "  #4 #5 1"}, false, "V");
  AddQuestion(bank_, kPair, {"  $First and last"}, false, " ");
  AddQuestion(bank_, kCheckAll, {"  }Tick all"}, true, " ");
  AddQuestion(bank_, kBcd, {"  #The number #1#2#3 in BCD"}, false, " ");
  AddQuestion(bank_, kVolts, {"  |The supply"}, false, "V");
  AddQuestion(bank_, kTwice, {"  #Twice #1"}, false, "mA");
  AddQuestion(bank_, kCharacter, {"  #The character of code #1"}, false, " ");
  bank_.Bitmaps[kEmptyBoxBitmap] = ui::Picture{{0x96}, 14, 8};
  bank_.Bitmaps[kCrossBitmap] = ui::Picture{{0x97}, 14, 8};
  platform::InstallResources(&bank_);
  InstallAnswerKeyTable(&key_);
  welcome_.ChNo = "23";
  welcome_.WinTitle = "Vandor Practice Exam - Module 23";
}

MarkerTest::~MarkerTest() {
  InstallAnswerKeyTable(nullptr);
  platform::InstallResources(nullptr);
}

// Rows run from 1 to questions and row 0 is unused. assign also empties every row left over from
// an earlier exam in the same test.
void MarkerTest::StartExam(int questions) {
  welcome_.QSTOASK = questions;
  exam_.ExamGrid.assign(static_cast<std::size_t>(questions) + 1, GridRow{});
}

// The kind comes from the bank's first line. The tag is the kind's marker plus "#" and the values
// when they are given, such as "~1~0~1~1~0" for kBits.
void MarkerTest::Draw(int q, int bank, std::array<int, 5> order, const std::string& values) {
  auto& row = exam_.ExamGrid[static_cast<std::size_t>(q)];
  row[slot::BankNumber] = bank;
  for (int i = 0; i < 5; ++i) row[slot::FirstPosition + i] = order[static_cast<std::size_t>(i)];
  const auto kind = KindOfFirstLine(bank_.Strings[EntryId(bank, 0)]);
  row[slot::Kind] = KindName(kind);
  exam_.QTag[static_cast<std::size_t>(q)] =
      std::string(TagMarker(kind)) + (values.empty() ? "" : "#" + values);
}

// row[position] holds the bank choice shown at that position. After Draw(1, 1, {3, 1, 4, 5, 2}),
// Choose(1, 1) stores ChoiceId(1, 3), which is bank letter "(c)".
void MarkerTest::Choose(int q, int position) {
  auto& row = exam_.ExamGrid[static_cast<std::size_t>(q)];
  const int k = static_cast<int>(row[position].Number());
  row[slot::Answer] = ChoiceId(static_cast<int>(row[slot::BankNumber].Number()), k);
  row[slot::ChosenPosition] = position;
}

// Check slots are indexed by display position, not by bank choice.
void MarkerTest::Tick(int q, int position) {
  auto& row = exam_.ExamGrid[static_cast<std::size_t>(q)];
  const int k = static_cast<int>(row[position].Number());
  row[slot::FirstCheck + position - 1] =
      ChoiceId(static_cast<int>(row[slot::BankNumber].Number()), k);
}

// Answer2 is written only when the second answer is not empty.
void MarkerTest::Type(int q, const std::string& first, const std::string& second) {
  auto& row = exam_.ExamGrid[static_cast<std::size_t>(q)];
  row[slot::Answer] = first;
  if (!second.empty()) row[slot::Answer2] = second;
}

void MarkerTest::Mark(int passQ) { mark_.MarkIt(passQ); }

std::vector<std::string> MarkerTest::Lines() const {
  std::vector<std::string> out;
  for (const auto& op : mark_.Drawing()) {
    if (op.Kind == ui::DrawOp::What::Text) out.push_back(op.Text);
  }
  return out;
}

}  // namespace exam::marktest
