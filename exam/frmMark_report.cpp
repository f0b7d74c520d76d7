// ShowReport: the results report printed on the marker window, one line per marked question
// with its marks in the Wg and Rt columns beside it.
#include <algorithm>

#include "exam/bank.h"
#include "exam/basic_text.h"
#include "exam/forms.h"
#include "exam/frmMark.h"
#include "exam/frmWelcome.h"
#include "exam/frmZubtest9.h"
#include "exam/text_values.h"
#include "platform/services/services.h"

namespace exam {
namespace {

const ui::Font kReportFont{"courier", 10, true};
constexpr const char* kColumnHeads =
    "         Qn Your Answer:         Correct Answer:         Section Wg Rt";
constexpr int kMarkHeight = 125;  // twips, the height of a mark box

// Characters, not bytes: a typed answer may hold letters outside ASCII.
std::size_t CharCount(std::string_view text) {
  std::size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

std::string FirstChars(std::string_view text, std::size_t count) {
  std::size_t n = 0, i = 0;
  for (; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && n++ == count) break;
  }
  return std::string(text.substr(0, i));
}

// Control characters have no glyph of their own; the report's font draws them as boxes. The key
// of a character question that was never drawn is the character of code 0.
std::string Printable(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const bool c1 = c == 0xC2 && i + 1 < text.size() &&
                    static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if (c1) {
      ++i;
      continue;
    }
    if (c >= 0x20 && c != 0x7F) out += text[i];
  }
  return out;
}

std::string Fit(const std::string& text, std::size_t width) {
  std::string t = Trim(FirstChars(Trim(Printable(text)), width));
  t.append(width - CharCount(t), ' ');
  return t;
}

}  // namespace

std::string FitAnswer(const std::string& text) { return Fit(text, 20); }

std::string FitCorrect(const std::string& text) { return Fit(text, 26); }

std::string RowPad(int questionNumber) { return questionNumber < 10 ? "  " : " "; }

void frmMark::ShowReport() {
  const frmWelcome& welcome = forms::frmWelcome();
  FontInfo = DrawFont = kReportFont;
  NewLine();
  Print(std::string(13, ' ') + "Time Taken: " + Digits(forms::frmZubtest9().TIMETOOK) +
        " minutes." + "  Percent: " + PercentText + " %     " + "Module: " + Trim(welcome.ChNo));
  NewLine();
  NewLine();
  Print(kColumnHeads);
  NewLine();
  DrawFont = kReportFont;
  // Every pair stands in the columns one text line below the other, so the white boxes of rows
  // without a line continue the columns under the heads.
  const int lineHeight = platform::Current().text().TextHeight(kReportFont);
  for (int row = 1; row <= static_cast<int>(picWg.size()); ++row)
    MoveMarks(row, CurrentY + (row - 1) * lineHeight);

  int r = 0;
  const int questions = welcome.QSTOASK;
  for (int q = 1; q <= questions && q < static_cast<int>(Results.size()); ++q) {
    const auto& bank = Results[static_cast<std::size_t>(q)].BankNumber;
    if (!bank || *bank < 1 || *bank > BankSize) continue;
    ++r;
    Results[static_cast<std::size_t>(q)].Row = r;
    PrintReportLine(q, *bank, r);
  }
}

void frmMark::PrintReportLine(int q, int k, int r) {
  const Result& cell = Results[static_cast<std::size_t>(q)];
  const std::string key = KeyOf(k);
  std::string correct = Trim(key);
  std::string shown = cell.Shown;
  const bool notDone = Trim(cell.Shown) == Trim(kNotDone);
  const auto& order = OptionOrder[static_cast<std::size_t>(q)];

  if (cell.Kind == "FlagMCQ") {
    // Both columns show the letters of the display positions the student saw.
    if (!notDone) shown = NumToLetter(std::string_view(cell.Shown));
    for (int i = 1; i <= 5; ++i) {
      if (LeadingNumber(LetterToNum(key)) == order[static_cast<std::size_t>(i)]) {
        correct = NumToLetter(static_cast<double>(i));
      }
    }
  } else if (cell.Kind == "FlagMMCQ") {
    correct.clear();
    for (int i = 1; i <= 5; ++i) {
      if (FindText(key, NumToLetter(static_cast<double>(order[static_cast<std::size_t>(i)]))) > 0) {
        correct += NumToLetter(static_cast<double>(i));
      }
    }
    if (Trim(correct).empty()) correct = key;
  } else if (cell.Kind == "FlagText" || cell.Kind == "FlagText2") {
    // A phrase of the key is shown with its blanks.
    std::replace(correct.begin(), correct.end(), '_', ' ');
  }

  const std::string units = Trim(BankText(EntryId(k, entry::Units)));
  const std::string unitsShown = notDone ? "" : " " + units;
  const std::string unitsCorrect = " " + units;

  const int lineTop = CurrentY;
  // A blank after each answer column, so that a correct answer filling its 26 columns does not
  // run into the section.
  Print(std::string(9, ' ') + Digits(q) + RowPad(q) + FitAnswer(Trim(shown) + unitsShown) + " " +
        FitCorrect(Trim(correct) + unitsCorrect) + " " +
        Trim(BankText(EntryId(k, entry::Section))));
  NewLine();
  PlaceMarks(r, lineTop, cell.Mark == 1);
}

// The pair of report row r stands beside the line at lineTop, under the heads "Wg" and "Rt".
void frmMark::MoveMarks(int r, int lineTop) {
  auto& text = platform::Current().text();
  const std::string heads = kColumnHeads;
  const int wgLeft = text.TextWidth(kReportFont, heads.substr(0, heads.find("Wg")));
  const int rtLeft = text.TextWidth(kReportFont, heads.substr(0, heads.find("Rt")));
  const int top = lineTop + (text.TextHeight(kReportFont) - kMarkHeight) / 2;
  picWg[static_cast<std::size_t>(r - 1)].Move(wgLeft, top);
  picRt[static_cast<std::size_t>(r - 1)].Move(rtLeft, top);
}

// The marks of report row r, beside its line.
void frmMark::PlaceMarks(int r, int lineTop, bool right) {
  if (r < 1 || r > static_cast<int>(picWg.size())) return;
  MoveMarks(r, lineTop);
  ui::PictureBox& wg = picWg[static_cast<std::size_t>(r - 1)];
  ui::PictureBox& rt = picRt[static_cast<std::size_t>(r - 1)];
  auto& bitmaps = platform::CurrentResources();
  const auto cross = bitmaps.Bitmap(kCrossBitmap).value_or(ui::Picture{});
  const auto blank = bitmaps.Bitmap(kEmptyBoxBitmap).value_or(ui::Picture{});
  wg.Picture = right ? blank : cross;
  rt.Picture = right ? cross : blank;
}

}  // namespace exam
