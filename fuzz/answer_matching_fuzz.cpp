// CheckText and CheckNumber with arbitrary answers, keys and units.
//
// Input fields (NUL between them): a byte of choices (bits 0-1: the key entry is never produced,
// a whole number, or a text; bit 2: BinaryKeyFlag set), the answer, the key, the units text.
#include <charconv>

#include "exam/answer_matching.h"
#include "exam/basic_text.h"
#include "fuzz/fuzz_input.h"

namespace {

using fuzz::Expect;

exam::KeyEntry MakeKey(unsigned kind, const std::string& text) {
  if (kind == 0) return std::monostate{};
  if (kind == 1) {
    std::int64_t n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
  }
  return text;
}

// Letter case never decides a match: both sides are compared in upper case.
std::string SwapCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return text;
}

struct Outcome {
  bool Text, Number, FlagAfter;
};

Outcome Check(const std::string& answer, const exam::KeyEntry& key, const std::string& units,
              bool binaryKeyFlag) {
  const exam::MatchKey match{key, exam::Trim(units)};
  exam::WordSlots words;
  std::string typed = answer;
  const bool text = exam::CheckText(typed, match, words);
  for (const std::string* w : {&words.Word1, &words.Word2, &words.Word3})
    Expect(!w->empty(), "a word slot is never left empty");
  typed = answer;
  bool flag = binaryKeyFlag;
  const bool number = exam::CheckNumber(typed, match, words, flag);
  return {text, number, flag};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto in = fuzz::Fields(data, size, 4);
  const unsigned choices = in[0].empty() ? 0u : static_cast<unsigned char>(in[0][0]);
  const unsigned kind = choices & 3u;
  const bool binaryKeyFlag = (choices & 4u) != 0;
  const std::string answer = exam::Trim(in[1]);

  const Outcome plain = Check(answer, MakeKey(kind, in[2]), in[3], binaryKeyFlag);
  if (kind == 0) Expect(!plain.Text, "without a key no text answer is right");
  if (binaryKeyFlag && exam::NumberOf(answer)) Expect(!plain.FlagAfter, "a used flag is cleared");

  const Outcome swapped =
      Check(SwapCase(answer), MakeKey(kind, SwapCase(in[2])), SwapCase(in[3]), binaryKeyFlag);
  Expect(plain.Text == swapped.Text, "CheckText ignores letter case");
  Expect(plain.Number == swapped.Number, "CheckNumber ignores letter case");
  return 0;
}
