/*
 * Checks a module's bank source against its conventions and collects one message per fault. The
 * header comes first and sets the question count. Next come each question's entries: text, kind
 * marker, choices, variables, section and figure. Then any id outside the counted range is
 * reported, and the three box and cross bitmaps are always checked last. A question check returns
 * at the first fault that would make later checks meaningless, so each question yields few
 * messages.
 */
#include "modules/bank_check.h"

#include <functional>
#include <optional>

#include "exam/bank.h"
#include "exam/basic_text.h"
#include "exam/markup.h"
#include "exam/variables.h"
#include "platform/ascii.h"

namespace modules {
namespace {

using exam::EntryId;
using exam::NumberOf;
using exam::Trim;

// Names for entry offsets 0 to 19 within a question, indexed by the offset given to EntryId; used
// only to name a missing entry.
const char* const kOffsetNames[] = {
    "text line 1",      "text line 2",      "text line 3",      "text line 4",
    "text line 5",      "text line 6",      "choice 1, line 1", "choice 1, line 2",
    "choice 2, line 1", "choice 2, line 2", "choice 3, line 1", "choice 3, line 2",
    "choice 4, line 1", "choice 4, line 2", "choice 5, line 1", "choice 5, line 2",
    "the units",        "the variables",    "the section",      "the figure"};

// An empty string is not all digits, so an empty field always fails.
bool AllDigits(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// A decimal number as the variables write them: digits with an optional point and fraction.
bool IsPlainDecimal(const std::string& s) {
  // A leading '-' is allowed and the whole part must not be empty: "-0.25" passes, while ".5",
  // "5." and "1.2.3" fail.
  std::size_t i = s.size() > 0 && s[0] == '-' ? 1 : 0;
  const auto point = s.find('.', i);
  const std::string whole = s.substr(i, point == std::string::npos ? std::string::npos : point - i);
  if (!AllDigits(whole)) return false;
  return point == std::string::npos || AllDigits(s.substr(point + 1));
}

class Checker {
 public:
  explicit Checker(const BankSource& bank) : bank_(bank) {}

  // Per-question and stray-id checks run only when the header left a positive count_, because
  // CheckStrayIds uses count_ to bound the id range.
  std::vector<std::string> Run() {
    CheckHeader();
    if (count_ > 0) {
      for (int k = 1; k <= count_; ++k) CheckQuestion(k);
      CheckStrayIds();
    }
    for (int id : {exam::kTickedBoxBitmap, exam::kEmptyBoxBitmap, exam::kCrossBitmap})
      if (!bank_.Bitmaps.count(id)) Error("bitmap " + std::to_string(id) + " is missing");
    return errors_;
  }

 private:
  // Points into the bank's map, or null when the id has no entry.
  const std::string* Entry(int id) const {
    const auto found = bank_.Strings.find(id);
    return found == bank_.Strings.end() ? nullptr : &found->second;
  }

  // An id that DigitsValue cannot read never finds a bitmap, so a blank figure or picture name
  // fails.
  bool HasBitmap(const std::string& id) const {
    const auto n = exam::DigitsValue(id);
    return n && bank_.Bitmaps.count(*n);
  }

  void Error(const std::string& message) { errors_.push_back(message); }
  // Prefixes the message with the question's id range, from offset 0 to offset 19.
  void QuestionError(int k, const std::string& message) {
    Error("question " + std::to_string(k) + " (ids " + std::to_string(EntryId(k, 0)) + "-" +
          std::to_string(EntryId(k, 19)) + "): " + message);
  }

  void CheckHeader() {
    // The trimmed entry must equal the folder name, and that name must be exactly two digits, such
    // as "23".
    const std::string* module = Entry(exam::kModuleNumberId);
    if (!module || Trim(*module) != bank_.Module || bank_.Module.size() != 2 ||
        !AllDigits(bank_.Module))
      Error("entry 1098 must hold the module number \"" + bank_.Module + "\"");
    const std::string* count = Entry(exam::kQuestionCountId);
    const auto n = count ? exam::DigitsValue(Trim(*count)) : std::nullopt;
    if (!n) {
      Error("entry 1099 must hold the number of questions in decimal digits");
      return;
    }
    count_ = *n;
    // A count below 30 is reported and reset to 0, which skips every question check and the
    // stray-id check.
    if (count_ < kMinimumQuestions) {
      Error("entry 1099: a bank holds at least " + std::to_string(kMinimumQuestions) +
            " questions, an exam asks up to 30");
      count_ = 0;
    }
  }

  void CheckQuestion(int k) {
    // Every entry before the figure must exist and be non-empty. Later checks dereference Entry
    // for these offsets without testing for null, so this return must come first.
    for (int offset = 0; offset < exam::entry::Figure; ++offset) {
      const std::string* text = Entry(EntryId(k, offset));
      if (!text || text->empty()) {
        QuestionError(k, std::string(kOffsetNames[offset]) + " (id " +
                             std::to_string(EntryId(k, offset)) +
                             ") is missing; an entry with nothing to say holds one blank");
        return;
      }
    }
    const std::string first = *Entry(EntryId(k, 0));
    const std::string trimmed = Trim(first);
    if (trimmed.empty()) return QuestionError(k, "text line 1 is blank: it starts with the kind");
    const char marker = trimmed.front();
    const bool isMarker = marker == '|' || marker == '$' || marker == '}' || marker == '#';
    // Besides the four markers, a leading punctuation mark other than '(', '"' or '\'' is
    // reported; letters, digits and those three fall through as choice text.
    if (!isMarker && platform::ascii::IsPunct(marker) && marker != '(' && marker != '"' &&
        marker != '\'')
      QuestionError(k, std::string("\"") + marker +
                           "\" is not a kind marker: \"|\", \"$\", \"}\", \"#\" or the text of a "
                           "choice question");
    // The four checks below run one after another whatever faults the earlier ones reported.
    const exam::QuestionKind kind = exam::KindOfFirstLine(first);
    CheckChoices(k, kind);
    CheckVariables(k, kind);
    CheckSection(k);
    CheckFigure(k);
  }

  void CheckChoices(int k, exam::QuestionKind kind) {
    for (int c = 1; c <= 5; ++c) {
      const int id = exam::ChoiceId(k, c);
      // Choice c takes two consecutive ids, so id + 1 is its second line.
      const std::string firstLine = *Entry(id), secondLine = *Entry(id + 1);
      // Typed kinds must leave all ten lines blank. Choice kinds need a non-blank first line in
      // each of the five choices.
      if (exam::IsTypedKind(kind)) {
        if (!Trim(firstLine).empty() || !Trim(secondLine).empty())
          return QuestionError(k, "a typed question's ten choice lines are blank (choice " +
                                      std::to_string(c) + " is not)");
      } else if (Trim(firstLine).empty()) {
        return QuestionError(
            k, "a choice question has five choices (choice " + std::to_string(c) + " is blank)");
      } else if (firstLine.front() == '`') {
        const std::string picture = Trim(firstLine.substr(1));
        if (!HasBitmap(picture))
          QuestionError(k, "choice " + std::to_string(c) + " names bitmap \"" + picture +
                               "\", which the module does not have");
      }
    }
  }

  // The VarSpec's count of variables, or nullopt with a message when it breaks the format.
  std::optional<int> VariableSpec(int k, const std::string& spec) {
    // An empty spec defines no variables, which is valid.
    if (spec.empty()) return 0;
    const auto fail = [&](const std::string& why) -> std::optional<int> {
      QuestionError(k, "the variables \"" + spec + "\" " + why);
      return std::nullopt;
    };
    if (spec.front() != ',') return fail("must begin with \",\"");
    std::vector<std::string> fields;
    std::size_t start = 1;
    // Splits at every comma after the leading one and keeps empty fields: ",1,5,1,0" gives four
    // fields, one variable, and a trailing comma adds an empty fifth field.
    for (;;) {
      const auto comma = spec.find(',', start);
      fields.push_back(spec.substr(start, comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    if (fields.size() % 4 != 0)
      return fail("need four fields per variable: min, max, step, decimals");
    const int count = static_cast<int>(fields.size() / 4);
    if (count > 9) return fail("define more than nine variables");
    for (int j = 0; j < count; ++j) {
      const std::string& min = fields[4 * j];
      const std::string& max = fields[4 * j + 1];
      const std::string& step = fields[4 * j + 2];
      const std::string& decimals = fields[4 * j + 3];
      const std::string which = "variable " + std::to_string(j + 1);
      if (!IsPlainDecimal(min) || !IsPlainDecimal(max) || !IsPlainDecimal(step))
        return fail(": " + which + " needs decimal numbers for min, max and step");
      // Decimals that DigitsValue cannot read count as 5 and fail the 0 to 4 range.
      if (exam::DigitsValue(decimals).value_or(5) > 4)
        return fail(": " + which + " needs decimals 0 to 4");
      // NumberOf is dereferenced only after IsPlainDecimal has accepted each field; min equal to
      // max passes.
      if (*NumberOf(step) <= 0 || *NumberOf(min) > *NumberOf(max))
        return fail(": " + which + " needs a positive step and min not above max");
    }
    return count;
  }

  void CheckVariables(int k, exam::QuestionKind kind) {
    const std::string spec = Trim(*Entry(EntryId(k, exam::entry::Vars)));
    const auto count = VariableSpec(k, spec);
    if (!count) return;
    std::vector<int> references;
    int hashes = 0;
    for (int l = 0; l < 6; ++l) {
      const std::string line = *Entry(EntryId(k, l));
      // Each digit that ScanQuestionLine reports is recorded in order across the six text lines.
      exam::ScanQuestionLine(line, [&](int digit) {
        references.push_back(digit);
        return std::string();
      });
      // Every '#' in the trimmed line is counted, whether or not a digit follows it.
      for (char c : Trim(line)) hashes += c == '#';
    }
    // For a Vars-kind question one '#' is taken off the count, so the remainder must still equal
    // the variable count.
    if (kind == exam::QuestionKind::Vars) --hashes;
    for (int digit : references)
      if (digit < 1 || digit > *count)
        return QuestionError(k, "\"#" + std::to_string(digit) + "\" names a variable that \"" +
                                    spec + "\" does not define");
    // With three variables the references must read 1, 2, 3; "#2 … #1" or "#1 … #1" fails.
    for (std::size_t i = 0; i < references.size(); ++i)
      if (references[i] != static_cast<int>(i) + 1)
        return QuestionError(k, "variables are referenced once each, in the order 1, 2, 3 ...");
    // Both the reference count and the '#' count must equal the variable count, so an extra '#'
    // without a reference fails here.
    if (static_cast<int>(references.size()) != *count || hashes != *count)
      return QuestionError(k, "each of the " + std::to_string(*count) +
                                  " variables is referenced by one \"#\" and its digit");
  }

  void CheckSection(int k) {
    const std::string section = Trim(*Entry(EntryId(k, exam::entry::Section)));
    const auto dash = section.find('-');
    const std::string number = dash == std::string::npos ? "" : section.substr(dash + 1);
    // For module 23, "23-2" passes and "23-02", "24-2" and "23-" fail. An empty number fails
    // AllDigits before front() is reached.
    if (dash == std::string::npos || section.substr(0, dash) != bank_.Module ||
        !AllDigits(number) || number.front() == '0')
      QuestionError(k, "the section \"" + section + "\" is not a section of module " +
                           bank_.Module + " (\"" + bank_.Module + "-2\")");
  }

  void CheckFigure(int k) {
    // An absent figure entry is allowed; a present one, even a blank one, must name an existing
    // bitmap.
    const std::string* figure = Entry(EntryId(k, exam::entry::Figure));
    if (!figure) return;
    const std::string id = Trim(*figure);
    if (!HasBitmap(id)) QuestionError(k, "the figure \"" + id + "\" has no bitmap in the module");
  }

  // The two header ids are exempt; any other id before question 1's offset 0 or past the last
  // question's offset 19 is reported.
  void CheckStrayIds() {
    for (const auto& [id, text] : bank_.Strings) {
      if (id == exam::kModuleNumberId || id == exam::kQuestionCountId) continue;
      if (id < EntryId(1, 0) || id > EntryId(count_, 19))
        Error("id " + std::to_string(id) + " lies outside the bank of " + std::to_string(count_) +
              " questions");
    }
  }

  const BankSource& bank_;
  std::vector<std::string> errors_;
  int count_ = 0;
};

}  // namespace

std::vector<std::string> CheckBank(const BankSource& bank) { return Checker(bank).Run(); }

}  // namespace modules
